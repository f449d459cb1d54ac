// OPTIONMENU: a button showing one chosen text of a pop-up list, made of the
// toolkit's (option_menu_toolkit.h).  Items are numbered in one sequence per
// window, over all option menus and every replacement of their lists;
// OptionItemOwner names each item's option menu, which a chosen item reports
// as EventWidget.
#include "gui/core/internal.h"
#include "gui/core/kinds.h"
#include "gui/widgets/option_menu_toolkit.h"

namespace {

extern const KindBehaviour OptionMenuKind;  // the kind's row, at the end

// A replaced list's items are freed by GTK: forgetting an item's row when it
// goes keeps OptionItemHandle from naming a freed item, whose address a
// later item may be given.  The row travels as data:
// window * (MaxOptionItems + 1) + k.
void OnOptionItemDestroyed(GtkWidget*, gpointer row) {
  int code = GPOINTER_TO_INT(row);
  OptionItemHandle[code / (MaxOptionItems + 1)][code % (MaxOptionItems + 1)] = nullptr;
}

// Gives owner a new list of one item per text, each with the window's next
// item row.  Beyond the window's 200 items the first refused one is
// reported and the rest left out.
void SetItems(int window, int owner, GtkWidget* optionMenu, const std::vector<std::string>& texts,
              const char* operation) {
  std::vector<int> rows;
  std::vector<std::string> captions;
  for (const std::string& text : texts) {
    int k = ClaimOptionItem(window, operation);
    if (k == 0) break;
    rows.push_back(k);
    captions.push_back(CaptionForGtk(text));
  }
  std::vector<GtkWidget*> items =
      toolkit::SetOptionItems(optionMenu, captions, WidgetSource(window, owner));
  for (size_t i = 0; i < items.size(); ++i) {
    int k = rows[i];
    OptionItemHandle[window][k] = items[i];
    OptionItemOwner[window][k] = owner;
    g_signal_connect(items[i], "destroy", G_CALLBACK(OnOptionItemDestroyed),
                     GINT_TO_POINTER(window * (MaxOptionItems + 1) + k));
  }
}

GtkWidget* OptionMenuOf(int window, int widget, const char* operation) {
  return WidgetOfKind(window, widget, OptionMenuKind, operation);
}

}  // namespace

// The size request is the option menu's; the box around it is what is placed.
int AddOptionMenu(int window, int x, int y, int width, int height,
                  const std::vector<std::string>& items) {
  int n = ClaimWidgetId(window, "AddOptionMenu");
  if (n == 0) return 0;
  GtkWidget* box = compat::NewBox(GTK_ORIENTATION_VERTICAL);
  GtkWidget* optionMenu = toolkit::NewOptionMenu();
  RegisterWidget(window, n, optionMenu, &OptionMenuKind);
  SetItems(window, n, optionMenu, items, "AddOptionMenu");
  compat::PackInBox(box, optionMenu, true, 0);
  PutOnWindow(window, box, x, y);
  RequestSize(optionMenu, width, height);
  gtk_widget_show(optionMenu);
  gtk_widget_show(box);
  return n;
}

// The option menu then shows nothing and offers nothing; the item rows stay.
int ClearOptionMenu(int window, int widget) {
  if (GtkWidget* optionMenu = OptionMenuOf(window, widget, "ClearOptionMenu"))
    toolkit::RemoveOptionItems(optionMenu);
  return 0;
}

// The new items' rows follow the rows already given out in the window.
int SetOptionMenuItems(int window, int widget, const std::vector<std::string>& items) {
  GtkWidget* optionMenu = OptionMenuOf(window, widget, "SetOptionMenuItems");
  if (!optionMenu) return 0;
  toolkit::RemoveOptionItems(optionMenu);
  SetItems(window, widget, optionMenu, items, "SetOptionMenuItems");
  return 0;
}

// ---- The kind's row ---------------------------------------------------------

namespace {

// The chosen item's place in the list, from 0; "-1" with no list.
std::string OptionMenuValue(int, int, GtkWidget* optionMenu) {
  return NumberToText(toolkit::ChosenOptionItem(optionMenu));
}

// The value is read as a whole number, the place of the item to show; a
// place the list lacks is reported and changes nothing.
void SetOptionMenuValue(int window, int widget, GtkWidget* optionMenu, const std::string& value) {
  int count = toolkit::CountOptionItems(optionMenu);
  if (std::optional<int> index = ItemIndexIn(value, count, window, widget, "SetWidgetValue"))
    toolkit::ChooseOptionItem(optionMenu, *index);
}

std::string OptionMenuCaption(GtkWidget* optionMenu) {
  return toolkit::OptionMenuCaption(optionMenu);
}

// Its items are the window's item rows of that owner which GTK has not
// freed, in order; they are on screen while its list is open.
bool LocateItem(int window, int widget, GtkWidget* optionMenu, int index, PartPlace* place,
                std::string* why) {
  int count = 0;
  for (int k = 1; k <= OptionItemCount[window]; ++k) {
    GtkWidget* item = OptionItemHandle[window][k];
    if (OptionItemOwner[window][k] != widget || !item || count++ != index) continue;
    place->widget = toolkit::ShownOptionItem(optionMenu, item);
    place->offScreen = "the list of option menu " + std::to_string(widget) + " is not open";
    return true;
  }
  *why = "option menu " + std::to_string(widget) + " has " + std::to_string(count) + " items";
  return false;
}

// Its caption is the chosen text, its value and never its name: the layout
// names it, or nothing does.
const KindBehaviour OptionMenuKind = {KindOptionMenu,
                                      {OptionMenuValue, SetOptionMenuValue, nullptr, nullptr},
                                      {OptionMenuCaption, "items", LocateItem},
                                      {Naming::ByLayout, nullptr, nullptr, nullptr, nullptr, true}};

}  // namespace
