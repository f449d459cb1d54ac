// What the option menu (option_menu.cpp) needs of the toolkit, one source
// per toolkit: gtk2/option_menu.cpp (GtkOptionMenu), gtk3/option_menu.cpp
// (GtkMenuButton with a GtkMenu), gtk4/option_menu.cpp (GtkDropDown over a
// GtkStringList).
#pragma once

#include <gtk/gtk.h>

#include <string>
#include <vector>

struct EventSource;

namespace toolkit {

// A button that shows the chosen item's text, with no list yet: the widget
// to register and size, which the kind puts into a box.
GtkWidget* NewOptionMenu();
// Puts a list of one item per text (UTF-8) in place of the option menu's
// list, whose items GTK destroys, and shows the first as chosen.  Choosing
// an item makes it the chosen one, then raises a CLICK of source.  Gives
// the items in order: widgets that are destroyed with their list.
std::vector<GtkWidget*> SetOptionItems(GtkWidget* optionMenu, const std::vector<std::string>& texts,
                                       const EventSource* source);
// Takes the list away: the option menu shows nothing and offers nothing.
void RemoveOptionItems(GtkWidget* optionMenu);
int CountOptionItems(GtkWidget* optionMenu);
// The chosen item's place in the list, from 0; -1 with none.
int ChosenOptionItem(GtkWidget* optionMenu);
// Shows item index (0..count - 1) as the chosen one.
void ChooseOptionItem(GtkWidget* optionMenu, int index);
// The chosen item's text as the option menu shows it (UTF-8); "" for none.
std::string OptionMenuCaption(GtkWidget* optionMenu);
// What shows item (one that SetOptionItems gave) in the option menu's list,
// on screen while the list is open: the item itself, or on GTK 4 the list's
// row; null for none.
GtkWidget* ShownOptionItem(GtkWidget* optionMenu, GtkWidget* item);

}  // namespace toolkit
