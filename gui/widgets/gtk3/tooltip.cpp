// Tooltips on GTK 3: each widget holds its own tooltip text.
#include "gui/core/internal.h"

// An empty text (also one that starts with NUL) removes the widget's tooltip.
int SetTooltip(int window, int widget, const std::string& text) {
  GtkWidget* target = RegisteredWidget(window, widget, "SetTooltip");
  if (!target) return 0;
  std::string converted = CaptionForGtk(text);
  gtk_widget_set_tooltip_text(target, converted.c_str()[0] ? converted.c_str() : nullptr);
  return 0;
}
