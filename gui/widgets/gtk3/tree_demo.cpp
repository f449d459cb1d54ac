// The fixed sample tree on GTK 3, which has no GtkTree: a GtkTreeView over a
// GtkTreeStore of five items, each with a subtree of the same five labels,
// with a trace of every tree and item made.
//
// The sample is the tree example of the old GTK tutorial: its placeholder
// labels "Foo" to "Maurice" and its three g_print traces, which give the
// address of every tree and item so that a reader of the output can tell
// which is which.  The formats hold the tutorial's "\n" as two characters, a
// backslash and an n, so the 31 traces of one call form a single line
// without a break.  Callers may read these traces on standard output, so
// they stay exactly as they are.
//
// GTK 3's tree has no widget per item.  The trace names the tree view as the
// root tree, a GtkTreeRowReference for each item and sub-item (the row's
// lasting handle), and for each subtree a GtkTreeModelFilter whose root is
// its item: the subtree as a model of its own.  The store keeps each row's
// traced address beside its label, and the tree view keeps the handles.
#include "gui/core/internal.h"
#include "gui/core/kinds.h"
#include "gui/widgets/gtk3/selection.h"

namespace {

// Placeholder names, the same on both levels and in this order.
const char* const TreeLabels[] = {"Foo", "Bar", "Baz", "Quux", "Maurice"};

// The store's columns: the label, the address the trace gives for the row,
// and for an item the address of its subtree.
enum Column { LabelColumn, RowAddressColumn, SubtreeAddressColumn, ColumnCount };

// The handles the trace names, freed with the tree view.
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

GtkTreeModel* SubtreeOf(GtkTreeStore* store, GtkTreeIter* item, Handles& handles) {
  GtkTreePath* path = gtk_tree_model_get_path(GTK_TREE_MODEL(store), item);
  GtkTreeModel* subtree = gtk_tree_model_filter_new(GTK_TREE_MODEL(store), path);
  gtk_tree_path_free(path);
  handles.subtrees.push_back(subtree);
  gtk_tree_store_set(store, item, SubtreeAddressColumn, subtree, -1);
  return subtree;
}

// Gives item a subtree of the five labels.
void AddSubtree(GtkTreeStore* store, GtkTreeIter* item, const char* label, Handles& handles) {
  GtkTreeRowReference* itemHandle = HandleOf(store, item, handles);
  GtkTreeModel* subtree = SubtreeOf(store, item, handles);
  g_print("-> item %s->%p, subtree %p\\n", label, static_cast<void*>(itemHandle),
          static_cast<void*>(subtree));
  for (const char* subLabel : TreeLabels) {
    GtkTreeIter subItem;
    gtk_tree_store_append(store, &subItem, item);
    gtk_tree_store_set(store, &subItem, LabelColumn, subLabel, -1);
    g_print("-> -> item %s->%p\\n", subLabel,
            static_cast<void*>(HandleOf(store, &subItem, handles)));
  }
}

// Selecting a sub-item raises two CLICKs that name nothing (window and
// widget 0), as GTK 2's sub-item and its subtree each report it; an item of
// the first level reports nothing.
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

}  // namespace

// Registers the scrolled window without a kind and returns its WidgetId.
int AddTreeDemo(int window, int x, int y) {
  int n = ClaimWidgetId(window, "AddTreeDemo");
  if (n == 0) return 0;
  GtkWidget* scroller = gtk_scrolled_window_new(nullptr, nullptr);
  RegisterWidget(window, n, scroller, nullptr);
  gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scroller), GTK_POLICY_AUTOMATIC,
                                 GTK_POLICY_AUTOMATIC);
  gtk_widget_set_size_request(scroller, 150, 200);
  PutOnWindow(window, scroller, x, y);
  gtk_widget_show(scroller);

  GtkTreeStore* store =
      gtk_tree_store_new(ColumnCount, G_TYPE_STRING, G_TYPE_POINTER, G_TYPE_POINTER);
  GtkWidget* view = NewTreeView(store);
  g_object_unref(store);
  auto* handles = new Handles;
  g_object_set_data_full(G_OBJECT(view), "fenster-tree-handles", handles,
                         [](gpointer h) { delete static_cast<Handles*>(h); });
  g_print("root tree is %p\\n", static_cast<void*>(view));
  gtk_container_add(GTK_CONTAINER(scroller), view);
  gtk_widget_show(view);
  for (const char* label : TreeLabels) {
    GtkTreeIter item;
    gtk_tree_store_append(store, &item, nullptr);
    gtk_tree_store_set(store, &item, LabelColumn, label, -1);
    AddSubtree(store, &item, label, *handles);
  }
  ConnectEvent(gtk_tree_view_get_selection(GTK_TREE_VIEW(view)), "changed",
               G_CALLBACK(OnSelectionChanged), nullptr);
  return n;
}
