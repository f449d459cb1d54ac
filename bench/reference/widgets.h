/* The reference's widgets and windows where the toolkits differ, one source
 * per toolkit: gtk2/widgets.cpp, gtk3/widgets.cpp and gtk4/widgets.cpp for
 * what GTK 3 removed or renamed, and gtk2/windows.cpp, which GTK 2 and GTK 3
 * share, and gtk4/widgets.cpp for what GTK 4 removed besides (containers,
 * GtkMenuBar, gtk_main, window places and icons), chosen by the build's
 * list of each.  Each is written as a programmer of that toolkit would
 * write it. */
#pragma once

#include <gtk/gtk.h>

/* A label of the given text, its text at the top right of its box. */
GtkWidget* top_right_label(const char* text);
/* An empty row or column of widgets, packed from the start. */
GtkWidget* row_box(void);
GtkWidget* column_box(void);
/* A button showing one of the items, with a list of all three to choose from. */
GtkWidget* option_menu(const char* const items[3]);
/* A scrolled window around the child that shows width x height of it. */
GtkWidget* scrolled(GtkWidget* child, int width, int height);
/* A list of rows under two column titles; each row has two cells. */
GtkWidget* name_list(const char* const titles[2], const char* const rows[][2], int count);

/* GTK up, and its main loop, which runs until the program exits. */
void start_toolkit(int* argc, char*** argv);
void run_main_loop(void);
/* A window of that size and title holding a GtkFixed (*fixed), at the place
 * given where the toolkit places windows (GTK 4 leaves that to the window
 * manager). */
GtkWidget* toplevel(int x, int y, int width, int height, const char* title, GtkWidget** fixed);
/* The window's icon, where the toolkit takes one of pixels. */
void set_icon(GtkWidget* window, GdkPixbuf* icon);
/* The window manager's close request exits the program, or hides the window. */
void exit_on_close(GtkWidget* window);
void hide_on_close(GtkWidget* window);
/* Shows the window and everything in it. */
void show_all(GtkWidget* window);
/* Adds child to the end of a row or column box, padding pixels either side
 * of it along the box. */
void pack(GtkWidget* box, GtkWidget* child, int padding);
/* A button holding the child, or a frame (sunken) around it (none: NULL). */
GtkWidget* button_holding(GtkWidget* child);
GtkWidget* sunken_frame(GtkWidget* child);
/* A row or column box whose children keep border pixels from its edges. */
void set_border(GtkWidget* box, int border);
/* A menu bar of the entries: headers, and items (starting with a space)
 * in the menu of the header before them. */
GtkWidget* menu_bar(const char* const entries[], int count);
/* A one-line text field holding text, taking at most max characters. */
GtkWidget* text_field(int max, const char* text);
