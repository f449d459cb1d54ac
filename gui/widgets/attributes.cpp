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
  GtkWidget* target = RegisteredWidget(window, widget, "SetTooltip");
  if (!target) return 0;
  std::string converted = CaptionForGtk(text);
  gtk_tooltips_set_tip(TheTooltips(), target, converted.c_str()[0] ? converted.c_str() : nullptr,
                       nullptr);
  return 0;
}

// The kind decides what goes back (a text field's Editable, a label's XAlign,
// a check box's CheckState), as the record holds it now.  Kinds with nothing
// to hand back and widgets without a record (above WidgetId 100) are refused.
int ApplyWidgetProps(int window, int widget) {
  const char* const operation = "ApplyWidgetProps";
  GtkWidget* target = RegisteredWidget(window, widget, operation);
  if (!target) return 0;
  const WidgetPropsRecord* props = PropsOf(window, widget);
  const KindBehaviour* kind = BehaviourOf(window, widget);
  if (!kind || !kind->applyProps)
    ReportRefusal(operation, WidgetIs(window, widget) + ", which has no attributes to apply");
  else if (!props)
    ReportRefusal(operation, WidgetIs(window, widget) + " without an attribute record (only " +
                                 "widgets 1.." + std::to_string(MaxPropsWidget) + " have one)");
  else
    kind->applyProps(target, *props);
  return 0;
}
