// COMBO: a text field with a drop-down list of texts, made of the toolkit's
// combo box (combo_box_toolkit.h).  The item lists are converted to UTF-8 in
// place (a UTF-8 program's are left alone), and the field's text is
// exchanged unconverted, so both stay in GTK's own form.  Enter in the field
// is a CLICK of the combo box.
#include "gui/core/internal.h"
#include "gui/core/kinds.h"
#include "gui/widgets/combo_box_toolkit.h"

namespace {

extern const KindBehaviour ComboKind;  // the kind's row, at the end

// The caller's items converted for GTK, in place; a UTF-8 program's items
// are left as they are, and GTK gets copies, repaired where they hold bytes
// that are no UTF-8.
void SetList(GtkWidget* combo, std::vector<std::string>& items) {
  bool utf8 = ProgramEncoding() == Encoding::Utf8;
  std::vector<std::string> copies = utf8 ? items : std::vector<std::string>();
  std::vector<std::string>& texts = utf8 ? copies : items;
  for (std::string& text : texts) text = CaptionForGtk(text);
  toolkit::SetComboList(combo, texts);
}

// Enter in the field is a CLICK of the combo box, with EventValue "0": the
// field's signal has no value, and the field GTK hands on second is none.
gint OnComboEnter(gpointer source, gpointer) { return OnClick(source, nullptr); }

GtkWidget* ComboOf(int window, int widget, const char* operation) {
  return WidgetOfKind(window, widget, ComboKind, operation);
}

}  // namespace

// A new combo box's field shows the first item.
int AddComboBox(int window, int x, int y, int width, int height, std::vector<std::string>& items) {
  int n = ClaimWidgetId(window, "AddComboBox");
  if (n == 0) return 0;
  GtkWidget* combo = toolkit::NewComboBox();
  RegisterWidget(window, n, combo, &ComboKind);
  SetList(combo, items);
  PlaceWidget(window, combo, x, y, width, height);
  GtkWidget* field = GTK_WIDGET(toolkit::ComboField(combo));
  compat::FitEntryToWidth(field, ClampedSize(width));
  ConnectEvent(field, "activate", G_CALLBACK(OnComboEnter), WidgetSource(window, n));
  gtk_widget_show(field);
  return n;
}

// The field keeps its text.
int SetComboItems(int window, int widget, std::vector<std::string>& items) {
  GtkWidget* combo = ComboOf(window, widget, "SetComboItems");
  if (!combo) return 0;
  GtkEntry* field = toolkit::ComboField(combo);
  std::string text = compat::EntryText(field);
  SetList(combo, items);
  compat::SetEntryText(field, text.c_str());
  return 0;
}

int ClearComboBox(int window, int widget) {
  GtkWidget* combo = ComboOf(window, widget, "ClearComboBox");
  if (!combo) return 0;
  toolkit::SetComboList(combo, {});
  compat::SetEntryText(toolkit::ComboField(combo), "");
  return 0;
}

// Lists the operations may not convert in place (a braced list, a temporary,
// a const list) are converted in a copy.
int AddComboBox(int window, int x, int y, int width, int height,
                const std::vector<std::string>& items) {
  std::vector<std::string> copy = items;
  return AddComboBox(window, x, y, width, height, copy);
}

int SetComboItems(int window, int widget, const std::vector<std::string>& items) {
  std::vector<std::string> copy = items;
  return SetComboItems(window, widget, copy);
}

// ---- The kind's row ---------------------------------------------------------

namespace {

// The field's text as GTK holds it, in UTF-8.
std::string ComboValue(int, int, GtkWidget* combo) {
  return compat::EntryText(toolkit::ComboField(combo));
}

// A value that is no UTF-8 (a lone E4 for ä) would make GTK read past its
// end; it can only be ISO-8859-15 and is converted as such.
void SetComboValue(int, int, GtkWidget* combo, const std::string& value) {
  bool utf8 = g_utf8_validate(value.c_str(), -1, nullptr);
  compat::SetEntryText(toolkit::ComboField(combo),
                       utf8 ? value.c_str() : ValueForGtk(value).c_str());
}

// Shows no caption: the layout names it.
const KindBehaviour ComboKind = {
    KindCombo, {ComboValue, SetComboValue, RefreshEventValue, nullptr}, {}, {Naming::ByLayout}};

}  // namespace
