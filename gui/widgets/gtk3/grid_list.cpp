// Grid lists on GTK 3, which has no GtkCList: a GtkTreeView over a
// GtkListStore of text columns, in a scrolled window.  Selecting a row
// reports CLICK for the list; the dispatch turns the row number (the value
// handed on second) into EventValue.
#include "gui/core/internal.h"
#include "gui/core/kinds.h"
#include "gui/widgets/gtk3/selection.h"

#include <algorithm>

namespace {

extern const KindBehaviour GridListKind;  // the kind's row, at the end

GtkListStore* StoreOf(GtkWidget* view) {
  return GTK_LIST_STORE(gtk_tree_view_get_model(GTK_TREE_VIEW(view)));
}

// A row became the selected one: a CLICK with its number.  A selection that
// went away reports nothing.
void OnSelectionChanged(gpointer source, GtkTreeSelection* selection) {
  GtkTreePath* row = SelectedRow(selection);
  if (!row) return;
  guint number = guint(gtk_tree_path_get_indices(row)[0]);
  gtk_tree_path_free(row);
  OnClick(source, GUINT_TO_POINTER(number));
}

GtkWidget* NewListView(const std::vector<std::string>& titles, int columns) {
  std::vector<GType> types(columns, G_TYPE_STRING);
  GtkListStore* store = gtk_list_store_newv(columns, types.data());
  GtkWidget* view = gtk_tree_view_new_with_model(GTK_TREE_MODEL(store));
  g_object_unref(store);
  for (int i = 0; i < columns; ++i) {
    std::string title = i < int(titles.size()) ? ValueForGtk(titles[i]) : "";
    GtkTreeViewColumn* column = gtk_tree_view_column_new_with_attributes(
        title.c_str(), gtk_cell_renderer_text_new(), "text", i, nullptr);
    gtk_tree_view_column_set_resizable(column, TRUE);
    gtk_tree_view_append_column(GTK_TREE_VIEW(view), column);
  }
  SelectOneRowAtATime(GTK_TREE_VIEW(view));
  return view;
}

GtkWidget* GridListOf(int window, int widget, const char* operation) {
  return WidgetOfKind(window, widget, GridListKind, operation);
}

// Where row `row` is on screen, for the test kit's driver: a row out of view
// is scrolled into it first, as a user would.  The cell area is in the tree
// view's own pixels; the view's area on screen may be in the display's.
bool GridRowArea(int, int, GtkWidget* view, int row, ScreenArea* area, std::string* why) {
  int rows = gtk_tree_model_iter_n_children(GTK_TREE_MODEL(StoreOf(view)), nullptr);
  if (row >= rows) {
    *why = "the grid list has " + std::to_string(rows) + " rows";
    return false;
  }
  ScreenArea shown;
  int width = gtk_widget_get_allocated_width(view);
  if (!AreaOfWidget(view, &shown) || width <= 0) {
    *why = "the grid list is not on screen";
    return false;
  }
  GtkTreePath* path = gtk_tree_path_new_from_indices(row, -1);
  gtk_tree_view_scroll_to_cell(GTK_TREE_VIEW(view), path, nullptr, FALSE, 0, 0);
  GdkRectangle cell;
  gtk_tree_view_get_background_area(GTK_TREE_VIEW(view), path, nullptr, &cell);
  gtk_tree_path_free(path);
  int x = 0, y = 0;
  gtk_tree_view_convert_bin_window_to_widget_coords(GTK_TREE_VIEW(view), 0, cell.y, &x, &y);
  double scale = double(shown.width) / width;
  *area = {shown.x, shown.y + int(y * scale), shown.width, int(cell.height * scale)};
  return true;
}

}  // namespace

// The last title names no column: n titles give n - 1 columns.  A list of
// fewer than two titles still gets one column.
int AddGridList(int window, int x, int y, int width, int height, const std::string&,
                const std::vector<std::string>& titles) {
  int columns = std::max(int(titles.size()) - 1, 1);
  int n = ClaimWidgetId(window, "AddGridList");
  if (n == 0) return 0;

  GtkWidget* scroller = gtk_scrolled_window_new(nullptr, nullptr);
  gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scroller), GTK_POLICY_AUTOMATIC,
                                 GTK_POLICY_AUTOMATIC);
  GtkWidget* view = NewListView(titles, columns);
  RegisterWidget(window, n, view, &GridListKind);
  LocatePartsWith(GridListKind, "rows", GridRowArea);
  gtk_container_add(GTK_CONTAINER(scroller), view);
  RequestSize(view, width, height);
  compat::FollowChildSize(scroller, ClampedSize(width), ClampedSize(height));
  PutOnWindow(window, scroller, x, y);
  ConnectEvent(gtk_tree_view_get_selection(GTK_TREE_VIEW(view)), "changed",
               G_CALLBACK(OnSelectionChanged), WidgetSource(window, n));
  gtk_widget_show(scroller);
  return n;
}

// Cells beyond the column count are not used; missing cells stay empty.
int AddGridRow(int window, int widget, const std::vector<std::string>& cells) {
  GtkWidget* view = GridListOf(window, widget, "AddGridRow");
  if (!view) return 0;
  GtkListStore* store = StoreOf(view);
  int columns = gtk_tree_model_get_n_columns(GTK_TREE_MODEL(store));
  GtkTreeIter row;
  gtk_list_store_append(store, &row);
  for (int i = 0; i < columns; ++i)
    gtk_list_store_set(store, &row, i, i < int(cells.size()) ? ValueForGtk(cells[i]).c_str() : "",
                       -1);
  return 0;
}

int ClearGridList(int window, int widget) {
  if (GtkWidget* view = GridListOf(window, widget, "ClearGridList"))
    gtk_list_store_clear(StoreOf(view));
  return 0;
}

// ---- The kind's row ---------------------------------------------------------

namespace {

// The row of the event being dispatched, as the dispatch's refresh
// (RefreshEventValue) wrote it; "" outside a dispatch.
std::string GridListValue(int, int, GtkWidget*) { return EventValue; }

const KindBehaviour GridListKind = {KindGridList, GridListValue, nullptr, RefreshEventValue,
                                    nullptr};

}  // namespace
