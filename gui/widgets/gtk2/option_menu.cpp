// The option menu on GTK 2: GtkOptionMenu, whose list is a GtkMenu that
// opens over it at the chosen item.
#include "gui/core/internal.h"
#include "gui/widgets/captions.h"
#include "gui/widgets/option_menu_toolkit.h"

namespace toolkit {

GtkWidget* NewOptionMenu() { return gtk_option_menu_new(); }

// The returned items keep the order of texts, so an item's place in the vector is the index that
// ChooseOptionItem takes.
std::vector<GtkWidget*> SetOptionItems(GtkWidget* optionMenu, const std::vector<std::string>& texts,
                                       const EventSource* source) {
  GtkWidget* menu = gtk_menu_new();
  std::vector<GtkWidget*> items;
  for (const std::string& text : texts) {
    GtkWidget* item = gtk_menu_item_new_with_label(text.c_str());
    gtk_menu_shell_append(GTK_MENU_SHELL(menu), item);
    ConnectEvent(item, "activate", G_CALLBACK(OnClick), source);
    gtk_widget_show(item);
    items.push_back(item);
  }
  // Comes after the loop because GTK takes the option menu's size and its first shown item from
  // the items the menu holds at this call.
  gtk_option_menu_set_menu(GTK_OPTION_MENU(optionMenu), menu);
  gtk_widget_show(menu);
  return items;
}

// Items from an earlier SetOptionItems go with their menu, so pointers to them must not be used
// afterwards.
void RemoveOptionItems(GtkWidget* optionMenu) {
  gtk_option_menu_remove_menu(GTK_OPTION_MENU(optionMenu));
}

int CountOptionItems(GtkWidget* optionMenu) {
  GtkWidget* menu = gtk_option_menu_get_menu(GTK_OPTION_MENU(optionMenu));
  // Without a menu, as after RemoveOptionItems, the count is 0.
  return menu ? int(g_list_length(GTK_MENU_SHELL(menu)->children)) : 0;
}

// GTK gives -1 when there is no menu or no active item.
int ChosenOptionItem(GtkWidget* optionMenu) {
  return gtk_option_menu_get_history(GTK_OPTION_MENU(optionMenu));
}

void ChooseOptionItem(GtkWidget* optionMenu, int index) {
  // Does not activate the item, so no CLICK follows.
  gtk_option_menu_set_history(GTK_OPTION_MENU(optionMenu), index);
}

// The chosen item's label sits inside the option menu.
std::string OptionMenuCaption(GtkWidget* optionMenu) { return CaptionInside(optionMenu); }

GtkWidget* ShownOptionItem(GtkWidget*, GtkWidget* item) { return item; }

}  // namespace toolkit
