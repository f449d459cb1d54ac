// The grid list on GTK 2: GtkCList, whose "select_row" carries the row.
#include "gui/core/internal.h"
#include "gui/widgets/grid_list_toolkit.h"

namespace {

std::vector<gchar*> Pointers(const std::vector<std::string>& texts) {
  std::vector<gchar*> pointers;
  for (const std::string& text : texts) pointers.push_back(const_cast<gchar*>(text.c_str()));
  return pointers;
}

}  // namespace

namespace toolkit {

GtkWidget* NewGridList(const std::vector<std::string>& titles) {
  std::vector<gchar*> pointers = Pointers(titles);
  return gtk_clist_new_with_titles(int(titles.size()), pointers.data());
}

int GridColumns(GtkWidget* list) { return GTK_CLIST(list)->columns; }
int GridRows(GtkWidget* list) { return GTK_CLIST(list)->rows; }

void AppendGridRow(GtkWidget* list, const std::vector<std::string>& cells) {
  std::vector<gchar*> pointers = Pointers(cells);
  gtk_clist_append(GTK_CLIST(list), pointers.data());
}

void ClearGridRows(GtkWidget* list) { gtk_clist_clear(GTK_CLIST(list)); }

void ReportSelectedRows(GtkWidget* list, const EventSource* source) {
  ConnectEvent(list, "select_row", G_CALLBACK(OnClick), source);
}

// The rows lie in a window of their own below the titles; GtkCList puts a
// pixel of spacing above every row.  The list's pixels count from its
// allocation, which its own window may lie inside.
GdkRectangle ShowGridRow(GtkWidget* list, int row) {
  GtkCList* clist = GTK_CLIST(list);
  if (gtk_clist_row_is_visible(clist, row) != GTK_VISIBILITY_FULL)
    gtk_clist_moveto(clist, row, -1, 0.5, 0);
  GtkAllocation allocation;
  gtk_widget_get_allocation(list, &allocation);
  int listX = 0, listY = 0, rowsX = 0, rowsY = 0;
  gdk_window_get_position(gtk_widget_get_window(list), &listX, &listY);
  gdk_window_get_position(clist->clist_window, &rowsX, &rowsY);
  int top = clist->row_height * row + (row + 1) + clist->voffset;
  return {listX - allocation.x + rowsX, listY - allocation.y + rowsY + top,
          clist->clist_window_width, clist->row_height};
}

}  // namespace toolkit
