// Combo boxes on GTK 3: a GtkComboBoxText with an entry, a text field with a
// drop-down list of texts.  The item lists are converted to UTF-8 in place
// (a UTF-8 program's are left alone), and the field's text is exchanged
// unconverted, so both stay in GTK's own form.  Enter in the field is a
// CLICK of the combo box.
#include "gui/core/internal.h"
#include "gui/core/kinds.h"

namespace {

extern const KindBehaviour ComboKind;  // the kind's row, at the end

GtkEntry* EntryOf(GtkWidget* combo) { return GTK_ENTRY(gtk_bin_get_child(GTK_BIN(combo))); }

// Converts the caller's items in place and hands them to the drop-down list,
// which copies them, in place of the list it had.  A UTF-8 program's items
// are left as they are: GTK gets copies, repaired where they hold bytes that
// are no UTF-8.  The field keeps its text.
void SetListTexts(GtkWidget* combo, std::vector<std::string>& items) {
  std::string field = gtk_entry_get_text(EntryOf(combo));
  gtk_combo_box_text_remove_all(GTK_COMBO_BOX_TEXT(combo));
  bool utf8 = ProgramEncoding() == Encoding::Utf8;
  for (std::string& item : items) {
    std::string converted = CaptionForGtk(item);
    gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(combo), converted.c_str());
    if (!utf8) item = std::move(converted);
  }
  gtk_entry_set_text(EntryOf(combo), field.c_str());
}

// Enter in the field is a CLICK of the combo box, with EventValue "0": the
// field's signal has no value, and the field GTK hands on second is none.
gint OnComboEnter(gpointer source, gpointer) { return OnClick(source, nullptr); }

GtkWidget* ComboOf(int window, int widget, const char* operation) {
  return WidgetOfKind(window, widget, ComboKind, operation);
}

}  // namespace

// A new combo box's field shows the first item, as GTK 2's combo does.
int AddComboBox(int window, int x, int y, int width, int height, std::vector<std::string>& items) {
  int n = ClaimWidgetId(window, "AddComboBox");
  if (n == 0) return 0;
  GtkWidget* combo = gtk_combo_box_text_new_with_entry();
  RegisterWidget(window, n, combo, &ComboKind);
  SetListTexts(combo, items);
  if (!items.empty()) gtk_combo_box_set_active(GTK_COMBO_BOX(combo), 0);
  PlaceWidget(window, combo, x, y, width, height);
  compat::FitEntryToWidth(GTK_WIDGET(EntryOf(combo)), ClampedSize(width));
  ConnectEvent(EntryOf(combo), "activate", G_CALLBACK(OnComboEnter), WidgetSource(window, n));
  gtk_widget_show(GTK_WIDGET(EntryOf(combo)));
  return n;
}

int SetComboItems(int window, int widget, std::vector<std::string>& items) {
  if (GtkWidget* combo = ComboOf(window, widget, "SetComboItems")) SetListTexts(combo, items);
  return 0;
}

int ClearComboBox(int window, int widget) {
  GtkWidget* combo = ComboOf(window, widget, "ClearComboBox");
  if (!combo) return 0;
  gtk_combo_box_text_remove_all(GTK_COMBO_BOX_TEXT(combo));
  gtk_entry_set_text(EntryOf(combo), "");
  return 0;
}

// ---- The kind's row ---------------------------------------------------------

namespace {

// The field's text as GTK holds it, in UTF-8.
std::string ComboValue(int, int, GtkWidget* combo) { return gtk_entry_get_text(EntryOf(combo)); }

// A value that is no UTF-8 (a lone E4 for ä) would make GTK read past its
// end; it can only be ISO-8859-15 and is converted as such.
void SetComboValue(int, int, GtkWidget* combo, const std::string& value) {
  bool utf8 = g_utf8_validate(value.c_str(), -1, nullptr);
  gtk_entry_set_text(EntryOf(combo), utf8 ? value.c_str() : ValueForGtk(value).c_str());
}

const KindBehaviour ComboKind = {KindCombo, ComboValue, SetComboValue, RefreshEventValue, nullptr};

}  // namespace
