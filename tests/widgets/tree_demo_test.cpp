// The sample tree on real GTK: two levels of five items in a scroller, the
// trace of their addresses on standard output, and selections that name
// nothing registered.
#define GTK_ENABLE_BROKEN  // the old tree widgets' declarations
#include <gtest/gtest.h>

#include <cstdio>

#include "gui/core/internal.h"
#include "tests/support/gui_harness.h"

namespace {

class TreeDemo : public testing::Test {
 protected:
  const int window = SharedWindow("Baum", 500, 400);
};

std::vector<GtkWidget*> TreeItems(GtkWidget* tree) {
  std::vector<GtkWidget*> items;
  for (GList* l = GTK_TREE(tree)->children; l; l = l->next) items.push_back(GTK_WIDGET(l->data));
  return items;
}

std::string Address(const void* p) {
  char text[32];
  std::snprintf(text, sizeof text, "%p", p);
  return text;
}

TEST_F(TreeDemo, BuildsTwoLevelsAndTracesThem) {
  int count = WidgetCount[window];
  testing::internal::CaptureStdout();
  int n = AddTreeDemo(window, 300, 10);
  std::string trace = testing::internal::GetCapturedStdout();
  EXPECT_EQ(n, count + 1);
  EXPECT_EQ(WidgetKind[window][n], "");
  GtkWidget* scroller = WidgetHandle[window][n];
  ASSERT_TRUE(GTK_IS_SCROLLED_WINDOW(scroller));
  ExpectPlaced(window, scroller, 300, 10, 150, 200);
  EXPECT_TRUE(GTK_WIDGET_VISIBLE(scroller));

  GtkWidget* viewport = gtk_bin_get_child(GTK_BIN(scroller));
  GtkWidget* root = gtk_bin_get_child(GTK_BIN(viewport));
  ASSERT_TRUE(GTK_IS_TREE(root));
  EXPECT_EQ(GTK_TREE(root)->selection_mode, GTK_SELECTION_MULTIPLE);
  const char* labels[] = {"Foo", "Bar", "Baz", "Quux", "Maurice"};
  std::string expected = "root tree is " + Address(root) + "\\n";
  std::vector<GtkWidget*> items = TreeItems(root);
  ASSERT_EQ(items.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    GtkWidget* subtree = GTK_TREE_ITEM_SUBTREE(items[i]);
    ASSERT_TRUE(GTK_IS_TREE(subtree));
    EXPECT_EQ(GTK_TREE(subtree)->selection_mode, GTK_SELECTION_SINGLE);
    expected += std::string("-> item ") + labels[i] + "->" + Address(items[i]) + ", subtree " +
                Address(subtree) + "\\n";
    std::vector<GtkWidget*> subItems = TreeItems(subtree);
    ASSERT_EQ(subItems.size(), 5u);
    for (int j = 0; j < 5; ++j)
      expected += std::string("-> -> item ") + labels[j] + "->" + Address(subItems[j]) + "\\n";
  }
  EXPECT_EQ(trace, expected);
  EXPECT_EQ(trace.find('\n'), std::string::npos);
  size_t traces = 0;
  for (size_t at = trace.find("\\n"); at != std::string::npos; at = trace.find("\\n", at + 2))
    ++traces;
  EXPECT_EQ(traces, 31u);
}

TEST_F(TreeDemo, SelectingInASubtreeReportsNothingRegistered) {
  testing::internal::CaptureStdout();
  int n = AddTreeDemo(window, 0, 0);
  testing::internal::GetCapturedStdout();
  GtkWidget* viewport = gtk_bin_get_child(GTK_BIN(WidgetHandle[window][n]));
  GtkWidget* root = gtk_bin_get_child(GTK_BIN(viewport));
  GtkWidget* subtree = GTK_TREE_ITEM_SUBTREE(TreeItems(root)[1]);
  gtk_tree_select_child(GTK_TREE(subtree), TreeItems(subtree)[2]);
  ASSERT_FALSE(RecordedEvents.empty());
  for (const RecordedEvent& e : RecordedEvents) {
    EXPECT_EQ(e.name, "CLICK");
    EXPECT_EQ(e.window, 0);
    EXPECT_EQ(e.widget, 0);
    EXPECT_EQ(e.menuItem, 0);
  }
  RecordedEvents.clear();
  gtk_tree_select_child(GTK_TREE(root), TreeItems(root)[0]);
  EXPECT_TRUE(RecordedEvents.empty());
}

}  // namespace
