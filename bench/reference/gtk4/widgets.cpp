/* The reference's widgets and windows on GTK 4: a label's own alignment,
 * GtkBox, a GtkDropDown for the option menu and a GtkTreeView over a
 * GtkListStore for the list (as the layer's), a window's single child, a
 * GtkPopoverMenuBar over a GMenu, and a GMainLoop.  GTK 4 places no window
 * and takes no icon of pixels. */
#include <stdlib.h>

#include "bench/reference/widgets.h"

// Builds widgets, windows and menus from plain values with GTK 4 calls. start_toolkit must come
// before any other call, and run_main_loop comes last, since nothing quits its loop and the
// process ends through exit in the close handler. Where GTK 4 has no box padding or container
// border, pack and set_border use widget margins instead, so both write to the same properties.
GtkWidget* top_right_label(const char* text) {
  GtkWidget* label = gtk_label_new(text);
  gtk_label_set_xalign(GTK_LABEL(label), 1.0);
  gtk_label_set_yalign(GTK_LABEL(label), 0.0);
  return label;
}

GtkWidget* row_box(void) { return gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0); }

GtkWidget* column_box(void) { return gtk_box_new(GTK_ORIENTATION_VERTICAL, 0); }

GtkWidget* option_menu(const char* const items[3]) {
  // The GTK call takes no count, so the three items are copied into an array that ends in NULL.
  const char* strings[] = {items[0], items[1], items[2], NULL};
  return gtk_drop_down_new_from_strings(strings);
}

GtkWidget* scrolled(GtkWidget* child, int width, int height) {
  GtkWidget* scroller = gtk_scrolled_window_new();
  // The least content size is what makes the scroller ask for width x height, whatever the child's
  // own size.
  gtk_scrolled_window_set_min_content_width(GTK_SCROLLED_WINDOW(scroller), width);
  gtk_scrolled_window_set_min_content_height(GTK_SCROLLED_WINDOW(scroller), height);
  gtk_scrolled_window_set_child(GTK_SCROLLED_WINDOW(scroller), child);
  return scroller;
}

GtkWidget* name_list(const char* const titles[2], const char* const rows[][2], int count) {
  GtkListStore* store = gtk_list_store_new(2, G_TYPE_STRING, G_TYPE_STRING);
  GtkWidget* list;
  int i;
  for (i = 0; i < count; i++)
    gtk_list_store_insert_with_values(store, NULL, -1, 0, rows[i][0], 1, rows[i][1], -1);
  list = gtk_tree_view_new_with_model(GTK_TREE_MODEL(store));
  // The tree view holds its own reference, so dropping this one leaves the view as the store's
  // owner.
  g_object_unref(store);
  // View column i shows store column i through the "text" attribute, so titles and row cells must
  // keep the same order.
  for (i = 0; i < 2; i++)
    gtk_tree_view_insert_column_with_attributes(GTK_TREE_VIEW(list), -1, titles[i],
                                                gtk_cell_renderer_text_new(), "text", i, NULL);
  return list;
}

void start_toolkit(int* argc, char*** argv) {
  (void)argc, (void)argv;
  // GTK 4's gtk_init takes no arguments, so the command line stays as it was.
  gtk_init();
}

void run_main_loop(void) { g_main_loop_run(g_main_loop_new(NULL, FALSE)); }

GtkWidget* toplevel(int x, int y, int width, int height, const char* title, GtkWidget** fixed) {
  GtkWidget* window = gtk_window_new();
  (void)x, (void)y;
  gtk_window_set_default_size(GTK_WINDOW(window), width, height);
  gtk_window_set_title(GTK_WINDOW(window), title);
  *fixed = gtk_fixed_new();
  gtk_window_set_child(GTK_WINDOW(window), *fixed);
  return window;
}

void set_icon(GtkWidget* window, GdkPixbuf* icon) { (void)window, (void)icon; }

static gboolean on_close_exit(GtkWindow* window, gpointer data) {
  (void)window, (void)data;
  exit(0);
}

void exit_on_close(GtkWidget* window) {
  g_signal_connect(window, "close-request", G_CALLBACK(on_close_exit), NULL);
}

// A close request then hides the window instead of destroying it, so the pointer stays usable for
// a later show_all.
void hide_on_close(GtkWidget* window) { gtk_window_set_hide_on_close(GTK_WINDOW(window), TRUE); }

// Widgets other than toplevels start out visible in GTK 4, so showing the window is enough.
void show_all(GtkWidget* window) { gtk_widget_show(window); }

void pack(GtkWidget* box, GtkWidget* child, int padding) {
  // Margins along the box's axis stand in for padding and replace any the child already had there.
  // With padding 3, two neighbours in a row end up 6 pixels apart, 3 from each.
  if (gtk_orientable_get_orientation(GTK_ORIENTABLE(box)) == GTK_ORIENTATION_HORIZONTAL) {
    gtk_widget_set_margin_start(child, padding);
    gtk_widget_set_margin_end(child, padding);
  } else {
    gtk_widget_set_margin_top(child, padding);
    gtk_widget_set_margin_bottom(child, padding);
  }
  gtk_box_append(GTK_BOX(box), child);
}

GtkWidget* button_holding(GtkWidget* child) {
  GtkWidget* button = gtk_button_new();
  gtk_button_set_child(GTK_BUTTON(button), child);
  return button;
}

/* GTK 4's frame always draws its edge. */
GtkWidget* sunken_frame(GtkWidget* child) {
  GtkWidget* frame = gtk_frame_new(NULL);
  gtk_frame_set_child(GTK_FRAME(frame), child);
  return frame;
}

void set_border(GtkWidget* box, int border) {
  // These margins lie outside the box itself. If the box is later passed to pack, the padding
  // overwrites the two along the outer box's axis.
  gtk_widget_set_margin_start(box, border);
  gtk_widget_set_margin_end(box, border);
  gtk_widget_set_margin_top(box, border);
  gtk_widget_set_margin_bottom(box, border);
}

GtkWidget* menu_bar(const char* const entries[], int count) {
  GMenu* bar = g_menu_new();
  GMenu* menu = NULL;
  GtkWidget* widget;
  int i;
  for (i = 0; i < count; i++) {
    if (entries[i][0] != ' ') {
      menu = g_menu_new();
      g_menu_append_submenu(bar, entries[i], G_MENU_MODEL(menu));
      // The bar's model keeps the submenu alive, so menu stays valid for the items that follow. An
      // entry starting with a space needs a header before it, or menu would still be NULL.
      g_object_unref(menu);
    } else {
      g_menu_append(menu, entries[i], NULL);
    }
  }
  widget = gtk_popover_menu_bar_new_from_model(G_MENU_MODEL(bar));
  g_object_unref(bar);
  return widget;
}

GtkWidget* text_field(int max, const char* text) {
  GtkWidget* entry = gtk_entry_new();
  gtk_entry_set_max_length(GTK_ENTRY(entry), max);
  gtk_editable_set_text(GTK_EDITABLE(entry), text);
  return entry;
}
