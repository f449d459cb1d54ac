// Handing a widget's WidgetProps record back to GTK.  (SetTooltip, the other
// attribute, is tooltip.cpp: it is made of GTK 2's GtkTooltips.)
#include "gui/core/internal.h"
#include "gui/core/kinds.h"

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
