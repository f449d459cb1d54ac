// The combo box on GTK 2: GtkCombo, whose list is a GtkList of items.
#include "gui/widgets/combo_box_toolkit.h"

namespace toolkit {

GtkWidget* NewComboBox() {
  GtkWidget* combo = gtk_combo_new();
  gtk_combo_set_use_arrows_always(GTK_COMBO(combo), TRUE);
  return combo;
}

GtkEntry* ComboField(GtkWidget* combo) { return GTK_ENTRY(GTK_COMBO(combo)->entry); }

// GTK copies the texts; its list selects its first item, which writes that
// item into the field.
void SetComboList(GtkWidget* combo, const std::vector<std::string>& texts) {
  GList* strings = nullptr;
  for (const std::string& text : texts)
    strings = g_list_append(strings, const_cast<char*>(text.c_str()));
  gtk_combo_set_popdown_strings(GTK_COMBO(combo), strings);
  g_list_free(strings);
}

}  // namespace toolkit
