// Tooltips on GTK 2: one GtkTooltips group holds every tooltip of the layer.
#include "gui/widgets/tooltip_toolkit.h"

namespace {

// GTK takes any number of widgets per group, and a group per call would be
// lost on every call.  Sunk and kept by this reference, it lives for the
// rest of the run.
GtkTooltips* TheTooltips() {
  static GtkTooltips* const group = GTK_TOOLTIPS(g_object_ref_sink(gtk_tooltips_new()));
  return group;
}

}  // namespace

void toolkit::SetTooltipText(GtkWidget* widget, const char* text) {
  gtk_tooltips_set_tip(TheTooltips(), widget, text, nullptr);
}
