// Where the parts of widgets are on screen: what a kind registered for its
// rows or items, and the entries of menu bars, which the registry holds.
#include <gtk/gtk.h>

#include "gui/channel/channel.h"
#include "gui/core/kinds.h"

namespace {

struct Locator {
  const KindBehaviour* kind = nullptr;
  const char* parts = nullptr;
  PartLocator locate = nullptr;
};
// One per kind with parts; a kind registers once, whatever it creates.
Locator Locators[8];

const Locator* LocatorOf(const KindBehaviour* kind) {
  for (const Locator& l : Locators)
    if (l.kind && l.kind == kind) return &l;
  return nullptr;
}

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
  GtkWidget* item = MenuItemHandle[window][entry];
  if (!item) *why = "menu-bar entry " + Number(entry) + " has no menu item";
  return item;
}

bool IsHeader(GtkWidget* item) { return GTK_IS_MENU_BAR(gtk_widget_get_parent(item)); }

}  // namespace

void LocatePartsWith(const KindBehaviour& kind, const char* parts, PartLocator locate) {
  if (LocatorOf(&kind)) return;
  for (Locator& l : Locators)
    if (!l.kind) {
      l = {&kind, parts, locate};
      return;
    }
}

bool AreaOfPart(int window, int widget, const std::string& parts, int part, ScreenArea* area,
                std::string* why) {
  const Locator* locator = LocatorOf(BehaviourOf(window, widget));
  if (!locator || parts != locator->parts) {
    *why = "widget " + Number(widget) + " has no " + parts;
    return false;
  }
  return locator->locate(window, widget, GivenOutWidget(window, widget), part, area, why);
}

// An option menu's items are the window's rows of that owner which GTK has
// not freed, in order; they are on screen while its list is open.
bool OptionItemArea(int window, int widget, GtkWidget*, int index, ScreenArea* area,
                    std::string* why) {
  int count = 0;
  for (int k = 1; k <= OptionItemCount[window]; ++k) {
    GtkWidget* item = OptionItemHandle[window][k];
    if (OptionItemOwner[window][k] != widget || !item || count++ != index) continue;
    if (AreaOfWidget(item, area)) return true;
    *why = "the list of option menu " + std::to_string(widget) + " is not open";
    return false;
  }
  *why = "option menu " + std::to_string(widget) + " has " + std::to_string(count) + " items";
  return false;
}

// An item's header is the one whose menu holds it.
bool AreaOfMenuHeader(int window, int entry, ScreenArea* area, std::string* why) {
  GtkWidget* item = EntryItem(window, entry, why);
  if (!item) return false;
  GtkWidget* header = item;
  if (!IsHeader(item)) header = gtk_menu_get_attach_widget(GTK_MENU(gtk_widget_get_parent(item)));
  if (header && AreaOfWidget(header, area)) return true;
  *why = "the menu bar of entry " + Number(entry) + " is not on screen";
  return false;
}

bool AreaOfMenuEntry(int window, int entry, ScreenArea* area, std::string* why) {
  GtkWidget* item = EntryItem(window, entry, why);
  if (!item) return false;
  if (IsHeader(item)) {
    *why = "menu-bar entry " + Number(entry) + " is a header";
    return false;
  }
  if (AreaOfWidget(item, area)) return true;
  *why = "the menu of entry " + Number(entry) + " is not open";
  return false;
}
