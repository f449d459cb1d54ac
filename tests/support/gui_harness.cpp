#include "tests/support/gui_harness.h"

#include "gui/core/internal.h"

int AddRawButton(int window) {
  int n = ClaimWidgetId(window, "test");
  GtkWidget* button = gtk_button_new_with_label("x");
  WidgetHandle[window][n] = button;
  gtk_fixed_put(GTK_FIXED(WindowFixed[window]), button, 0, 0);
  ConnectSignal(button, "clicked", G_CALLBACK(OnClick));
  WidgetKind[window][n] = "BUTTON";
  return n;
}

std::pair<int, int> PositionOnFixed(int window, GtkWidget* child) {
  int x = -1, y = -1;
  gtk_container_child_get(GTK_CONTAINER(WindowFixed[window]), child, "x", &x, "y", &y, nullptr);
  return {x, y};
}

std::pair<int, int> SizeRequestOf(GtkWidget* widget) {
  int width = 0, height = 0;
  gtk_widget_get_size_request(widget, &width, &height);
  return {width, height};
}
