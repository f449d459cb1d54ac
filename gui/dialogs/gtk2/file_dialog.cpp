// The file dialog on GTK 2: GtkFileSelection, with no parent window.
#include "gui/core/internal.h"
#include "gui/dialogs/file_dialog_toolkit.h"

namespace toolkit {

GtkWidget* NewFileDialog(GtkWindow*, const std::string& title, const std::string& pattern) {
  GtkWidget* dialog = gtk_file_selection_new(title.c_str());
  GtkFileSelection* selection = GTK_FILE_SELECTION(dialog);
  ConnectEvent(selection->ok_button, "clicked", G_CALLBACK(OnClick), nullptr);
  gtk_file_selection_set_filename(selection, pattern.c_str());
  return dialog;
}

// As typed into its name field.
void EnterFileName(GtkWidget* dialog, const char* utf8) {
  gtk_file_selection_set_filename(GTK_FILE_SELECTION(dialog), utf8);
}

bool RunFileDialog(GtkWidget* dialog) {
  return gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_OK;
}

std::string ChosenPath(GtkWidget* dialog) {
  return gtk_file_selection_get_filename(GTK_FILE_SELECTION(dialog));
}

}  // namespace toolkit
