/* The demo's two windows, clock and counter written straight on GTK, as a
 * GTK programmer would write them without the layer: the yardstick of
 * bench/process_bench.sh.  What GTK 2, GTK 3 and GTK 4 name differently is
 * in widgets.h, one source per toolkit.  Same texts and standard output as fenster-demo:
 * the menu listing, a time line hh:mm:ss at the first tick and at every new
 * minute, and the lines 1 to 10000 of a counter run.  The positions and the
 * icon are the demo's own, read from app/layout.h, a C++ header, and
 * app/icon.xpm; besides those boxes the program uses only GTK's C API and
 * stdio, nothing of libstdc++, which it is linked with statically (as the
 * demo is) so that none of it is mapped.
 *
 * The clock ticks every 100 ms from the start of the main loop; standard
 * output is flushed after each tick and when the counter's click handler
 * returns.  Left out, since no figure of the benchmark uses them: the message
 * boxes and the file dialog behind the menu items, "der Text" and the list's
 * rows. */
#include <gtk/gtk.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "app/icon.xpm"
#include "app/layout.h"
#include "bench/reference/widgets.h"

static GdkPixbuf* icon;
static GtkWidget* second_window;
static GtkWidget* clock_label;

/* ---- Clock and counter ---------------------------------------------------- */

static char last_time[16]; /* hh:mm:ss when the clock was last written */
static char counter_text[16];
static char counter_shown[16];

static void tick(void) {
  time_t now = time(NULL);
  struct tm* local = localtime(&now);
  char text[16];
  snprintf(text, sizeof text, "%02d:%02d:%02d", local->tm_hour, local->tm_min, local->tm_sec);
  if (strncmp(text, last_time, 5) != 0) {
    char minutes[6];
    printf("%s\n", text);
    memcpy(minutes, text, 5);
    minutes[5] = '\0';
    gtk_label_set_text(GTK_LABEL(clock_label), minutes);
    strcpy(last_time, text);
  }
  if (strcmp(counter_text, counter_shown) != 0) {
    printf("%s\n", counter_text);
    gtk_label_set_text(GTK_LABEL(clock_label), counter_text);
    strcpy(counter_shown, counter_text);
  }
}

static gboolean on_tick(gpointer data) {
  (void)data;
  tick();
  fflush(stdout);
  return TRUE;
}

static void on_counter_clicked(GtkWidget* button, gpointer data) {
  int i;
  (void)button, (void)data;
  for (i = 1; i <= 10000; i++) {
    snprintf(counter_text, sizeof counter_text, "%d", i);
    tick();
  }
  fflush(stdout);
}

/* ---- Mein 1.Fenster --------------------------------------------------------- */

static void put(GtkWidget* fixed, GtkWidget* widget, const Box& box) {
  gtk_widget_set_size_request(widget, box.width, box.height);
  gtk_fixed_put(GTK_FIXED(fixed), widget, box.x, box.y);
}

static GtkWidget* label_at(GtkWidget* fixed, const Box& box, const char* text) {
  GtkWidget* label = top_right_label(text);
  put(fixed, label, box);
  return label;
}

static GtkWidget* picture_button(const char* caption) {
  GtkWidget* row = row_box();
  set_border(row, 2);
  pack(row, gtk_image_new_from_pixbuf(icon), 3);
  pack(row, gtk_label_new_with_mnemonic(caption), 3);
  return button_holding(row);
}

static GtkWidget* listed_menu_bar(void) {
  static const char* const entries[] = {"Haupteintrag", " Dateibox", " Zeile2",
                                        " Zeile3",      "Info",      " Info"};
  size_t i;
  for (i = 0; i < G_N_ELEMENTS(entries); i++) printf("%-14s% d\n", entries[i], (int)i);
  fflush(stdout);
  return menu_bar(entries, int(G_N_ELEMENTS(entries)));
}

static GtkWidget* text_block(const Box& box, const char* text) {
  GtkWidget* view = gtk_text_view_new();
  gtk_text_buffer_set_text(gtk_text_view_get_buffer(GTK_TEXT_VIEW(view)), text, -1);
  return sunken_frame(scrolled(view, box.width, box.height));
}

static void on_window_button_clicked(GtkWidget* button, gpointer data) {
  (void)button, (void)data;
  show_all(second_window);
}

static GtkWidget* window_at(const Box& box, const char* title, GtkWidget** fixed) {
  return toplevel(box.x, box.y, box.width, box.height, title, fixed);
}

static GtkWidget* main_window(void) {
  static const char* const option_items[3] = {"text1", "text2", "text3"};
  GtkWidget *fixed, *box, *options, *button;
  GtkWidget* window = window_at(Layout::MainWindow, "Mein 1.Fenster", &fixed);
  exit_on_close(window);
  set_icon(window, icon);

  put(fixed, sunken_frame(NULL), Layout::SunkenStrip);
  put(fixed, gtk_frame_new("mein Text"), Layout::TextFrame);
  label_at(fixed, Layout::TextLabel, "etwas Text");
  clock_label = label_at(fixed, Layout::ClockLabel, "Zeit");

  box = column_box();
  pack(box, listed_menu_bar(), 2);
  put(fixed, box, Layout::MenuBar);

  options = option_menu(option_items);
  gtk_widget_set_size_request(options, Layout::OptionMenu.width, Layout::OptionMenu.height);
  box = column_box();
  pack(box, options, 0);
  gtk_fixed_put(GTK_FIXED(fixed), box, Layout::OptionMenu.x, Layout::OptionMenu.y);

  button = picture_button("F_enster2");
  put(fixed, button, Layout::WindowButton);
  gtk_widget_set_tooltip_text(button, "Dr\303\274ck mich!");
  g_signal_connect(button, "clicked", G_CALLBACK(on_window_button_clicked), NULL);

  put(fixed, gtk_button_new_with_mnemonic("der Text"), Layout::TextButton);

  button = picture_button("");
  put(fixed, button, Layout::CounterButton);
  g_signal_connect(button, "clicked", G_CALLBACK(on_counter_clicked), NULL);

  gtk_fixed_put(GTK_FIXED(fixed), text_block(Layout::TextBlock, "ggjhgjhg\nblahblah"),
                Layout::TextBlock.x, Layout::TextBlock.y);

  put(fixed, text_field(80, "gfgfghfhgfhg"), Layout::TextField);
  return window;
}

/* ---- Mein 2.Fenster --------------------------------------------------------- */

static GtkWidget* list_window(void) {
  static const char* const titles[2] = {"Name          ", "Ort          "};
  static const char* const rows[][2] = {{"M\xC3\xBCller", "Hupfhausen"}, {"Meier", "Entenhausen"}};
  GtkWidget *fixed, *scroller, *list;
  GtkWidget* window = window_at(Layout::SecondWindow, "Mein 2.Fenster", &fixed);
  hide_on_close(window);

  list = name_list(titles, rows, 2);
  scroller = scrolled(list, Layout::NameList.width, Layout::NameList.height);
  gtk_fixed_put(GTK_FIXED(fixed), scroller, Layout::NameList.x, Layout::NameList.y);
  return window;
}

int main(int argc, char** argv) {
  GtkWidget* window;
  start_toolkit(&argc, &argv);
  icon = gdk_pixbuf_new_from_xpm_data(fenster_icon_xpm);
  window = main_window();
  second_window = list_window();
  show_all(window);
  g_timeout_add(100, on_tick, NULL);
  run_main_loop();
  return 0;
}
