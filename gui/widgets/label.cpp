// LABEL: fixed text, right-aligned at the top of its box; raises no events.
#include "gui/core/internal.h"

// A label above WidgetId 100 keeps no attribute record.
int AddLabel(int window, int x, int y, int width, int height, const std::string& text) {
  std::string converted = TextForGtk(text);
  int n = ClaimWidgetId(window, "AddLabel");
  if (n == 0) return 0;
  GtkWidget* label = gtk_label_new(converted.c_str());
  WidgetHandle[window][n] = label;
  gtk_misc_set_alignment(GTK_MISC(label), 1.0, 0.0);
  PlaceWidget(window, label, x, y, width, height);
  WidgetKind[window][n] = "LABEL";
  if (WidgetPropsRecord* props = PropsOf(window, n)) {
    props->Text = converted;
    props->XAlign = 1.0;
  }
  return n;
}
