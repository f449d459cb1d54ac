// SetTooltip: a widget's tooltip, as the toolkit holds it
// (tooltip_toolkit.h).
#include "gui/core/internal.h"
#include "gui/widgets/tooltip_toolkit.h"

// An empty text (also one that starts with NUL) removes the widget's tooltip.
int SetTooltip(int window, int widget, const std::string& text) {
  GtkWidget* target = RegisteredWidget(window, widget, "SetTooltip");
  if (!target) return 0;
  std::string converted = CaptionForGtk(text);
  toolkit::SetTooltipText(target, converted.c_str()[0] ? converted.c_str() : nullptr);
  return 0;
}
