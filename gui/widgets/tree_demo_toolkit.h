// What the tree demo (tree_demo.cpp) needs of the toolkit, one source per
// toolkit: gtk2/tree_demo.cpp (GtkTree and GtkTreeItem), gtk3/tree_demo.cpp
// (one GtkTreeView over a GtkTreeStore).  The demo walks its sample and
// traces the addresses these calls give: the toolkit's own objects for each
// tree and item, which stand for the tree and the item as long as it lives.
#pragma once

#include <gtk/gtk.h>

namespace toolkit {

// The root tree, shown inside the scroller.
gpointer NewTree(GtkWidget* scroller);
// Appends an item labelled label to the root tree (subtree null) or to a
// subtree of it, shown.
gpointer AppendTreeItem(gpointer tree, gpointer subtree, const char* label);
// Gives an item of the root tree the subtree that its items go into.
gpointer NewSubtree(gpointer tree, gpointer item);
// Once the tree is whole: selecting a sub-item raises two CLICKs that name
// nothing (window and widget 0), as GTK 2's sub-item and its subtree each
// report it.
void WatchTreeSelection(gpointer tree);
// The widget inside the scroller whose accessible object is the tree, which
// the layout names as it names a grid list (GTK 2: the root GtkTree, whose
// accessible objects the toolkit part makes itself; GTK 3: the tree view).
GtkWidget* TreeOf(GtkWidget* scroller);

}  // namespace toolkit
