// TEXT: a single-line entry that reports Enter and its focus changes; the
// dispatch keeps its Text current.
#include "gui/core/internal.h"
#include "gui/core/kinds.h"

namespace {
extern const KindBehaviour TextFieldKind;  // the kind's row, at the end
}

// A field above WidgetId 100 keeps no attribute record: it works like any
// other, but ApplyWidgetProps has nothing to hand back to it.
int AddTextField(int window, int x, int y, int width, int height, int maxLength,
                 const std::string& text) {
  int n = ClaimWidgetId(window, "AddTextField");
  if (n == 0) return 0;
  GtkWidget* entry = compat::NewEntry(maxLength);
  RegisterWidget(window, n, entry, &TextFieldKind);
  std::string converted = CaptionForGtk(text);
  compat::SetEntryText(GTK_ENTRY(entry), converted.c_str());
  compat::SetEntryEditable(entry, true);
  PlaceWidget(window, entry, x, y, width, height);
  compat::FitEntryToWidth(entry, ClampedSize(width));
  const EventSource* itself = WidgetSource(window, n);
  ConnectEvent(entry, "activate", G_CALLBACK(OnKeyEnter), itself);
  ConnectEvent(entry, "focus_in_event", G_CALLBACK(OnGotFocus), itself);
  ConnectEvent(entry, "focus_out_event", G_CALLBACK(OnLostFocus), itself);
  if (WidgetPropsRecord* props = PropsOf(window, n)) {
    props->Text = converted;
    props->Editable = 1;
  }
  return n;
}

// ---- The kind's row ---------------------------------------------------------

namespace {

// The text in ISO-8859-15; "" when it holds a character that ISO-8859-15 lacks.
std::string TextFieldValue(int, int, GtkWidget* entry) {
  return ValueFromGtk(compat::EntryText(GTK_ENTRY(entry)));
}

void SetTextFieldValue(int, int, GtkWidget* entry, const std::string& value) {
  std::string converted;
  compat::SetEntryText(GTK_ENTRY(entry), ValueForGtk(value, converted));
}

// Text keeps GTK's UTF-8, as the field holds it.
void RefreshTextField(GtkWidget* entry, WidgetPropsRecord* props, gpointer) {
  if (entry && props) props->Text = compat::EntryText(GTK_ENTRY(entry));
}

void ApplyTextFieldProps(GtkWidget* entry, const WidgetPropsRecord& props) {
  compat::SetEntryEditable(entry, props.Editable);
}

// Shows no caption: the layout names it.
const KindBehaviour TextFieldKind = {
    KindText,
    {TextFieldValue, SetTextFieldValue, RefreshTextField, ApplyTextFieldProps},
    {},
    {Naming::ByLayout}};

}  // namespace
