// The file dialog on GTK 2: GtkFileSelection, with no parent window.
#include "gui/dialogs/file_selection.h"

#include "gui/core/internal.h"

namespace {

// How the test kit's answer gets into the dialog: as typed into its name field.
void EnterName(GtkWidget* dialog, const char* utf8) {
  gtk_file_selection_set_filename(GTK_FILE_SELECTION(dialog), utf8);
}

}  // namespace

bool RunFileSelection(int, const std::string& title, const std::string& pattern,
                      std::string& path) {
  GtkWidget* dialog = gtk_file_selection_new(title.c_str());
  GtkFileSelection* selection = GTK_FILE_SELECTION(dialog);
  // The dialog is not registered: its CLICK events name nothing.
  ConnectEvent(dialog, "destroy", G_CALLBACK(OnClick), nullptr);
  ConnectEvent(selection->ok_button, "clicked", G_CALLBACK(OnClick), nullptr);
  gtk_file_selection_set_filename(selection, pattern.c_str());
  gtk_widget_show(dialog);
  AnnounceDialog(dialog, EnterName);

  bool confirmed = gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_OK;
  if (confirmed) path = gtk_file_selection_get_filename(selection);
  gtk_widget_destroy(dialog);
  return confirmed;
}
