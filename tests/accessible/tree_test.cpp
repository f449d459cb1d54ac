// The accessible tree as the driver's "accessible" request answers it: one
// object a line, indented by depth, role, name, description and states, and
// a bound on how much of it one answer holds.
#include <gtest/gtest.h>

#include <sstream>

#include "gui/accessible/accessible.h"
#include "gui/gui.h"
#include "tests/support/accessibility.h"
#include "tests/support/gui_harness.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class AccessibleTree : public testing::Test {
 protected:
  static void SetUpTestSuite() { LoadAccessibility(); }
};

TEST_F(AccessibleTree, ShowsEachObjectOnALineIndentedByDepth) {
  int w = OpenWindow(-1, -1, 300, 200, "Baum");
  int button = AddButton(w, 10, 10, 150, 30, "Knopf \"A\"", "", NoPicture);
  SetAccessibleDescription(w, button, "Pfad C:\\x");
  AddLabel(w, 10, 50, 150, 30, "Gr\374\337e");
  ASSERT_TRUE(ShowOnScreen(w));
  ASSERT_TRUE(AccessibilityLoaded());
  // No focus, whether or not the display server made the window active
  // (Wayland's compositor does, and GTK then focuses the button).
  gtk_window_set_focus(GTK_WINDOW(WindowHandle[w]), nullptr);
  std::vector<std::string> lines = Lines(AccessibleTreeText(WindowHandle[w]));
  ASSERT_EQ(lines.size(), 4u) << AccessibleTreeText(WindowHandle[w]);
  EXPECT_EQ(lines[0].compare(0, 17, "frame \"Baum\" \"\" ["), 0) << lines[0];
  EXPECT_EQ(lines[1].compare(0, 13, "  panel \"\" \"\""), 0) << lines[1];  // the fixed container
  EXPECT_EQ(lines[2],
            "    push button \"Knopf \\\"A\\\"\" \"Pfad C:\\\\x\" "
            "[enabled focusable sensitive showing visible]");
  EXPECT_EQ(lines[3], "    label \"Grüße\" \"\" [enabled multi-line sensitive showing visible]");
  HideAndSettle(w);
}

TEST_F(AccessibleTree, HoldsAtMostItsBoundOfObjects) {
  int w = OpenWindow(-1, -1, 300, 200, "Gro\337");
  int list = AddGridList(w, 0, 0, 200, 100, "", {"Name", "Ort", ""});
  for (int row = 0; row < MaxTreeObjects / 2 + 10; ++row) AddGridRow(w, list, {"a", "b", ""});
  ASSERT_TRUE(ShowOnScreen(w));
  std::vector<std::string> lines = Lines(AccessibleTreeText(WindowHandle[w]));
  ASSERT_EQ(lines.size(), size_t(MaxTreeObjects + 1));
  EXPECT_EQ(lines.back(),
            "(" + std::to_string(MaxTreeObjects) + " objects shown, the rest left out)");
  HideAndSettle(w);
}

}  // namespace
