// The grid list on GTK 3, which has no GtkCList: a GtkTreeView over a
// GtkListStore of text columns, one row selected at a time.
#include "gui/core/internal.h"
#include "gui/widgets/grid_list_toolkit.h"
#include "gui/widgets/gtk3/selection.h"

namespace {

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

}  // namespace

namespace toolkit {

GtkWidget* NewGridList(const std::vector<std::string>& titles) {
  std::vector<GType> types(titles.size(), G_TYPE_STRING);
  GtkListStore* store = gtk_list_store_newv(int(types.size()), types.data());
  GtkWidget* view = gtk_tree_view_new_with_model(GTK_TREE_MODEL(store));
  g_object_unref(store);
  for (size_t i = 0; i < titles.size(); ++i) {
    GtkTreeViewColumn* column = gtk_tree_view_column_new_with_attributes(
        titles[i].c_str(), gtk_cell_renderer_text_new(), "text", int(i), nullptr);
    gtk_tree_view_column_set_resizable(column, TRUE);
    gtk_tree_view_append_column(GTK_TREE_VIEW(view), column);
  }
  SelectOneRowAtATime(GTK_TREE_VIEW(view));
  return view;
}

int GridColumns(GtkWidget* view) {
  return gtk_tree_model_get_n_columns(GTK_TREE_MODEL(StoreOf(view)));
}

int GridRows(GtkWidget* view) {
  return gtk_tree_model_iter_n_children(GTK_TREE_MODEL(StoreOf(view)), nullptr);
}

void AppendGridRow(GtkWidget* view, const std::vector<std::string>& cells) {
  GtkListStore* store = StoreOf(view);
  GtkTreeIter row;
  gtk_list_store_append(store, &row);
  for (size_t i = 0; i < cells.size(); ++i)
    gtk_list_store_set(store, &row, int(i), cells[i].c_str(), -1);
}

void ClearGridRows(GtkWidget* view) { gtk_list_store_clear(StoreOf(view)); }

void ReportSelectedRows(GtkWidget* view, const EventSource* source) {
  ConnectEvent(gtk_tree_view_get_selection(GTK_TREE_VIEW(view)), "changed",
               G_CALLBACK(OnSelectionChanged), source);
}

// The cell's place is in the tree view's bin window, below the titles.
GdkRectangle ShowGridRow(GtkWidget* view, int row) {
  GtkTreePath* path = gtk_tree_path_new_from_indices(row, -1);
  gtk_tree_view_scroll_to_cell(GTK_TREE_VIEW(view), path, nullptr, FALSE, 0, 0);
  GdkRectangle cell;
  gtk_tree_view_get_background_area(GTK_TREE_VIEW(view), path, nullptr, &cell);
  gtk_tree_path_free(path);
  int x = 0, y = 0;
  gtk_tree_view_convert_bin_window_to_widget_coords(GTK_TREE_VIEW(view), 0, cell.y, &x, &y);
  return {0, y, gtk_widget_get_allocated_width(view), cell.height};
}

}  // namespace toolkit
