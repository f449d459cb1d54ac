// The combo box on GTK 3, which has no GtkCombo: a GtkComboBoxText with an
// entry, whose list drops down as a menu.
#include "gui/core/gtk_compat.h"
#include "gui/widgets/combo_box_toolkit.h"

namespace toolkit {

GtkWidget* NewComboBox() { return gtk_combo_box_text_new_with_entry(); }

GtkEntry* ComboField(GtkWidget* combo) { return GTK_ENTRY(compat::ChildOf(combo)); }

// GTK copies the texts.  The first item becomes the chosen one, as GTK 2's
// list selects it, which writes it into the field.
void SetComboList(GtkWidget* combo, const std::vector<std::string>& texts) {
  gtk_combo_box_text_remove_all(GTK_COMBO_BOX_TEXT(combo));
  for (const std::string& text : texts)
    gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(combo), text.c_str());
  if (!texts.empty()) gtk_combo_box_set_active(GTK_COMBO_BOX(combo), 0);
}

}  // namespace toolkit
