// CHECKBOX: a check button with a caption; every change of its state is a
// CLICK, and the dispatch keeps CheckState current.
#include "gui/core/internal.h"
#include "gui/core/kinds.h"
#include "gui/widgets/captions.h"

namespace {

extern const KindBehaviour CheckBoxKind;  // the kind's row, at the end

// Ticked when the state text starts with "1" or reads as the number 1 or -1;
// a text that is no number is reported and leaves the box clear.
bool TickedAtStart(const std::string& state) {
  if (!state.empty() && state[0] == '1') return true;
  int number = ReadWholeNumber(state, "AddCheckBox");
  return number == 1 || number == -1;
}

}  // namespace

// A box above WidgetId 100 keeps no attribute record.
int AddCheckBox(int window, int x, int y, int width, int height, const std::string& state,
                const std::string& text) {
  std::string converted = CaptionForGtk(text);
  int n = ClaimWidgetId(window, "AddCheckBox");
  if (n == 0) return 0;
  bool ticked = TickedAtStart(state);
  GtkWidget* box = compat::NewCheckBox(converted.c_str());
  RegisterWidget(window, n, box, &CheckBoxKind);
  compat::SetChecked(box, ticked);
  PlaceWidget(window, box, x, y, width, height);
  // Connected only now, so the initial state raises no event.
  ConnectEvent(box, "toggled", G_CALLBACK(OnClick), WidgetSource(window, n));
  if (WidgetPropsRecord* props = PropsOf(window, n)) {
    props->Text = converted;
    props->CheckState = ticked ? 1 : 0;
  }
  return n;
}

// ---- The kind's row ---------------------------------------------------------

namespace {

// "1" ticked, "0" not.
std::string CheckBoxValue(int, int, GtkWidget* box) {
  return NumberToText(compat::IsChecked(box) ? 1 : 0);
}

// Any whole number but 0 ticks the box.  A change of state raises its CLICK
// before this returns (a dispatch nested in the caller's); the WidgetProps
// record is left to that dispatch.
void SetCheckBoxValue(int, int, GtkWidget* box, const std::string& value) {
  compat::SetChecked(box, ReadWholeNumber(value, "SetWidgetValue") != 0);
}

void RefreshCheckBox(GtkWidget* box, WidgetPropsRecord* props, gpointer) {
  if (box && props) props->CheckState = compat::IsChecked(box) ? 1 : 0;
}

void ApplyCheckBoxProps(GtkWidget* box, const WidgetPropsRecord& props) {
  compat::SetChecked(box, props.CheckState);
}

// A check box without a caption is named by the layout, as a field is.
const KindBehaviour CheckBoxKind = {
    KindCheckBox,
    {CheckBoxValue, SetCheckBoxValue, RefreshCheckBox, ApplyCheckBoxProps},
    {CaptionInside},
    {Naming::ByLayout, ShowsNoCaption}};

}  // namespace
