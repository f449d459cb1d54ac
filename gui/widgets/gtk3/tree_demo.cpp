// The tree demo on GTK 3, which has no GtkTree: one GtkTreeView over a
// GtkTreeStore, which holds one selection for the whole tree.
//
// GTK 3's tree has no widget per item.  The trace names the tree view as the
// root tree, a GtkTreeRowReference for each item and sub-item (the row's
// lasting handle), and for each subtree a GtkTreeModelFilter whose root is
// its item: the subtree as a model of its own.  The store keeps each row's
// traced address beside its label, and the tree view keeps the handles.
#include "gui/core/internal.h"
#include "gui/widgets/gtk3/selection.h"
#include "gui/widgets/tree_demo_toolkit.h"

namespace {

// The store's columns: the label, the address the trace gives for the row,
// and for an item the address of its subtree.
enum Column { LabelColumn, RowAddressColumn, SubtreeAddressColumn, ColumnCount };

constexpr char HandlesKey[] = "fenster-tree-handles";

// The handles the trace names, freed with the tree view, which keeps them.
struct Handles {
  std::vector<GtkTreeRowReference*> rows;
  std::vector<GtkTreeModel*> subtrees;
  ~Handles() {
    for (GtkTreeRowReference* row : rows) gtk_tree_row_reference_free(row);
    for (GtkTreeModel* subtree : subtrees) g_object_unref(subtree);
  }
};

// The row's lasting handle, whose address the trace gives and the store keeps.
GtkTreeRowReference* HandleOf(GtkTreeStore* store, GtkTreeIter* row, Handles& handles) {
  GtkTreePath* path = gtk_tree_model_get_path(GTK_TREE_MODEL(store), row);
  GtkTreeRowReference* handle = gtk_tree_row_reference_new(GTK_TREE_MODEL(store), path);
  gtk_tree_path_free(path);
  handles.rows.push_back(handle);
  gtk_tree_store_set(store, row, RowAddressColumn, handle, -1);
  return handle;
}

// An item of the first level reports nothing.
void OnSelectionChanged(gpointer, GtkTreeSelection* selection) {
  GtkTreePath* row = SelectedRow(selection);
  if (!row) return;
  bool subItem = gtk_tree_path_get_depth(row) == 2;
  gtk_tree_path_free(row);
  if (!subItem) return;
  OnClick(nullptr, nullptr);
  OnClick(nullptr, nullptr);
}

GtkWidget* NewTreeView(GtkTreeStore* store) {
  GtkWidget* view = gtk_tree_view_new_with_model(GTK_TREE_MODEL(store));
  gtk_tree_view_set_headers_visible(GTK_TREE_VIEW(view), FALSE);
  gtk_tree_view_append_column(GTK_TREE_VIEW(view),
                              gtk_tree_view_column_new_with_attributes(
                                  "", gtk_cell_renderer_text_new(), "text", LabelColumn, nullptr));
  SelectOneRowAtATime(GTK_TREE_VIEW(view));
  return view;
}

GtkTreeStore* StoreOf(gpointer tree) {
  return GTK_TREE_STORE(gtk_tree_view_get_model(GTK_TREE_VIEW(tree)));
}

Handles& HandlesOf(gpointer tree) {
  return *static_cast<Handles*>(g_object_get_data(G_OBJECT(tree), HandlesKey));
}

// The store's row that a handle or a subtree's root names.
void RowOf(GtkTreeStore* store, GtkTreePath* path, GtkTreeIter* row) {
  gtk_tree_model_get_iter(GTK_TREE_MODEL(store), row, path);
  gtk_tree_path_free(path);
}

}  // namespace

namespace toolkit {

gpointer NewTree(GtkWidget* scroller) {
  GtkTreeStore* store =
      gtk_tree_store_new(ColumnCount, G_TYPE_STRING, G_TYPE_POINTER, G_TYPE_POINTER);
  GtkWidget* view = NewTreeView(store);
  g_object_unref(store);
  g_object_set_data_full(G_OBJECT(view), HandlesKey, new Handles,
                         [](gpointer h) { delete static_cast<Handles*>(h); });
  compat::SetChild(scroller, view);
  gtk_widget_show(view);
  return view;
}

gpointer AppendTreeItem(gpointer tree, gpointer subtree, const char* label) {
  GtkTreeStore* store = StoreOf(tree);
  GtkTreeIter parent, item;
  if (subtree) {
    GtkTreePath* root = nullptr;
    g_object_get(subtree, "virtual-root", &root, nullptr);
    RowOf(store, root, &parent);
  }
  gtk_tree_store_append(store, &item, subtree ? &parent : nullptr);
  gtk_tree_store_set(store, &item, LabelColumn, label, -1);
  return HandleOf(store, &item, HandlesOf(tree));
}

gpointer NewSubtree(gpointer tree, gpointer item) {
  GtkTreeStore* store = StoreOf(tree);
  GtkTreePath* path = gtk_tree_row_reference_get_path(static_cast<GtkTreeRowReference*>(item));
  GtkTreeModel* subtree = gtk_tree_model_filter_new(GTK_TREE_MODEL(store), path);
  GtkTreeIter row;
  RowOf(store, path, &row);
  HandlesOf(tree).subtrees.push_back(subtree);
  gtk_tree_store_set(store, &row, SubtreeAddressColumn, subtree, -1);
  return subtree;
}

void WatchTreeSelection(gpointer tree) {
  ConnectEvent(gtk_tree_view_get_selection(GTK_TREE_VIEW(tree)), "changed",
               G_CALLBACK(OnSelectionChanged), nullptr);
}

GtkWidget* TreeOf(GtkWidget* scroller) { return compat::ChildOf(scroller); }

}  // namespace toolkit
