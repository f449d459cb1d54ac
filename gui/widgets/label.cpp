// LABEL: fixed text, right-aligned at the top of its box until
// SetLabelAlignment moves it; raises no events.
#include "gui/core/internal.h"
#include "gui/core/kinds.h"

namespace {
extern const KindBehaviour LabelKind;  // the kind's row, at the end
}

// A label above WidgetId 100 keeps no attribute record.
int AddLabel(int window, int x, int y, int width, int height, const std::string& text) {
  std::string converted = CaptionForGtk(text);
  int n = ClaimWidgetId(window, "AddLabel");
  if (n == 0) return 0;
  GtkWidget* label = gtk_label_new(converted.c_str());
  RegisterWidget(window, n, label, &LabelKind);
  compat::SetTextAlignment(label, 1.0f, 0.0f);
  PlaceWidget(window, label, x, y, width, height);
  if (WidgetPropsRecord* props = PropsOf(window, n)) {
    props->Text = converted;
    props->XAlign = 1.0;
  }
  return n;
}

namespace {

// 0.0, 0.5 or 1.0 for the three position words of one direction; any other
// text, compared whole, is 0.0.
float PositionValue(const std::string& word, const char* start, const char* end) {
  if (word == start) return 0.0f;
  if (word == AlignMiddle) return 0.5f;
  if (word == end) return 1.0f;
  return 0.0f;
}

}  // namespace

// Only a LABEL moves; XAlign keeps the value of its creation.
int SetLabelAlignment(int window, int widget, const std::string& horizontal,
                      const std::string& vertical) {
  float x = PositionValue(horizontal, AlignLeft, AlignRight);
  float y = PositionValue(vertical, AlignTop, AlignBottom);
  if (GtkWidget* label = WidgetOfKind(window, widget, LabelKind))
    compat::SetTextAlignment(label, x, y);
  return 0;
}

// ---- The kind's row ---------------------------------------------------------

namespace {

void SetLabelValue(int, int, GtkWidget* label, const std::string& value) {
  std::string converted;
  // The kind proves the type: no checked cast on the clock's and counter's path.
  gtk_label_set_text(reinterpret_cast<GtkLabel*>(label), ValueForGtk(value, converted));
}

// The vertical alignment goes back to the top.
void ApplyLabelProps(GtkWidget* label, const WidgetPropsRecord& props) {
  compat::SetTextAlignment(label, float(props.XAlign), 0.0f);
}

const KindBehaviour LabelKind = {KindLabel, nullptr, SetLabelValue, nullptr, ApplyLabelProps};

}  // namespace
