// Reading and writing a widget's value as text.  The widget's kind does it,
// in its own source, through the row it registered (gui/core/kinds.h).
//
// Texts of captions, text fields and text blocks cross to GTK with the full
// ISO-8859-15 <-> UTF-8 conversion; a combo box's texts pass unconverted, in
// GTK's own UTF-8.  Option menus and check boxes take whole numbers and give
// back decimal texts.  A grid list reads the row of the event being
// dispatched.  Numbers never given out are refused; kinds without a value
// read as "" and refuse a value.
#include "gui/core/held_texts.h"
#include "gui/core/internal.h"
#include "gui/core/kinds.h"

std::string GetWidgetValue(int window, int widget) {
  GtkWidget* handle = RegisteredWidget(window, widget, "GetWidgetValue");
  if (!handle) return "";
  LandHeldText(window, widget);  // also where the kind reads nothing back: gui.h
  const KindBehaviour* kind = BehaviourOf(window, widget);
  if (!kind || !kind->value.get) return "";
  return kind->value.get(window, widget, handle);
}

int SetWidgetValue(int window, int widget, const std::string& value) {
  GtkWidget* handle = RegisteredWidget(window, widget, "SetWidgetValue");
  if (!handle) return 0;
  const KindBehaviour* kind = BehaviourOf(window, widget);
  if (kind && kind->value.set)
    kind->value.set(window, widget, handle, value);
  else
    ReportRefusal("SetWidgetValue", WidgetIs(window, widget) + ", which takes no value");
  return 0;
}
