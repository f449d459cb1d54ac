// Menu-bar entries on GTK 4, whose menu bar GTK makes from a model: the bar
// shows a GtkPopoverMenuBarItem for each submenu of the model (a header),
// each with its popover menu, which shows a button for each item in the
// submenu's order.  An item's action names its entry ("menu.entry5"); a
// header's number is the one before its first item's.
#include <gtk/gtk.h>

#include <map>
#include <vector>

#include "gui/channel/channel.h"

namespace {

// The first widget of that type inside the widget, itself included.
GtkWidget* Inside(GtkWidget* widget, GType type) {
  if (G_TYPE_CHECK_INSTANCE_TYPE(widget, type)) return widget;
  for (GtkWidget* c = gtk_widget_get_first_child(widget); c; c = gtk_widget_get_next_sibling(c))
    if (GtkWidget* found = Inside(c, type)) return found;
  return nullptr;
}

// Every widget of the named type inside the widget, in order.
void Collect(GtkWidget* widget, const char* typeName, std::vector<GtkWidget*>* found) {
  if (std::string(G_OBJECT_TYPE_NAME(widget)) == typeName) found->push_back(widget);
  for (GtkWidget* c = gtk_widget_get_first_child(widget); c; c = gtk_widget_get_next_sibling(c))
    Collect(c, typeName, found);
}

// The window's first menu bar, where EventMenuItem's entries are.
GtkWidget* FirstMenuBar(int window) {
  for (int i = 1; i <= WidgetCount[window]; ++i)
    if (WidgetKind[window][i] == KindMenu && WidgetHandle[window][i])
      return Inside(WidgetHandle[window][i], GTK_TYPE_POPOVER_MENU_BAR);
  return nullptr;
}

// The entry's number that an item's action names, 0 for none.
int EntryOfItem(GMenuModel* menu, int item) {
  gchar* action = nullptr;
  if (!g_menu_model_get_item_attribute(menu, item, G_MENU_ATTRIBUTE_ACTION, "s", &action))
    return 0;
  int entry = 0;
  sscanf(action, "menu.entry%d", &entry);
  g_free(action);
  return entry;
}

struct Entries {
  std::map<int, GtkWidget*> widget, header;
};

// The bar's entries by number.  A header before an empty submenu takes the
// number after the header before it (its items too), or the one before the
// header after it; a bar of empty submenus alone has its headers at the end
// of the window's numbers, after the items that had no header.
Entries EntriesOf(int window) {
  Entries entries;
  GtkWidget* bar = FirstMenuBar(window);
  if (!bar) return entries;
  GMenuModel* model = gtk_popover_menu_bar_get_menu_model(GTK_POPOVER_MENU_BAR(bar));
  std::vector<GtkWidget*> headers;
  Collect(bar, "GtkPopoverMenuBarItem", &headers);
  int count = std::min(int(headers.size()), g_menu_model_get_n_items(model));
  std::vector<int> first(count, 0), sizes(count, 0);
  for (int h = 0; h < count; ++h) {
    GMenuModel* menu = g_menu_model_get_item_link(model, h, G_MENU_LINK_SUBMENU);
    if (!menu) continue;
    std::vector<GtkWidget*> buttons;
    Collect(headers[h], "GtkModelButton", &buttons);
    sizes[h] = g_menu_model_get_n_items(menu);
    for (int i = 0; i < sizes[h] && i < int(buttons.size()); ++i)
      if (int entry = EntryOfItem(menu, i)) {
        if (i == 0) first[h] = entry - 1;
        entries.widget[entry] = buttons[i];
        entries.header[entry] = headers[h];
      }
    g_object_unref(menu);
  }
  std::vector<int> numbers(count, 0);
  for (int h = 0; h < count; ++h) numbers[h] = first[h];
  for (int h = 1; h < count; ++h)
    if (!numbers[h] && numbers[h - 1]) numbers[h] = numbers[h - 1] + sizes[h - 1] + 1;
  for (int h = count - 2; h >= 0; --h)
    if (!numbers[h] && numbers[h + 1]) numbers[h] = numbers[h + 1] - 1;
  for (int h = 0; h < count; ++h) {
    int number = numbers[h] ? numbers[h] : MenuItemCount[window] - count + 1 + h;
    entries.widget[number] = entries.header[number] = headers[h];
  }
  return entries;
}

GtkWidget* Find(const std::map<int, GtkWidget*>& widgets, int entry) {
  auto found = widgets.find(entry);
  return found == widgets.end() ? nullptr : found->second;
}

}  // namespace

GtkWidget* MenuEntryWidget(int window, int entry) { return Find(EntriesOf(window).widget, entry); }

GtkWidget* MenuHeaderWidget(int window, int entry) { return Find(EntriesOf(window).header, entry); }
