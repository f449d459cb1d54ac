// The tests' reading of the widgets that GTK 3 and GTK 4 share for the kinds
// whose GTK 2 type is gone: the combo box's GtkComboBoxText with an entry,
// and the GtkTreeViews of the grid list (over a list store) and of the tree
// demo (over a tree store).  Each toolkit's seam (gtk3/toolkit.cpp,
// gtk4/toolkit.cpp) has the rest.
#include "tests/support/tree_view.h"

// GoogleTest's headers before X11's, whose macros (None, Bool) break them.
#include "tests/support/toolkit.h"

#include "gui/core/gtk_compat.h"
#include "tests/support/gtk_driving.h"

// ---- Combo boxes -----------------------------------------------------------------

namespace {

// The texts of a model's first column, rows of the first level.
std::vector<std::string> FirstColumn(GtkTreeModel* model) {
  // Walks the top-level rows in model order without entering children, so an empty model gives an
  // empty vector. Column 0 must hold strings, since its value is read into a gchar pointer.
  std::vector<std::string> texts;
  GtkTreeIter row;
  for (bool more = gtk_tree_model_get_iter_first(model, &row); more;
       more = gtk_tree_model_iter_next(model, &row)) {
    gchar* text = nullptr;
    gtk_tree_model_get(model, &row, 0, &text, -1);
    texts.push_back(text ? text : "<none>");
    g_free(text);
  }
  return texts;
}

}  // namespace

testing::AssertionResult IsLayerComboBox(GtkWidget* combo) {
  // The type is checked first because the next test casts to GtkComboBox; a null widget fails here
  // too.
  if (!GTK_IS_COMBO_BOX_TEXT(combo)) return testing::AssertionFailure() << "no GtkComboBoxText";
  if (!gtk_combo_box_get_has_entry(GTK_COMBO_BOX(combo)))
    return testing::AssertionFailure() << "no entry";
  return testing::AssertionSuccess();
}

GtkEntry* ComboEntryOf(GtkWidget* combo) { return GTK_ENTRY(compat::ChildOf(combo)); }

std::vector<std::string> ComboListOf(GtkWidget* combo) {
  // Reads the model and not the drop-down, so the list need not be open.
  return FirstColumn(gtk_combo_box_get_model(GTK_COMBO_BOX(combo)));
}

// ---- Grid lists ------------------------------------------------------------------

namespace {

// The view keeps its reference to the model, so callers must not unref what they get.
GtkTreeModel* ModelOf(GtkWidget* view) { return gtk_tree_view_get_model(GTK_TREE_VIEW(view)); }

}  // namespace

testing::AssertionResult IsLayerGridList(GtkWidget* list) {
  if (!GTK_IS_TREE_VIEW(list)) return testing::AssertionFailure() << "no GtkTreeView";
  // The store's type is what tells a grid list from the tree demo, whose view is a GtkTreeView as
  // well.
  if (!GTK_IS_LIST_STORE(ModelOf(list))) return testing::AssertionFailure() << "no GtkListStore";
  return testing::AssertionSuccess();
}

int GridColumnCount(GtkWidget* list) {
  return int(gtk_tree_view_get_n_columns(GTK_TREE_VIEW(list)));
}

// With a null parent the model counts its top-level rows, which in a list store are all its rows.
int GridRowCount(GtkWidget* list) { return gtk_tree_model_iter_n_children(ModelOf(list), nullptr); }

std::string GridTitle(GtkWidget* list, int column) {
  GtkTreeViewColumn* c = gtk_tree_view_get_column(GTK_TREE_VIEW(list), column);
  const gchar* title = c ? gtk_tree_view_column_get_title(c) : nullptr;
  return title ? title : "<none>";
}

std::string GridCell(GtkWidget* list, int row, int column) {
  GtkTreeModel* model = ModelOf(list);
  GtkTreeIter iter;
  if (column < 0 || column >= gtk_tree_model_get_n_columns(model) ||
      !gtk_tree_model_iter_nth_child(model, &iter, nullptr, row))
    return "<none>";
  gchar* text = nullptr;
  gtk_tree_model_get(model, &iter, column, &text, -1);
  std::string cell = text ? text : "";
  g_free(text);
  return cell;
}

namespace {

// A click selects the row it is on, alone: the cursor goes there and the
// selection follows, as GTK's own click does.
void ClickRow(GtkWidget* view, GtkTreePath* path) {
  GtkTreeSelection* selection = gtk_tree_view_get_selection(GTK_TREE_VIEW(view));
  // Where the selection mode allows several rows, select_path adds to those already chosen, so the
  // old selection has to go first.
  gtk_tree_selection_unselect_all(selection);
  gtk_tree_selection_select_path(selection, path);
}

}  // namespace

void SelectGridRow(GtkWidget* list, int row) {
  // The -1 ends the indices: row 2 becomes the path "2". ClickRow only borrows the path, so it is
  // freed here.
  GtkTreePath* path = gtk_tree_path_new_from_indices(row, -1);
  ClickRow(list, path);
  gtk_tree_path_free(path);
}

int SelectedGridRow(GtkWidget* list) {
  // This call works in every selection mode, also where several rows can be chosen; the first path
  // in the list then decides the result.
  GList* rows = gtk_tree_selection_get_selected_rows(
      gtk_tree_view_get_selection(GTK_TREE_VIEW(list)), nullptr);
  // The index array belongs to the path, so the number is copied out before the list and its paths
  // are freed. A null list means nothing is selected.
  int row = rows ? gtk_tree_path_get_indices(static_cast<GtkTreePath*>(rows->data))[0] : -1;
  g_list_free_full(rows, reinterpret_cast<GDestroyNotify>(gtk_tree_path_free));
  return row;
}

