// The tree demo on GTK 2: the old GtkTree, a widget for every tree and item.
#define GTK_ENABLE_BROKEN  // the old tree widgets' declarations
#include "gui/core/internal.h"
#include "gui/widgets/tree_demo_toolkit.h"

namespace toolkit {

gpointer NewTree(GtkWidget* scroller) {
  GtkWidget* tree = gtk_tree_new();
  gtk_scrolled_window_add_with_viewport(GTK_SCROLLED_WINDOW(scroller), tree);
  gtk_tree_set_selection_mode(GTK_TREE(tree), GTK_SELECTION_MULTIPLE);
  gtk_tree_set_view_mode(GTK_TREE(tree), GTK_TREE_VIEW_LINE);
  gtk_widget_show(tree);
  return tree;
}

// A sub-item reports its selection, as its subtree does.
gpointer AppendTreeItem(gpointer tree, gpointer subtree, const char* label) {
  GtkWidget* item = gtk_tree_item_new_with_label(label);
  if (subtree)
    g_signal_connect_data(item, "select", G_CALLBACK(OnClick), nullptr, nullptr, GConnectFlags(0));
  gtk_tree_append(GTK_TREE(subtree ? subtree : tree), item);
  gtk_widget_show(item);
  return item;
}

gpointer NewSubtree(gpointer, gpointer item) {
  GtkWidget* subtree = gtk_tree_new();
  ConnectEvent(subtree, "select_child", G_CALLBACK(OnClick), nullptr);
  gtk_tree_set_selection_mode(GTK_TREE(subtree), GTK_SELECTION_SINGLE);
  gtk_tree_set_view_mode(GTK_TREE(subtree), GTK_TREE_VIEW_LINE);
  gtk_tree_item_set_subtree(GTK_TREE_ITEM(item), subtree);
  return subtree;
}

// Each sub-item and subtree reports its own selection.
void WatchTreeSelection(gpointer) {}

bool TreeIsOneList(GtkWidget*) { return false; }

}  // namespace toolkit
