// Steps shared by the creating operations of the widget sources.
#pragma once

#include "gui/core/internal.h"

// Size request and place on the window's fixed container, the last steps of
// every creating operation before its signals are connected.
inline void PlaceWidget(int window, GtkWidget* widget, int x, int y, int width, int height) {
  gtk_widget_set_usize(widget, width, height);
  gtk_fixed_put(GTK_FIXED(WindowFixed[window]), widget, x, y);
}
