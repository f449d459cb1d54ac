// Tooltips on GTK 3, which has no GtkTooltips: each widget holds its own.
#include "gui/widgets/tooltip_toolkit.h"

void toolkit::SetTooltipText(GtkWidget* widget, const char* text) {
  gtk_widget_set_tooltip_text(widget, text);
}
