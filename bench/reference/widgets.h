/* The reference's widgets whose GTK 2 form GTK 3 removed or renamed, one
 * source per toolkit: gtk2/widgets.cpp and gtk3/widgets.cpp, chosen by the
 * build's list of each.  Each is written as a programmer of that toolkit
 * would write it. */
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
