// LABEL: fixed text, right-aligned at the top of its box until
// SetLabelAlignment moves it; raises no events.
#include "gui/core/held_texts.h"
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

// The three position words of one direction.
struct Direction {
  const char* name;
  const char *start, *end;
};
constexpr Direction Horizontal = {"horizontal", AlignLeft, AlignRight};
constexpr Direction Vertical = {"vertical", AlignTop, AlignBottom};

// 0.0, 0.5 or 1.0 for the direction's three words; any other text, compared
// whole, is 0.0, and what it is is added to the reasons of a refusal.
float PositionValue(const std::string& word, const Direction& direction, std::string& unknown) {
  if (word == direction.start) return 0.0f;
  if (word == AlignMiddle) return 0.5f;
  if (word == direction.end) return 1.0f;
  unknown += std::string(unknown.empty() ? "" : "; ") + InQuotes(word) + " is no " +
             direction.name + " position (" + direction.start + ", " + AlignMiddle + " or " +
             direction.end + "): " + direction.start;
  return 0.0f;
}

}  // namespace

// Only a LABEL moves; XAlign keeps the value of its creation.  Unknown words
// still place it, as the start of their direction, and are reported.
int SetLabelAlignment(int window, int widget, const std::string& horizontal,
                      const std::string& vertical) {
  GtkWidget* label = WidgetOfKind(window, widget, LabelKind, "SetLabelAlignment");
  if (!label) return 0;
  std::string unknown;
  float x = PositionValue(horizontal, Horizontal, unknown);
  float y = PositionValue(vertical, Vertical, unknown);
  if (!unknown.empty()) ReportRefusal("SetLabelAlignment", unknown);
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

std::string LabelCaption(GtkWidget* label) { return gtk_label_get_text(GTK_LABEL(label)); }

// A label names the widget beside or below it.  Its texts land once per
// dispatch.
const KindBehaviour LabelKind = {KindLabel,
                                 {nullptr, LandsOncePerDispatch<SetLabelValue>, nullptr,
                                  ApplyLabelProps},
                                 {LabelCaption},
                                 {Naming::Label}};

}  // namespace
