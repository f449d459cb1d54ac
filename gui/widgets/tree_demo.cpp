// A fixed sample tree on GTK's old tree widgets: five items, each with a
// subtree of the same five labels, with a trace of every tree and item made.
//
// The sample is the tree example of the old GTK tutorial: its placeholder
// labels "Foo" to "Maurice" and its three g_print traces, which give the
// address of every tree and item so that a reader of the output can tell
// which widget is which.  The formats hold the tutorial's "\n" as two
// characters, a backslash and an n, so the 31 traces of one call form a
// single line without a break.  Callers may read these traces on standard
// output, so they stay exactly as they are.
#define GTK_ENABLE_BROKEN  // the old tree widgets' declarations
#include "gui/core/internal.h"
#include "gui/core/kinds.h"

namespace {

// Placeholder names, the same on both levels and in this order.
const char* const TreeLabels[] = {"Foo", "Bar", "Baz", "Quux", "Maurice"};

// Gives item a subtree of the five labels; selecting in it raises a CLICK
// that names nothing (window and widget 0).
void AddSubtree(GtkWidget* item, const char* label) {
  GtkWidget* subtree = gtk_tree_new();
  ConnectEvent(subtree, "select_child", G_CALLBACK(OnClick), nullptr);
  g_print("-> item %s->%p, subtree %p\\n", label, static_cast<void*>(item),
          static_cast<void*>(subtree));
  gtk_tree_set_selection_mode(GTK_TREE(subtree), GTK_SELECTION_SINGLE);
  gtk_tree_set_view_mode(GTK_TREE(subtree), GTK_TREE_VIEW_LINE);
  gtk_tree_item_set_subtree(GTK_TREE_ITEM(item), subtree);
  for (const char* subLabel : TreeLabels) {
    GtkWidget* subItem = gtk_tree_item_new_with_label(subLabel);
    g_signal_connect_data(subItem, "select", G_CALLBACK(OnClick), nullptr, nullptr,
                          GConnectFlags(0));
    g_print("-> -> item %s->%p\\n", subLabel, static_cast<void*>(subItem));
    gtk_tree_append(GTK_TREE(subtree), subItem);
    gtk_widget_show(subItem);
  }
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

  GtkWidget* tree = gtk_tree_new();
  g_print("root tree is %p\\n", static_cast<void*>(tree));
  gtk_scrolled_window_add_with_viewport(GTK_SCROLLED_WINDOW(scroller), tree);
  gtk_tree_set_selection_mode(GTK_TREE(tree), GTK_SELECTION_MULTIPLE);
  gtk_tree_set_view_mode(GTK_TREE(tree), GTK_TREE_VIEW_LINE);
  gtk_widget_show(tree);
  for (const char* label : TreeLabels) {
    GtkWidget* item = gtk_tree_item_new_with_label(label);
    gtk_tree_append(GTK_TREE(tree), item);
    gtk_widget_show(item);
    AddSubtree(item, label);
  }
  return n;
}
