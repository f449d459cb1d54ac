// Where a widget sits on its window and how large it asks to be, clamped to
// what GTK and X accept.
#include "gui/core/internal.h"

#include <algorithm>

int ClampedSize(int size) { return size < 0 ? -1 : std::min(size, MaxCoordinate); }

int ClampedPosition(int position) {
  return std::clamp(position, -MaxCoordinate - 1, MaxCoordinate);
}

void RequestSize(GtkWidget* widget, int width, int height) {
  compat::SetSizeRequest(widget, ClampedSize(width), ClampedSize(height));
}

void PutOnWindow(int window, GtkWidget* widget, int x, int y) {
  gtk_fixed_put(GTK_FIXED(WindowFixed[window]), widget, ClampedPosition(x), ClampedPosition(y));
}

void PlaceWidget(int window, GtkWidget* widget, int x, int y, int width, int height) {
  RequestSize(widget, width, height);
  PutOnWindow(window, widget, x, y);
}
