// Where the parts of widgets are on screen: what a kind's row says of its
// rows or items, and the entries of menu bars, which the registry holds.
#include <gtk/gtk.h>

#include "gui/channel/channel.h"
#include "gui/core/kinds.h"

namespace {

std::string Number(int n) { return std::to_string(n); }

// A registered entry's menu item; null with the reason for any other number.
GtkWidget* EntryItem(int window, int entry, std::string* why) {
  if (!IsOpenWindow(window)) {
    *why = NotOpenReason(window);
    return nullptr;
  }
  if (entry < 1 || entry > MenuItemCount[window]) {
    *why = "window " + Number(window) + " has no menu-bar entry " + Number(entry);
    return nullptr;
  }
  GtkWidget* item = MenuEntryWidget(window, entry);
  if (!item) *why = "menu-bar entry " + Number(entry) + " has no menu item";
  return item;
}

}  // namespace

bool AreaOfPart(int window, int widget, const std::string& parts, int part, ScreenArea* area,
                std::string* why) {
  const KindBehaviour* kind = BehaviourOf(window, widget);
  if (!kind || !kind->shown.parts || parts != kind->shown.parts) {
    *why = "widget " + Number(widget) + " has no " + parts;
    return false;
  }
  PartPlace place;
  if (!kind->shown.locate(window, widget, GivenOutWidget(window, widget), part, &place, why))
    return false;
  if (place.widget && AreaInWidget(place.widget, place.area, area)) return true;
  *why = place.offScreen;
  return false;
}

// An item's header is the one whose menu holds it.
bool AreaOfMenuHeader(int window, int entry, ScreenArea* area, std::string* why) {
  GtkWidget* item = EntryItem(window, entry, why);
  if (!item) return false;
  GtkWidget* header = MenuHeaderWidget(window, entry);
  if (header && AreaOfWidget(header, area)) return true;
  *why = "the menu bar of entry " + Number(entry) + " is not on screen";
  return false;
}

bool AreaOfMenuEntry(int window, int entry, ScreenArea* area, std::string* why) {
  GtkWidget* item = EntryItem(window, entry, why);
  if (!item) return false;
  if (MenuHeaderWidget(window, entry) == item) {
    *why = "menu-bar entry " + Number(entry) + " is a header";
    return false;
  }
  if (AreaOfWidget(item, area)) return true;
  *why = "the menu of entry " + Number(entry) + " is not open";
  return false;
}
