// The sample tree on real GTK: two levels of five items in a scroller, the
// trace of their addresses on standard output, and selections that name
// nothing registered.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "gui/core/internal.h"
#include "tests/support/gui_harness.h"

namespace {

class TreeDemo : public testing::Test {
 protected:
  const int window = SharedWindow("Baum", 500, 400);
};

// The trace is compared as text, so addresses are written here with the C library's own pointer
// format.
std::string Address(const void* p) {
  char text[32];
  std::snprintf(text, sizeof text, "%p", p);
  return text;
}

TEST_F(TreeDemo, BuildsTwoLevelsAndTracesThem) {
  // The whole tree takes a single widget number; its items and subtrees are not registered.
  int count = WidgetCount[window];
  testing::internal::CaptureStdout();
  int n = AddTreeDemo(window, 300, 10);
  std::string trace = testing::internal::GetCapturedStdout();
  EXPECT_EQ(n, count + 1);
  // The number is given out, but the kind stays empty.
  EXPECT_EQ(WidgetKind[window][n], "");
  GtkWidget* scroller = WidgetHandle[window][n];
  ASSERT_TRUE(GTK_IS_SCROLLED_WINDOW(scroller));
  ExpectPlaced(window, scroller, 300, 10, 150, 200);
  EXPECT_TRUE(gtk_widget_get_visible(scroller));
  ASSERT_TRUE(IsLayerTreeDemo(scroller));

  const char* labels[] = {"Foo", "Bar", "Baz", "Quux", "Maurice"};
  TreeDemoTree tree = TreeDemoOf(scroller);
  // The expected trace holds a backslash followed by the letter n, two characters and no line
  // break, so the whole trace is one line.
  std::string expected = "root tree is " + Address(tree.root) + "\\n";
  // Collects the address of each object. As a set drops duplicates, the size of 1 + 5 + 5 + 25 =
  // 36 proves that no two objects share one.
  std::set<const void*> named = {tree.root};
  ASSERT_EQ(tree.items.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    const TreeDemoItem& item = tree.items[i];
    EXPECT_EQ(item.label, labels[i]);
    expected += std::string("-> item ") + labels[i] + "->" + Address(item.address) + ", subtree " +
                Address(item.subtree) + "\\n";
    named.insert({item.address, item.subtree});
    ASSERT_EQ(item.subItems.size(), 5u);
    for (int j = 0; j < 5; ++j) {
      EXPECT_EQ(item.subItems[j].label, labels[j]);
      expected +=
          std::string("-> -> item ") + labels[j] + "->" + Address(item.subItems[j].address) + "\\n";
      named.insert(item.subItems[j].address);
    }
  }
  EXPECT_EQ(trace, expected);
  EXPECT_EQ(named.size(), 36u) << "the root, and 5 items, 5 subtrees and 25 sub-items of their own";
  EXPECT_EQ(named.count(nullptr), 0u);
  EXPECT_EQ(trace.find('\n'), std::string::npos);
  size_t traces = 0;
  // Steps over both characters of the mark. The root, 5 items and 25 sub-items make 31 marks,
  // since a subtree is named on its item's entry.
  for (size_t at = trace.find("\\n"); at != std::string::npos; at = trace.find("\\n", at + 2))
    ++traces;
  EXPECT_EQ(traces, 31u);
}

TEST_F(TreeDemo, SelectingInASubtreeReportsNothingRegistered) {
  // The capture just keeps the trace out of the test's own output; its text is dropped.
  testing::internal::CaptureStdout();
  int n = AddTreeDemo(window, 0, 0);
  testing::internal::GetCapturedStdout();
  SelectInTreeDemo(WidgetHandle[window][n], 1, 2);
  // How many events one selection raises is left open; what counts is that there is at least one
  // and that each names window 0 and widget 0.
  ASSERT_FALSE(RecordedEvents.empty());
  for (const RecordedEvent& e : RecordedEvents) {
    EXPECT_EQ(e.name, "CLICK");
    EXPECT_EQ(e.window, 0);
    EXPECT_EQ(e.widget, 0);
    EXPECT_EQ(e.menuItem, 0);
  }
  RecordedEvents.clear();
  // With -1 in place of a sub-item, the selection must raise no event at all.
  SelectInTreeDemo(WidgetHandle[window][n], 0, -1);
  EXPECT_TRUE(RecordedEvents.empty());
}

}  // namespace
