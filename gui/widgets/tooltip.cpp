// Tooltips on GTK 2: one GtkTooltips group holds every tooltip of the layer.
#include "gui/core/internal.h"

namespace {

// GTK takes any number of widgets per group, and a group per call would be
// lost on every call.  Sunk and kept by this reference, it lives for the
// rest of the run.
GtkTooltips* TheTooltips() {
  static GtkTooltips* const group = GTK_TOOLTIPS(g_object_ref_sink(gtk_tooltips_new()));
  return group;
}

}  // namespace

// An empty text (also one that starts with NUL) passes a null tip text,
// which removes the widget's tooltip.
int SetTooltip(int window, int widget, const std::string& text) {
  GtkWidget* target = RegisteredWidget(window, widget, "SetTooltip");
  if (!target) return 0;
  std::string converted = CaptionForGtk(text);
  gtk_tooltips_set_tip(TheTooltips(), target, converted.c_str()[0] ? converted.c_str() : nullptr,
                       nullptr);
  return 0;
}
