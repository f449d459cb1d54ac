// What the combo box (combo_box.cpp) needs of the toolkit, one source per
// toolkit: gtk2/combo_box.cpp (GtkCombo), gtk3/combo_box.cpp
// (GtkComboBoxText with an entry).
#pragma once

#include <gtk/gtk.h>

#include <string>
#include <vector>

namespace toolkit {

// A text field with a drop-down list, empty: the widget to register.
GtkWidget* NewComboBox();
// Its text field, whose "activate" is Enter.
GtkEntry* ComboField(GtkWidget* combo);
// Puts texts (UTF-8) in place of the list; a new first item shows in the
// field, as GTK 2's list selects it.
void SetComboList(GtkWidget* combo, const std::vector<std::string>& texts);

}  // namespace toolkit
