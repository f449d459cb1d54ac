// The tests' reading of GTK 2's menus, which GTK 3 keeps: a GtkMenuBar of
// menu items, each header's with a GtkMenu of its own.
#include "tests/support/toolkit.h"

#include "gui/gui.h"
#include "tests/support/gtk_driving.h"

void ActivateMenuEntry(int window, int entry) {
  gtk_menu_item_activate(GTK_MENU_ITEM(MenuItemHandle[window][entry]));
}

testing::AssertionResult IsLayerMenuBar(GtkWidget* bar) {
  if (!GTK_IS_MENU_BAR(bar)) return testing::AssertionFailure() << "no GtkMenuBar";
  return testing::AssertionSuccess();
}

std::vector<GtkWidget*> MenuBarHeadersOf(GtkWidget* bar) { return ChildrenOf(bar); }

GtkWidget* MenuOfHeader(GtkWidget* header) {
  return gtk_menu_item_get_submenu(GTK_MENU_ITEM(header));
}

std::vector<GtkWidget*> MenuItemsOf(GtkWidget* menu) {
  return GTK_IS_MENU(menu) ? ChildrenOf(menu) : std::vector<GtkWidget*>{};
}

std::string MenuEntryText(GtkWidget* entry) {
  return gtk_label_get_text(GTK_LABEL(gtk_bin_get_child(GTK_BIN(entry))));
}

bool MenuEntryReportsChoice(GtkWidget* entry) {
  return g_signal_has_handler_pending(entry, g_signal_lookup("activate", GTK_TYPE_MENU_ITEM), 0,
                                      FALSE);
}
