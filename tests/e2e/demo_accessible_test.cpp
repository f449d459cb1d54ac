// The demo as a screen reader meets it, with the toolkit's accessibility
// implementation loaded (GAIL on GTK 2, GTK 3's own): every widget that Tab
// reaches in either window has a role and the German name it should have,
// read through ATK in this very process.
#include <gtest/gtest.h>

#include "app/demo.h"
#include "gui/gui.h"
#include "tests/support/accessibility.h"
#include "tests/support/gtk_driving.h"
#include "tests/support/test_program.h"
#include "tests/support/toolkit.h"

namespace {

struct Reached {
  std::string role, name;
  bool operator==(const Reached& other) const { return role == other.role && name == other.name; }
};

std::ostream& operator<<(std::ostream& out, const Reached& reached) {
  return out << reached.role << " \"" << reached.name << "\"";
}

// Role and name of every widget Tab reaches, in the order it reaches them.
std::vector<Reached> TabWalk(int window) {
  EXPECT_TRUE(RunUntil([window] { return gtk_widget_get_mapped(WindowHandle[window]); }));
  EXPECT_TRUE(ActivateWindow(window));
  std::vector<Reached> walk;
  for (GtkWidget* widget : TabChain(window)) {
    AtkObject* object = AccessibleOf(widget);
    walk.push_back({atk_role_get_name(atk_object_get_role(object)), NameOf(object)});
  }
  return walk;
}

TEST(DemoAccessible, TabReachesOnlyWidgetsWithARoleAndTheirName) {
  const bool gtk3 = ToolkitMajor == 3;
  std::vector<Reached> second{{"table", "Namen und Orte"}};
  // GTK 2's tree view takes Tab at the grid list's column title first;
  // GTK 3's moves to its titles with the arrow keys.
  if (!gtk3) second.insert(second.begin(), {"push button", "Name          "});
  const struct {
    int* window;
    const char* title;
    std::vector<Reached> expected;
  } windows[] = {
      {&MainWindow,
       "Mein 1.Fenster",
       {{"combo box", "Textauswahl"},  // the option menu, on GTK 3 too
        {"push button", "Fenster2"},
        {"text", "Textfeld"},
        {"text", "Textblock"},
        {"push button", "der Text"},
        {"push button", "Zähler"}}},
      {&SecondWindow, "Mein 2.Fenster", second},
  };
  for (const auto& w : windows) {
    if (*w.window == SecondWindow) ShowWindow(SecondWindow);
    EXPECT_EQ(NameOf(AccessibleOf(WindowHandle[*w.window])), w.title);
    std::vector<Reached> walk = TabWalk(*w.window);
    for (const Reached& reached : walk) {
      EXPECT_NE(reached.role, "invalid") << w.title;
      EXPECT_NE(reached.role, "unknown") << w.title;
      EXPECT_NE(reached.name, "") << w.title << ": " << reached.role;
    }
    EXPECT_EQ(walk, w.expected) << w.title;
  }
  HideWindow(SecondWindow);
}

TEST(DemoAccessible, ThePictureButtonTellsItsTooltipAndMnemonic) {
  AtkObject* button = AccessibleOf(WidgetHandle[MainWindow][WindowButton]);
  EXPECT_EQ(DescriptionOf(button), "Drück mich!");
  EXPECT_EQ(KeyBindingOf(button), "<Alt>e");
}

}  // namespace

int main(int argc, char** argv) {
  return RunTestProgram(argc, argv, true, [] {
    LoadAccessibility();  // before GTK starts
    StartDemo();
  });
}
