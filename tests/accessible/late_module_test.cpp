// Without an accessibility implementation the layer makes no accessible
// object and keeps what the program names; when GTK loads one while the
// program runs (its "gtk-modules" setting, as a desktop that turns
// accessibility on sets it), the windows on screen get their names.
#include <gtest/gtest.h>

#include "gui/accessible/accessible.h"
#include "gui/gui.h"
#include "tests/support/accessibility.h"
#include "tests/support/gui_harness.h"
#include "tests/support/toolkit.h"

namespace {

// GTK 2 keeps a widget's accessible object under this key once it made one.
bool HasAccessibleObject(GtkWidget* widget) {
  return g_object_get_data(G_OBJECT(widget), "gtk-accessible-object") != nullptr;
}

TEST(LateModule, NamesTheShownWindowsWhenGtkLoadsIt) {
  if (ToolkitMajor == 3)
    GTEST_SKIP() << "GTK 3 makes its accessible objects itself, from the start: there is no "
                    "module to load later";
  int w = OpenWindow(-1, -1, 400, 200, "Sp\xE4t");
  AddLabel(w, 10, 10, 80, 25, "Name:");
  int field = AddTextField(w, 100, 10, 200, 25, 0, "");
  int button = AddButton(w, 100, 50, 40, 40, "", "", NoPicture);
  SetAccessibleName(w, button, "Z\xE4hler");
  ASSERT_TRUE(ShowOnScreen(w));
  ASSERT_FALSE(AccessibilityLoaded());
  for (int i = 1; i <= WidgetCount[w]; ++i)
    EXPECT_FALSE(HasAccessibleObject(WidgetHandle[w][i])) << "widget " << i;
  EXPECT_FALSE(HasAccessibleObject(WindowHandle[w]));

  g_object_set(gtk_settings_get_default(), "gtk-modules", "gail", nullptr);
  ASSERT_TRUE(AccessibilityLoaded());
  EXPECT_EQ(NameOf(AccessibleOf(WidgetHandle[w][field])), "Name:");
  EXPECT_EQ(NameOf(AccessibleOf(WidgetHandle[w][button])), "Zähler");
  EXPECT_EQ(NameOf(AccessibleOf(WindowHandle[w])), "Spät");
  HideAndSettle(w);
}

}  // namespace
