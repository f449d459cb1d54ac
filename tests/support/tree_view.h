// What the seams of GTK 3 and GTK 4 (gtk3/toolkit.cpp, gtk4/toolkit.cpp)
// share of their tree views and combo box: tree_view.cpp defines those of
// toolkit.h's calls, and this for their snapshots.
#pragma once

#include <gtk/gtk.h>

#include <ostream>

// Writes what a tree view or combo box holds (rows, cells, the selection,
// the list) to description, as DescribeToolkitParts does.
void DescribeTreeViews(GtkWidget* widget, std::ostream& description);
