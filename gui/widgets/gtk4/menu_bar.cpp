// The menu bar on GTK 4, which has no GtkMenuBar: a GtkPopoverMenuBar over a
// GMenu, each header a submenu of it, each item an action of the bar's own
// group "menu", named for its entry's number ("menu.entry5").  GTK makes the
// widgets of the entries from the model as it shows them, so each entry is
// stood for by a label of its text that is never shown, which the bar keeps
// and destroys with itself.
#include "gui/core/internal.h"
#include "gui/widgets/menu_bar_toolkit.h"

namespace toolkit {

namespace {

constexpr char HeaderKey[] = "fenster-header";

// What stands for an entry, with the header it belongs to.
GtkWidget* StandIn(const std::string& text, GtkWidget* header) {
  GtkWidget* entry = GTK_WIDGET(g_object_ref_sink(gtk_label_new(text.c_str())));
  g_object_set_data(G_OBJECT(entry), HeaderKey, header ? header : entry);
  return entry;
}

void ForgetStandIns(gpointer entries) {
  auto* all = static_cast<std::vector<GtkWidget*>*>(entries);
  for (GtkWidget* entry : *all) {
    g_object_run_dispose(G_OBJECT(entry));
    g_object_unref(entry);
  }
  delete all;
}

}  // namespace

GtkWidget* NewMenuBar(const std::vector<MenuEntry>& entries, std::vector<GtkWidget*>* items) {
  GMenu* bar = g_menu_new();
  GSimpleActionGroup* actions = g_simple_action_group_new();
  GMenu* menu = nullptr;
  GtkWidget* header = nullptr;
  for (const MenuEntry& entry : entries) {
    items->push_back(StandIn(entry.text, entry.header ? nullptr : header));
    if (entry.header) {
      header = items->back();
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
  }
  GtkWidget* widget = gtk_popover_menu_bar_new_from_model(G_MENU_MODEL(bar));
  g_object_set_data_full(G_OBJECT(widget), "fenster-entries", new std::vector<GtkWidget*>(*items),
                         ForgetStandIns);
  gtk_widget_insert_action_group(widget, "menu", G_ACTION_GROUP(actions));
  g_object_unref(actions);
  g_object_unref(bar);
  return widget;
}

GtkWidget* MenuHeaderOf(GtkWidget* entry) {
  return static_cast<GtkWidget*>(g_object_get_data(G_OBJECT(entry), HeaderKey));
}

}  // namespace toolkit
