// Menu-bar entries: the registry holds the widget of each one (a menu item,
// on GTK 4 the button GTK made for it), which knows its header.
#include "gui/channel/channel.h"
#include "gui/widgets/menu_bar.h"

GtkWidget* MenuEntryWidget(int window, int entry) { return MenuItemHandle[window][entry]; }

GtkWidget* MenuHeaderWidget(int window, int entry) {
  GtkWidget* item = MenuItemHandle[window][entry];
  return item ? MenuHeaderOf(item) : nullptr;
}
