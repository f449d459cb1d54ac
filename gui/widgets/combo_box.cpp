// Combo boxes: GTK's combo, a text field with a drop-down list of texts.
// The item lists are converted to UTF-8 in place (a UTF-8 program's are
// left alone), and the field's text is exchanged unconverted, so both stay
// in GTK's own form.  Enter in the field is a CLICK of the combo box.
#include "gui/core/internal.h"
#include "gui/core/kinds.h"

namespace {

extern const KindBehaviour ComboKind;  // the kind's row, at the end

// Converts the caller's items in place and hands them to the drop-down list,
// which copies them.  A UTF-8 program's items are left as they are: GTK gets
// copies, repaired where they hold bytes that are no UTF-8.
void SetPopdownStrings(GtkCombo* combo, std::vector<std::string>& items) {
  bool utf8 = ProgramEncoding() == Encoding::Utf8;
  std::vector<std::string> copies = utf8 ? items : std::vector<std::string>();
  GList* strings = nullptr;
  for (std::string& item : utf8 ? copies : items) {
    item = CaptionForGtk(item);
    strings = g_list_append(strings, &item[0]);
  }
  gtk_combo_set_popdown_strings(combo, strings);
  g_list_free(strings);
}

// Enter in the field is a CLICK of the combo box, with EventValue "0": the
// field's signal has no value, and the field GTK hands on second is none.
gint OnComboEnter(gpointer source, gpointer) { return OnClick(source, nullptr); }

GtkCombo* ComboOf(int window, int widget, const char* operation) {
  return GTK_COMBO(WidgetOfKind(window, widget, ComboKind, operation));
}

}  // namespace

int AddComboBox(int window, int x, int y, int width, int height, std::vector<std::string>& items) {
  int n = ClaimWidgetId(window, "AddComboBox");
  if (n == 0) return 0;
  GtkWidget* combo = gtk_combo_new();
  RegisterWidget(window, n, combo, &ComboKind);
  SetPopdownStrings(GTK_COMBO(combo), items);
  gtk_combo_set_use_arrows_always(GTK_COMBO(combo), TRUE);
  PlaceWidget(window, combo, x, y, width, height);
  ConnectEvent(GTK_COMBO(combo)->entry, "activate", G_CALLBACK(OnComboEnter),
               WidgetSource(window, n));
  return n;
}

// GTK writes the first new item into the field; the field keeps its text.
int SetComboItems(int window, int widget, std::vector<std::string>& items) {
  GtkCombo* combo = ComboOf(window, widget, "SetComboItems");
  if (!combo) return 0;
  std::string field = gtk_entry_get_text(GTK_ENTRY(combo->entry));
  SetPopdownStrings(combo, items);
  gtk_entry_set_text(GTK_ENTRY(combo->entry), field.c_str());
  return 0;
}

int ClearComboBox(int window, int widget) {
  GtkCombo* combo = ComboOf(window, widget, "ClearComboBox");
  if (!combo) return 0;
  gtk_list_clear_items(GTK_LIST(combo->list), 0, -1);
  gtk_entry_set_text(GTK_ENTRY(combo->entry), "");
  return 0;
}

// ---- The kind's row ---------------------------------------------------------

namespace {

GtkEntry* EntryOf(GtkWidget* combo) { return GTK_ENTRY(GTK_COMBO(combo)->entry); }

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
