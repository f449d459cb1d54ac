// Handing a widget's WidgetProps record back to GTK.  (SetTooltip, the other
// attribute, is tooltip.cpp, over the toolkit's tooltips.)
#include "gui/core/internal.h"
#include "gui/core/kinds.h"

// The kind decides what goes back (a text field's Editable, a label's XAlign,
// a check box's CheckState), as the record holds it now.  Kinds with nothing
// to hand back and widgets without a record (above WidgetId 100) are refused.
int ApplyWidgetProps(int window, int widget) {
  const char* const operation = "ApplyWidgetProps";
  GtkWidget* target = RegisteredWidget(window, widget, operation);
  if (!target) return 0;
  const WidgetPropsRecord* props = PropsOf(window, widget);
  const KindBehaviour* kind = BehaviourOf(window, widget);
  if (!kind || !kind->value.applyProps)
    ReportRefusal(operation, WidgetIs(window, widget) + ", which has no attributes to apply");
  else if (!props)
    ReportRefusal(operation, WidgetIs(window, widget) + " without an attribute record (only " +
                                 "widgets 1.." + std::to_string(MaxPropsWidget) + " have one)");
  else
    kind->value.applyProps(target, *props);
  return 0;
}
