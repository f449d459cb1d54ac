// Option menus: a button showing one chosen text of a pop-up list.  Items
// are numbered in one sequence per window, over all option menus and every
// replacement of their lists; OptionItemOwner names each item's option menu,
// which a chosen item reports as EventWidget.
#include "gui/core/internal.h"
#include "gui/core/kinds.h"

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

// Appends one item per text to menu, each registered for owner.  Beyond the
// window's 200 items the first refused one is reported and the rest left out.
void AddOptionItems(int window, int owner, GtkWidget* menu, const std::vector<std::string>& items,
                    const char* operation) {
  for (const std::string& text : items) {
    int k = ClaimOptionItem(window, operation);
    if (k == 0) return;
    GtkWidget* item = gtk_menu_item_new_with_label(CaptionForGtk(text).c_str());
    gtk_menu_shell_append(GTK_MENU_SHELL(menu), item);
    OptionItemHandle[window][k] = item;
    OptionItemOwner[window][k] = owner;
    ConnectEvent(item, "activate", G_CALLBACK(OnClick), WidgetSource(window, owner));
    g_signal_connect(item, "destroy", G_CALLBACK(OnOptionItemDestroyed),
                     GINT_TO_POINTER(window * (MaxOptionItems + 1) + k));
    gtk_widget_show(item);
  }
}

GtkOptionMenu* OptionMenuOf(int window, int widget, const char* operation) {
  return GTK_OPTION_MENU(WidgetOfKind(window, widget, OptionMenuKind, operation));
}

}  // namespace

// The size request is the option menu's; the box around it is what is placed.
int AddOptionMenu(int window, int x, int y, int width, int height,
                  const std::vector<std::string>& items) {
  int n = ClaimWidgetId(window, "AddOptionMenu");
  if (n == 0) return 0;
  GtkWidget* box = compat::NewBox(GTK_ORIENTATION_VERTICAL);
  GtkWidget* optionMenu = gtk_option_menu_new();
  RegisterWidget(window, n, optionMenu, &OptionMenuKind);
  LocatePartsWith(OptionMenuKind, "items", OptionItemArea);
  GtkWidget* menu = gtk_menu_new();
  AddOptionItems(window, n, menu, items, "AddOptionMenu");
  gtk_option_menu_set_menu(GTK_OPTION_MENU(optionMenu), menu);
  gtk_box_pack_start(GTK_BOX(box), optionMenu, TRUE, TRUE, 0);
  PutOnWindow(window, box, x, y);
  RequestSize(optionMenu, width, height);
  gtk_widget_show(menu);
  gtk_widget_show(optionMenu);
  gtk_widget_show(box);
  return n;
}

// The option menu then shows nothing and offers nothing; the item rows stay.
int ClearOptionMenu(int window, int widget) {
  if (GtkOptionMenu* optionMenu = OptionMenuOf(window, widget, "ClearOptionMenu"))
    gtk_option_menu_remove_menu(optionMenu);
  return 0;
}

// The new items' rows follow the rows already given out in the window.
int SetOptionMenuItems(int window, int widget, const std::vector<std::string>& items) {
  GtkOptionMenu* optionMenu = OptionMenuOf(window, widget, "SetOptionMenuItems");
  if (!optionMenu) return 0;
  gtk_option_menu_remove_menu(optionMenu);
  GtkWidget* menu = gtk_menu_new();
  AddOptionItems(window, widget, menu, items, "SetOptionMenuItems");
  gtk_option_menu_set_menu(optionMenu, menu);
  return 0;
}

// ---- The kind's row ---------------------------------------------------------

namespace {

// The chosen item's place in the list, from 0; "-1" with no list.
std::string OptionMenuValue(int, int, GtkWidget* optionMenu) {
  return NumberToText(gtk_option_menu_get_history(GTK_OPTION_MENU(optionMenu)));
}

int ItemCount(GtkOptionMenu* optionMenu) {
  GtkWidget* menu = gtk_option_menu_get_menu(optionMenu);
  return menu ? int(g_list_length(GTK_MENU_SHELL(menu)->children)) : 0;
}

// The value is read as a whole number, the place of the item to show; a
// place the list lacks is reported and changes nothing.
void SetOptionMenuValue(int window, int widget, GtkWidget* optionMenu, const std::string& value) {
  int count = ItemCount(GTK_OPTION_MENU(optionMenu));
  if (std::optional<int> index = ItemIndexIn(value, count, window, widget, "SetWidgetValue"))
    gtk_option_menu_set_history(GTK_OPTION_MENU(optionMenu), *index);
}

const KindBehaviour OptionMenuKind = {KindOptionMenu, OptionMenuValue, SetOptionMenuValue, nullptr,
                                      nullptr};

}  // namespace
