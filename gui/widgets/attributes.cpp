// Attributes of a widget after its creation: tooltips, the alignment of a
// label's text, and handing a widget's WidgetProps record back to GTK.
#include "gui/core/internal.h"

// Every call makes its own tooltips group.  An empty text (also one that
// starts with NUL) passes a null tip text, which removes the widget's tooltip.
int SetTooltip(int window, int widget, const std::string& text) {
  GtkWidget* target = RegisteredWidget(window, widget);
  if (!target) return 0;
  std::string converted = TextForGtk(text);
  GtkTooltips* group = gtk_tooltips_new();
  gtk_tooltips_set_tip(group, target, converted.c_str()[0] ? converted.c_str() : nullptr, nullptr);
  return 0;
}

namespace {

// 0.0, 0.5 or 1.0 for the three position words of one direction; any other
// text, compared whole, is 0.0.
float PositionValue(const std::string& word, const char* start, const char* end) {
  if (word == start) return 0.0f;
  if (word == "MITTE") return 0.5f;
  if (word == end) return 1.0f;
  return 0.0f;
}

}  // namespace

// Only a LABEL moves; XAlign keeps the value of its creation.
int SetLabelAlignment(int window, int widget, const std::string& horizontal,
                      const std::string& vertical) {
  float x = PositionValue(horizontal, "LINKS", "RECHTS");
  float y = PositionValue(vertical, "OBEN", "UNTEN");
  if (GtkWidget* label = WidgetOfKind(window, widget, "LABEL"))
    gtk_misc_set_alignment(GTK_MISC(label), x, y);
  return 0;
}

// Hands TEXT's Editable, LABEL's XAlign (with y 0.0) and CHECKBOX's
// CheckState to GTK as the record holds them now.  Widgets without a record
// (above WidgetId 100) and other kinds are left alone.
int ApplyWidgetProps(int window, int widget) {
  GtkWidget* target = RegisteredWidget(window, widget);
  const WidgetPropsRecord* props = PropsOf(window, widget);
  if (!target || !props) return 0;
  const std::string& kind = KindOf(window, widget);
  if (kind == "TEXT") {
    gtk_entry_set_editable(GTK_ENTRY(target), props->Editable);
  } else if (kind == "TEXTBLOCK") {
    // nothing to hand back
  } else if (kind == "LABEL") {
    gtk_misc_set_alignment(GTK_MISC(target), float(props->XAlign), 0.0f);
  } else if (kind == "CHECKBOX") {
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(target), props->CheckState);
  }
  return 0;
}
