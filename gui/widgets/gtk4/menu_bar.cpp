// The menu bar on GTK 4, which has no GtkMenuBar: a GtkPopoverMenuBar over a
// GMenu, each header a submenu of it, each item an action of the bar's own
// group "menu", named for its entry's number ("menu.entry5").
//
// GTK makes the widgets from the model as the bar is made: a bar item for
// each header, in order, and in its popover a button for each of its items.
// Those stand for the entries (MenuItemHandle): a user's click on an item's
// button activates its action.
#include "gui/core/internal.h"
#include "gui/widgets/menu_bar_toolkit.h"

namespace {

// GTK 4 reads a menu's label with a mnemonic ("_Datei"); GTK 2's menu items
// show theirs as they are.
std::string Literally(const std::string& text) {
  std::string label;
  for (char c : text) label += c == '_' ? "__" : std::string(1, c);
  return label;
}

// What GTK 4 makes of each item of a menu model: a button of its private
// type GtkModelButton (registered with the first one), in the order of the
// items.
void CollectItemButtons(GtkWidget* widget, GType button, std::vector<GtkWidget*>* buttons) {
  if (G_TYPE_CHECK_INSTANCE_TYPE(widget, button)) {
    buttons->push_back(widget);
    return;
  }
  for (GtkWidget* child = gtk_widget_get_first_child(widget); child;
       child = gtk_widget_get_next_sibling(child))
    CollectItemButtons(child, button, buttons);
}

// The widgets GTK made for the entries, in their order: a header's bar item,
// then the buttons in its popover.
std::vector<GtkWidget*> EntryWidgets(GtkWidget* bar) {
  std::vector<GtkWidget*> widgets;
  GType button = g_type_from_name("GtkModelButton");
  for (GtkWidget* header = gtk_widget_get_first_child(bar); header;
       header = gtk_widget_get_next_sibling(header)) {
    widgets.push_back(header);
    if (button) CollectItemButtons(header, button, &widgets);
  }
  return widgets;
}

}  // namespace

namespace toolkit {

GtkWidget* NewMenuBar(const std::vector<MenuEntry>& entries, std::vector<GtkWidget*>* items) {
  GMenu* bar = g_menu_new();
  GSimpleActionGroup* actions = g_simple_action_group_new();
  GMenu* menu = nullptr;
  for (const MenuEntry& entry : entries) {
    std::string label = Literally(entry.text);
    if (entry.header) {
      menu = g_menu_new();
      g_menu_append_submenu(bar, label.c_str(), G_MENU_MODEL(menu));
      g_object_unref(menu);
    } else {
      std::string name = "entry" + std::to_string(entry.source->menuItem);
      GSimpleAction* action = g_simple_action_new(name.c_str(), nullptr);
      ConnectEvent(action, "activate", G_CALLBACK(OnClick), entry.source);
      g_action_map_add_action(G_ACTION_MAP(actions), G_ACTION(action));
      g_object_unref(action);
      g_menu_append(menu, label.c_str(), ("menu." + name).c_str());
    }
  }
  GtkWidget* widget = gtk_popover_menu_bar_new_from_model(G_MENU_MODEL(bar));
  gtk_widget_insert_action_group(widget, "menu", G_ACTION_GROUP(actions));
  g_object_unref(actions);
  g_object_unref(bar);
  std::vector<GtkWidget*> made = EntryWidgets(widget);
  for (size_t i = 0; i < entries.size(); ++i) items->push_back(i < made.size() ? made[i] : nullptr);
  return widget;
}

// An item's button sits in its header's popover menu, whose parent is the
// header's bar item.
GtkWidget* MenuHeaderOf(GtkWidget* entry) {
  if (GTK_IS_POPOVER_MENU_BAR(gtk_widget_get_parent(entry))) return entry;
  GtkWidget* menu = gtk_widget_get_ancestor(entry, GTK_TYPE_POPOVER_MENU);
  return menu ? gtk_widget_get_parent(menu) : nullptr;
}

// A bar item and an item's button each show their text in a label inside.
std::string MenuEntryLabel(GtkWidget* entry) {
  for (GtkWidget* child = gtk_widget_get_first_child(entry); child;
       child = gtk_widget_get_next_sibling(child)) {
    if (GTK_IS_LABEL(child)) return gtk_label_get_text(GTK_LABEL(child));
    std::string inside = MenuEntryLabel(child);
    if (!inside.empty()) return inside;
  }
  return "";
}

}  // namespace toolkit
