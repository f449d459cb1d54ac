/* The reference's windows on GTK 2 and GTK 3, which share them: containers,
 * GtkMenuBar, gtk_main, a window's place and icon. */
#include <stdlib.h>

#include "bench/reference/widgets.h"

// Wraps window, container, menu bar and entry calls in plain functions. start_toolkit must run
// before any widget is built. run_main_loop comes last, since nothing quits the loop; a window
// passed to exit_on_close ends the whole process instead. toplevel hands out an empty GtkFixed for
// the caller to fill, and show_all then makes the window and its contents visible.
void start_toolkit(int* argc, char*** argv) { gtk_init(argc, argv); }

void run_main_loop(void) { gtk_main(); }

GtkWidget* toplevel(int x, int y, int width, int height, const char* title, GtkWidget** fixed) {
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), width, height);
  gtk_window_move(GTK_WINDOW(window), x, y);
  gtk_window_set_title(GTK_WINDOW(window), title);
  *fixed = gtk_fixed_new();
  gtk_container_add(GTK_CONTAINER(window), *fixed);
  return window;
}

void set_icon(GtkWidget* window, GdkPixbuf* icon) { gtk_window_set_icon(GTK_WINDOW(window), icon); }

static gboolean on_close_exit(GtkWidget* window, GdkEvent* event, gpointer data) {
  (void)window, (void)event, (void)data;
  // exit does not return, so the handler has no value to give; it also flushes stdout.
  exit(0);
}

void exit_on_close(GtkWidget* window) {
  g_signal_connect(window, "delete-event", G_CALLBACK(on_close_exit), NULL);
}

void hide_on_close(GtkWidget* window) {
  // The GTK handler hides the window and returns TRUE, which stops the default destroy, so
  // show_all can bring the same window back.
  g_signal_connect(window, "delete-event", G_CALLBACK(gtk_widget_hide_on_delete), NULL);
}

void show_all(GtkWidget* window) { gtk_widget_show_all(window); }

void pack(GtkWidget* box, GtkWidget* child, int padding) {
  gtk_box_pack_start(GTK_BOX(box), child, FALSE, FALSE, padding);
}

GtkWidget* button_holding(GtkWidget* child) {
  GtkWidget* button = gtk_button_new();
  gtk_container_add(GTK_CONTAINER(button), child);
  return button;
}

GtkWidget* sunken_frame(GtkWidget* child) {
  GtkWidget* frame = gtk_frame_new(NULL);
  gtk_frame_set_shadow_type(GTK_FRAME(frame), GTK_SHADOW_IN);
  if (child) gtk_container_add(GTK_CONTAINER(frame), child);
  return frame;
}

void set_border(GtkWidget* box, int border) {
  gtk_container_set_border_width(GTK_CONTAINER(box), border);
}

GtkWidget* menu_bar(const char* const entries[], int count) {
  GtkWidget* bar = gtk_menu_bar_new();
  GtkWidget* menu = NULL;
  int i;
  for (i = 0; i < count; i++) {
    GtkWidget* item = gtk_menu_item_new_with_label(entries[i]);
    // A leading space marks an item of the latest header: "Info", " Info" gives one header with
    // one item. The first entry must be a header, because menu is still NULL then.
    if (entries[i][0] != ' ') {
      menu = gtk_menu_new();
      gtk_menu_item_set_submenu(GTK_MENU_ITEM(item), menu);
      gtk_menu_shell_append(GTK_MENU_SHELL(bar), item);
    } else {
      gtk_menu_shell_append(GTK_MENU_SHELL(menu), item);
    }
  }
  return bar;
}

GtkWidget* text_field(int max, const char* text) {
  GtkWidget* entry = gtk_entry_new();
  gtk_entry_set_max_length(GTK_ENTRY(entry), max);
  gtk_entry_set_text(GTK_ENTRY(entry), text);
  return entry;
}
