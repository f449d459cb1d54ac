// Menu-bar entries on GTK 2 and GTK 3, whose entries are widgets of the
// layer's own: the registry holds each one's menu item.
#include "gui/channel/channel.h"
#include "gui/widgets/menu_bar.h"

GtkWidget* MenuEntryWidget(int window, int entry) { return MenuItemHandle[window][entry]; }

GtkWidget* MenuHeaderWidget(int window, int entry) {
  GtkWidget* item = MenuItemHandle[window][entry];
  return item ? MenuHeaderOf(item) : nullptr;
}
