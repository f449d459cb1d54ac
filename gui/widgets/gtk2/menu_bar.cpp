// The menu bar on GTK 2, and on GTK 3, which keeps GTK 2's menus: a
// GtkMenuBar of menu items, each header's with a GtkMenu of its own.
#include "gui/core/internal.h"
#include "gui/widgets/menu_bar_toolkit.h"

namespace toolkit {

GtkWidget* NewMenuBar(const std::vector<MenuEntry>& entries, std::vector<GtkWidget*>* items) {
  GtkWidget* bar = gtk_menu_bar_new();
  GtkWidget* menu = nullptr;
  for (const MenuEntry& entry : entries) {
    GtkWidget* item = gtk_menu_item_new_with_label(entry.text.c_str());
    if (entry.header) {
      menu = gtk_menu_new();
      gtk_menu_item_set_submenu(GTK_MENU_ITEM(item), menu);
      gtk_menu_shell_append(GTK_MENU_SHELL(bar), item);
    } else {
      gtk_menu_shell_append(GTK_MENU_SHELL(menu), item);
      ConnectEvent(item, "activate", G_CALLBACK(OnClick), entry.source);
    }
    gtk_widget_show(item);
    items->push_back(item);
  }
  return bar;
}

GtkWidget* MenuHeaderOf(GtkWidget* entry) {
  GtkWidget* parent = gtk_widget_get_parent(entry);
  if (GTK_IS_MENU_BAR(parent)) return entry;
  return GTK_IS_MENU(parent) ? gtk_menu_get_attach_widget(GTK_MENU(parent)) : nullptr;
}

std::string MenuEntryLabel(GtkWidget* entry) {
  const char* label = gtk_menu_item_get_label(GTK_MENU_ITEM(entry));
  return label ? label : "";
}

}  // namespace toolkit
