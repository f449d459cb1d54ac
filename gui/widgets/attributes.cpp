// Attributes of a widget after its creation: tooltips, and handing a
// widget's WidgetProps record back to GTK.
#include "gui/core/internal.h"
#include "gui/core/kinds.h"

namespace {

// One tooltips group holds every tooltip of the layer: GTK takes any number
// of widgets per group, and a group per call would be lost on every call.
// Sunk and kept by this reference, it lives for the rest of the run.
GtkTooltips* TheTooltips() {
  static GtkTooltips* const group = GTK_TOOLTIPS(g_object_ref_sink(gtk_tooltips_new()));
  return group;
}

}  // namespace

// An empty text (also one that starts with NUL) passes a null tip text,
// which removes the widget's tooltip.
int SetTooltip(int window, int widget, const std::string& text) {
  GtkWidget* target = RegisteredWidget(window, widget);
  if (!target) return 0;
  std::string converted = CaptionForGtk(text);
  gtk_tooltips_set_tip(TheTooltips(), target, converted.c_str()[0] ? converted.c_str() : nullptr,
                       nullptr);
  return 0;
}

// The kind decides what goes back (a text field's Editable, a label's XAlign,
// a check box's CheckState), as the record holds it now.  Widgets without a
// record (above WidgetId 100) and kinds with nothing to hand back are left
// alone.
int ApplyWidgetProps(int window, int widget) {
  GtkWidget* target = RegisteredWidget(window, widget);
  const WidgetPropsRecord* props = PropsOf(window, widget);
  const KindBehaviour* kind = BehaviourOf(window, widget);
  if (target && props && kind && kind->applyProps) kind->applyProps(target, *props);
  return 0;
}
