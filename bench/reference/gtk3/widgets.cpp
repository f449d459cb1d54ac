/* The reference's widgets on GTK 3: a label's own alignment, GtkBox, a
 * GtkComboBoxText for the option menu and a GtkTreeView over a GtkListStore
 * for the list. */
#include "bench/reference/widgets.h"

GtkWidget* top_right_label(const char* text) {
  GtkWidget* label = gtk_label_new(text);
  gtk_label_set_xalign(GTK_LABEL(label), 1.0);
  gtk_label_set_yalign(GTK_LABEL(label), 0.0);
  return label;
}

GtkWidget* row_box(void) { return gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0); }

GtkWidget* column_box(void) { return gtk_box_new(GTK_ORIENTATION_VERTICAL, 0); }

GtkWidget* option_menu(const char* const items[3]) {
  GtkWidget* chooser = gtk_combo_box_text_new();
  int i;
  for (i = 0; i < 3; i++) gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(chooser), items[i]);
  gtk_combo_box_set_active(GTK_COMBO_BOX(chooser), 0);
  return chooser;
}

/* A scrolled window asks for no more than its least content size. */
GtkWidget* scrolled(GtkWidget* child, int width, int height) {
  GtkWidget* scroller = gtk_scrolled_window_new(NULL, NULL);
  gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scroller), GTK_POLICY_AUTOMATIC,
                                 GTK_POLICY_AUTOMATIC);
  gtk_scrolled_window_set_min_content_width(GTK_SCROLLED_WINDOW(scroller), width);
  gtk_scrolled_window_set_min_content_height(GTK_SCROLLED_WINDOW(scroller), height);
  gtk_container_add(GTK_CONTAINER(scroller), child);
  return scroller;
}

GtkWidget* name_list(const char* const titles[2], const char* const rows[][2], int count) {
  GtkListStore* store = gtk_list_store_new(2, G_TYPE_STRING, G_TYPE_STRING);
  GtkWidget* list;
  int i;
  for (i = 0; i < count; i++)
    gtk_list_store_insert_with_values(store, NULL, -1, 0, rows[i][0], 1, rows[i][1], -1);
  list = gtk_tree_view_new_with_model(GTK_TREE_MODEL(store));
  g_object_unref(store);
  for (i = 0; i < 2; i++)
    gtk_tree_view_insert_column_with_attributes(GTK_TREE_VIEW(list), -1, titles[i],
                                                gtk_cell_renderer_text_new(), "text", i, NULL);
  return list;
}
