/* The reference's widgets on GTK 2: GtkMisc's alignment, GtkHBox and
 * GtkVBox, GtkOptionMenu and GtkCList. */
#include "bench/reference/widgets.h"

// Builds single GTK 2 widgets from plain strings and sizes, and returns each one unparented and
// not yet shown, leaving the caller to pack it and show its window.
GtkWidget* top_right_label(const char* text) {
  GtkWidget* label = gtk_label_new(text);
  gtk_misc_set_alignment(GTK_MISC(label), 1.0, 0.0);
  return label;
}

GtkWidget* row_box(void) { return gtk_hbox_new(FALSE, 0); }

GtkWidget* column_box(void) { return gtk_vbox_new(FALSE, 0); }

GtkWidget* option_menu(const char* const items[3]) {
  GtkWidget* chooser = gtk_option_menu_new();
  GtkWidget* menu = gtk_menu_new();
  int i;
  for (i = 0; i < 3; i++)
    gtk_menu_shell_append(GTK_MENU_SHELL(menu), gtk_menu_item_new_with_label(items[i]));
  // The menu is filled before it is set, because GtkOptionMenu takes the label it displays from
  // the menu's selected item.
  gtk_option_menu_set_menu(GTK_OPTION_MENU(chooser), menu);
  return chooser;
}

GtkWidget* scrolled(GtkWidget* child, int width, int height) {
  GtkWidget* scroller = gtk_scrolled_window_new(NULL, NULL);
  gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scroller), GTK_POLICY_AUTOMATIC,
                                 GTK_POLICY_AUTOMATIC);
  // With an automatic policy, GTK 2's scrolled window derives its own size from an explicit
  // request on its child, so the request goes there.
  gtk_widget_set_size_request(child, width, height);
  gtk_container_add(GTK_CONTAINER(scroller), child);
  return scroller;
}

GtkWidget* name_list(const char* const titles[2], const char* const rows[][2], int count) {
  GtkWidget* list = gtk_clist_new_with_titles(2, (gchar**)titles);
  int i;
  for (i = 0; i < count; i++) gtk_clist_append(GTK_CLIST(list), (gchar**)rows[i]);
  return list;
}
