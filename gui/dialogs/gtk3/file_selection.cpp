// The file dialog on GTK 3, which has no GtkFileSelection: a
// GtkFileChooserDialog in save mode, the one with a name field to preset.
// Nothing is saved, and no existing file is questioned: the dialog only
// picks a path.  A pattern in the field also filters the list, as typing it
// into GTK 2's field did.  GTK 3 expects every dialog to belong to a window:
// it belongs to the layer's window when that one is open.
#include "gui/dialogs/file_selection.h"

#include "gui/core/internal.h"

namespace {

// The folder the dialog shows: GTK 3's chooser would open elsewhere (recent
// files, or the home folder) where GTK 2's opened in the working directory.
void ShowWorkingDirectory(GtkFileChooser* chooser) {
  if (gchar* here = g_get_current_dir()) {
    gtk_file_chooser_set_current_folder(chooser, here);
    g_free(here);
  }
}

// GTK 3's chooser clicks its OK button once more when it has checked the
// name: a CLICK per OK press would be two.  The answer OK is one.
void OnResponse(gpointer, gint response) {
  if (response == GTK_RESPONSE_OK) OnClick(nullptr, nullptr);
}

void FilterBy(GtkFileChooser* chooser, const std::string& pattern) {
  if (pattern.find_first_of("*?") == std::string::npos) return;
  GtkFileFilter* filter = gtk_file_filter_new();
  gtk_file_filter_set_name(filter, pattern.c_str());
  gtk_file_filter_add_pattern(filter, pattern.c_str());
  gtk_file_chooser_add_filter(chooser, filter);
}

// How the test kit's answer gets into the dialog: as a user types it, a
// path with a folder taking the chooser to that folder.  A relative path is
// taken from the working directory, the one the dialog opened in.
void EnterName(GtkWidget* dialog, const char* utf8) {
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  gchar* here = g_get_current_dir();
  gchar* path = g_path_is_absolute(utf8) ? g_strdup(utf8) : g_build_filename(here, utf8, nullptr);
  gchar* name = g_path_get_basename(path);
  gtk_file_chooser_set_filename(chooser, path);
  gtk_file_chooser_set_current_name(chooser, name);
  g_free(name);
  g_free(path);
  g_free(here);
}

}  // namespace

bool RunFileSelection(int window, const std::string& title, const std::string& pattern,
                      std::string& path) {
  GtkWindow* parent = IsOpenWindow(window) ? GTK_WINDOW(WindowHandle[window]) : nullptr;
  // GTK's own words for its buttons, in the user's language.
  GtkWidget* dialog = gtk_file_chooser_dialog_new(
      title.c_str(), parent, GTK_FILE_CHOOSER_ACTION_SAVE, g_dgettext("gtk30", "_Cancel"),
      GTK_RESPONSE_CANCEL, g_dgettext("gtk30", "_OK"), GTK_RESPONSE_OK, nullptr);
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
  // The dialog is not registered: its CLICK events name nothing.
  ConnectEvent(dialog, "destroy", G_CALLBACK(OnClick), nullptr);
  ConnectEvent(dialog, "response", G_CALLBACK(OnResponse), nullptr);
  ShowWorkingDirectory(chooser);
  FilterBy(chooser, pattern);
  gtk_file_chooser_set_current_name(chooser, pattern.c_str());
  gtk_widget_show(dialog);
  AnnounceDialog(dialog, EnterName);

  bool confirmed = gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_OK;
  if (confirmed) {
    gchar* chosen = gtk_file_chooser_get_filename(chooser);
    path = chosen ? chosen : "";
    g_free(chosen);
  }
  gtk_widget_destroy(dialog);
  return confirmed;
}
