// The file dialog on GTK 4: a GtkFileChooserDialog in save mode, the one with
// a name field to preset, as on GTK 3, run in a loop of its own (GTK 4 has
// no gtk_dialog_run).  Nothing is saved, and no existing file is questioned:
// the dialog only picks a path.  A pattern in the field also filters the
// list.  Files are GFiles in GTK 4's chooser.
#include "gui/core/internal.h"
#include "gui/dialogs/file_dialog_toolkit.h"

namespace {

// GTK 4's chooser would open elsewhere (recent files, or the home folder)
// where GTK 2's opened in the working directory.
void ShowWorkingDirectory(GtkFileChooser* chooser) {
  gchar* here = g_get_current_dir();
  GFile* folder = g_file_new_for_path(here);
  gtk_file_chooser_set_current_folder(chooser, folder, nullptr);
  g_object_unref(folder);
  g_free(here);
}

// The chooser answers OK once it has checked the name: one CLICK.
void OnResponse(gpointer, gint response) {
  if (response == GTK_RESPONSE_OK) OnClick(nullptr, nullptr);
}

void FilterBy(GtkFileChooser* chooser, const std::string& pattern) {
  if (pattern.find_first_of("*?") == std::string::npos) return;
  GtkFileFilter* filter = gtk_file_filter_new();
  gtk_file_filter_set_name(filter, pattern.c_str());
  gtk_file_filter_add_pattern(filter, pattern.c_str());
  gtk_file_chooser_add_filter(chooser, filter);
  g_object_unref(filter);
}

}  // namespace

namespace toolkit {

GtkWidget* NewFileDialog(GtkWindow* parent, const std::string& title, const std::string& pattern) {
  // GTK's own words for its buttons, in the user's language.
  GtkWidget* dialog = gtk_file_chooser_dialog_new(
      title.c_str(), parent, GTK_FILE_CHOOSER_ACTION_SAVE, g_dgettext("gtk40", "_Cancel"),
      GTK_RESPONSE_CANCEL, g_dgettext("gtk40", "_OK"), GTK_RESPONSE_OK, nullptr);
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
  ConnectEvent(dialog, "response", G_CALLBACK(OnResponse), nullptr);
  ShowWorkingDirectory(chooser);
  FilterBy(chooser, pattern);
  gtk_file_chooser_set_current_name(chooser, pattern.c_str());
  return dialog;
}

// As a user types it, a path with a folder taking the chooser to that
// folder.  A relative path is taken from the working directory, the one the
// dialog opened in.
void EnterFileName(GtkWidget* dialog, const char* utf8) {
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  gchar* here = g_get_current_dir();
  gchar* path = g_path_is_absolute(utf8) ? g_strdup(utf8) : g_build_filename(here, utf8, nullptr);
  gchar* name = g_path_get_basename(path);
  GFile* file = g_file_new_for_path(path);
  gtk_file_chooser_set_file(chooser, file, nullptr);
  gtk_file_chooser_set_current_name(chooser, name);
  g_object_unref(file);
  g_free(name);
  g_free(path);
  g_free(here);
}

bool RunFileDialog(GtkWidget* dialog) { return compat::RunDialog(dialog) == GTK_RESPONSE_OK; }

std::string ChosenPath(GtkWidget* dialog) {
  GFile* chosen = gtk_file_chooser_get_file(GTK_FILE_CHOOSER(dialog));
  gchar* path = chosen ? g_file_get_path(chosen) : nullptr;
  std::string result = path ? path : "";
  g_free(path);
  if (chosen) g_object_unref(chosen);
  return result;
}

}  // namespace toolkit