int GridRowAt(GtkWidget* list, int x, int y) {
  int listX = 0, listY = 0, binX = 0, binY = 0;
  if (!compat::TranslatePoint(compat::Toplevel(list), list, x, y, &listX, &listY)) return -1;
  // The point goes from the toplevel to the list and then to the bin window, which begins below
  // the column headers. With headers 24 pixels high, y 30 in the list becomes 6 there, and
  // get_path_at_pos expects that value.
  gtk_tree_view_convert_widget_to_bin_window_coords(GTK_TREE_VIEW(list), listX, listY, &binX,
                                                    &binY);
  GtkTreePath* path = nullptr;
  if (!gtk_tree_view_get_path_at_pos(GTK_TREE_VIEW(list), binX, binY, &path, nullptr, nullptr,
                                     nullptr))
    return -1;
  int row = gtk_tree_path_get_indices(path)[0];
  gtk_tree_path_free(path);
  return row;
}

// ---- The tree demo ---------------------------------------------------------------

namespace {

// The store's columns, as the layer fills them.
enum { LabelColumn, RowAddressColumn, SubtreeAddressColumn };

GtkWidget* ViewOf(GtkWidget* scroller) { return compat::ChildOf(scroller); }

TreeDemoItem ItemAt(GtkTreeModel* model, GtkTreeIter* row) {
  gchar* label = nullptr;
  gpointer address = nullptr, subtree = nullptr;
  // The label comes back as a copy to free, while the two addresses are plain pointer values that
  // serve for comparison and stay untouched. Sub-items are left empty for TreeDemoOf to fill.
  gtk_tree_model_get(model, row, LabelColumn, &label, RowAddressColumn, &address,
                     SubtreeAddressColumn, &subtree, -1);
  TreeDemoItem item{label ? label : "", address, subtree, {}};
  g_free(label);
  return item;
}

}  // namespace

testing::AssertionResult IsLayerTreeDemo(GtkWidget* scroller) {
  GtkWidget* view = ViewOf(scroller);
  if (!GTK_IS_TREE_VIEW(view)) return testing::AssertionFailure() << "no GtkTreeView";
  if (!GTK_IS_TREE_STORE(ModelOf(view))) return testing::AssertionFailure() << "no GtkTreeStore";
  return testing::AssertionSuccess();
}

TreeDemoTree TreeDemoOf(GtkWidget* scroller) {
  TreeDemoTree tree;
  GtkWidget* view = ViewOf(scroller);
  tree.root = view;
  GtkTreeModel* model = ModelOf(view);
  GtkTreeIter row;
  for (bool more = gtk_tree_model_get_iter_first(model, &row); more;
       more = gtk_tree_model_iter_next(model, &row)) {
    TreeDemoItem item = ItemAt(model, &row);
    GtkTreeIter sub;
    // For an item without children iter_children returns false, and its subItems stay empty. Only
    // two levels are read.
    for (bool moreSub = gtk_tree_model_iter_children(model, &sub, &row); moreSub;
         moreSub = gtk_tree_model_iter_next(model, &sub))
      item.subItems.push_back(ItemAt(model, &sub));
    // push_back copies the item, so its sub-items must be complete by now.
    tree.items.push_back(item);
  }
  return tree;
}

void SelectInTreeDemo(GtkWidget* scroller, int item, int subItem) {
  // Item 1 with subItem 2 gives the path "1:2"; with subItem -1 it gives "1", the item itself.
  GtkTreePath* path = subItem < 0 ? gtk_tree_path_new_from_indices(item, -1)
                                  : gtk_tree_path_new_from_indices(item, subItem, -1);
  GtkWidget* view = ViewOf(scroller);
  // GTK ignores the selection of a row hidden below a collapsed parent, so the path is expanded
  // before the click.
  gtk_tree_view_expand_to_path(GTK_TREE_VIEW(view), path);
  ClickRow(view, path);
  gtk_tree_path_free(path);
}

// ---- The layer snapshot ----------------------------------------------------------

void DescribeTreeViews(GtkWidget* w, std::ostream& d) {
  if (GTK_IS_TREE_VIEW(w)) {
    GtkTreeModel* model = ModelOf(w);
    int columns = gtk_tree_model_get_n_columns(model);
    d << " rows " << gtk_tree_model_iter_n_children(model, nullptr) << " columns " << columns;
    // GridCell reads each column as text, which would not suit the tree store's address columns. A
    // tree demo therefore adds only its counts and its selection.
    if (GTK_IS_LIST_STORE(model)) {
      d << " cells";
      for (int row = 0; row < GridRowCount(w); ++row)
        for (int column = 0; column < columns; ++column)
          d << " '" << GridCell(w, row, column) << "'";
    }
    // This is the first index of the selected path, so a selected sub-item at "1:2" shows as 1,
    // the same as its parent.
    d << " selected " << SelectedGridRow(w);
  }
  if (GTK_IS_COMBO_BOX(w)) {
    // The active index is -1 when no list item is chosen.
    d << " active " << gtk_combo_box_get_active(GTK_COMBO_BOX(w)) << " list";
    for (const std::string& text : ComboListOf(w)) d << " '" << text << "'";
  }
}
