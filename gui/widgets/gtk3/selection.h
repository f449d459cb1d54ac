// What GTK 3's grid list and tree demo share: a tree view's selection of one
// row at a time.
#pragma once

#include <gtk/gtk.h>

namespace selection_detail {
inline gboolean AtMostOneRow(GtkTreeSelection* selection, GtkTreeModel*, GtkTreePath*,
                             gboolean selected, gpointer) {
  return selected || gtk_tree_selection_count_selected_rows(selection) == 0;
}
}  // namespace selection_detail

// One row may be selected at a time.  The selection mode is GTK's
// "multiple", where taking the keyboard focus only moves the cursor (in
// "single" it selects the first row, which would report a selection nobody
// made); a select function keeps a second row from joining the first.
inline void SelectOneRowAtATime(GtkTreeView* view) {
  GtkTreeSelection* selection = gtk_tree_view_get_selection(view);
  gtk_tree_selection_set_mode(selection, GTK_SELECTION_MULTIPLE);
  gtk_tree_selection_set_select_function(selection, selection_detail::AtMostOneRow, nullptr,
                                         nullptr);
}

// The selected row's path, to be freed with gtk_tree_path_free; null when
// none is selected.
inline GtkTreePath* SelectedRow(GtkTreeSelection* selection) {
  GList* rows = gtk_tree_selection_get_selected_rows(selection, nullptr);
  GtkTreePath* row = rows ? static_cast<GtkTreePath*>(rows->data) : nullptr;
  if (rows) rows = g_list_delete_link(rows, rows);
  g_list_free_full(rows, reinterpret_cast<GDestroyNotify>(gtk_tree_path_free));
  return row;
}
