// What the grid list (grid_list.cpp) needs of the toolkit, one source per
// toolkit: gtk2/grid_list.cpp (GtkCList), gtk3/grid_list.cpp (GtkTreeView
// over a GtkListStore).
#pragma once

#include <gtk/gtk.h>

#include <string>
#include <vector>

struct EventSource;

namespace toolkit {

// A list of one column per title (UTF-8), without rows: the widget to
// register, which the kind puts into a scrolled window.
GtkWidget* NewGridList(const std::vector<std::string>& titles);
int GridColumns(GtkWidget* list);
int GridRows(GtkWidget* list);
// Appends a row of one text (UTF-8) per column.
void AppendGridRow(GtkWidget* list, const std::vector<std::string>& cells);
void ClearGridRows(GtkWidget* list);
// A row that becomes the selected one raises a CLICK of source, with the
// row's number (from 0) as the signal's second value.
void ReportSelectedRows(GtkWidget* list, const EventSource* source);
// Scrolls row into view as a user would, and gives its rectangle in the
// list's own pixels.  The list is on screen.
GdkRectangle ShowGridRow(GtkWidget* list, int row);

}  // namespace toolkit
