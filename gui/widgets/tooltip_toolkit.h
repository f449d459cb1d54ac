// What SetTooltip (tooltip.cpp) needs of the toolkit, one source per
// toolkit: gtk2/tooltip.cpp (one GtkTooltips group), gtk3/tooltip.cpp (the
// widget's own tooltip).
#pragma once

#include <gtk/gtk.h>

namespace toolkit {

// Gives the widget the tooltip text (UTF-8); null removes its tooltip.
void SetTooltipText(GtkWidget* widget, const char* text);

}  // namespace toolkit
