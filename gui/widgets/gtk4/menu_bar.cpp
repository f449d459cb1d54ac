// The menu bar on GTK 4, which has no GtkMenuBar: a GtkPopoverMenuBar over a
// GMenu, each header a submenu of it, each item an action of the bar's own
// group "menu", named for its entry's number ("menu.entry5").  Its entries
// are no widgets of the layer's: GTK makes them from the model.
#include "gui/core/internal.h"
#include "gui/widgets/menu_bar_toolkit.h"

namespace toolkit {

GtkWidget* NewMenuBar(const std::vector<MenuEntry>& entries, std::vector<GtkWidget*>* items) {
  GMenu* bar = g_menu_new();
  GSimpleActionGroup* actions = g_simple_action_group_new();
  GMenu* menu = nullptr;
  for (const MenuEntry& entry : entries) {
    if (entry.header) {
      menu = g_menu_new();
      g_menu_append_submenu(bar, entry.text.c_str(), G_MENU_MODEL(menu));
      g_object_unref(menu);
    } else {
      std::string name = "entry" + std::to_string(entry.source->menuItem);
      GSimpleAction* action = g_simple_action_new(name.c_str(), nullptr);
      ConnectEvent(action, "activate", G_CALLBACK(OnClick), entry.source);
      g_action_map_add_action(G_ACTION_MAP(actions), G_ACTION(action));
      g_object_unref(action);
      g_menu_append(menu, entry.text.c_str(), ("menu." + name).c_str());
    }
    items->push_back(nullptr);
  }
  GtkWidget* widget = gtk_popover_menu_bar_new_from_model(G_MENU_MODEL(bar));
  gtk_widget_insert_action_group(widget, "menu", G_ACTION_GROUP(actions));
  g_object_unref(actions);
  g_object_unref(bar);
  return widget;
}

GtkWidget* MenuHeaderOf(GtkWidget*) { return nullptr; }

}  // namespace toolkit
