// The file dialog on GTK 4: a GtkFileChooserDialog in save mode, the one with
// a name field to preset, as on GTK 3, run in a loop of its own (GTK 4 has
// no gtk_dialog_run).  A pattern in the field also filters the list.  Files
// are GFiles in GTK 4's chooser.
//
// Nothing is saved: the dialog only picks a path.  GTK 4's chooser asks
// whether to replace an existing file before it answers OK in save mode,
// always, so the OK button answers a response of its own, which the chooser
// leaves alone; a folder confirmed in it is opened there, as GTK 3's chooser
// opens it.
#include "gui/core/internal.h"
#include "gui/dialogs/file_dialog_toolkit.h"

namespace {

// The answer of the OK button, which GTK's chooser does not check (it
// checks GTK_RESPONSE_OK and the other accepting answers).
constexpr int Picked = 1;

GFile* WorkingDirectory() {
  gchar* here = g_get_current_dir();
  GFile* folder = g_file_new_for_path(here);
  g_free(here);
  return folder;
}

// GTK 4's chooser would open elsewhere (recent files, or the home folder)
// where GTK 2's opened in the working directory.
void ShowWorkingDirectory(GtkFileChooser* chooser) {
  GFile* folder = WorkingDirectory();
  gtk_file_chooser_set_current_folder(chooser, folder, nullptr);
  g_object_unref(folder);
}

// A folder named in the field is opened, and the field emptied; true when
// the chooser holds one.
bool OpenChosenFolder(GtkFileChooser* chooser) {
  GFile* chosen = gtk_file_chooser_get_file(chooser);
  bool folder = chosen && g_file_query_file_type(chosen, G_FILE_QUERY_INFO_NONE, nullptr) ==
                              G_FILE_TYPE_DIRECTORY;
  if (folder) {
    gtk_file_chooser_set_current_folder(chooser, chosen, nullptr);
    gtk_file_chooser_set_current_name(chooser, "");
  }
  if (chosen) g_object_unref(chosen);
  return folder;
}

// Runs before the dialog's own handler, which it keeps from answering OK:
// the button's CLICK, then the answer of its own, or a folder opened.
void OnOkClicked(GtkWidget* ok, gpointer dialog) {
  g_signal_stop_emission_by_name(ok, "clicked");
  if (OpenChosenFolder(GTK_FILE_CHOOSER(dialog))) return;
  OnClick(nullptr, nullptr);
  gtk_dialog_response(GTK_DIALOG(dialog), Picked);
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

// GTK's own words for the buttons, in the user's language.  The OK button
// is GTK_RESPONSE_OK's action widget, for whoever presses it by its answer.
GtkWidget* NewFileDialog(GtkWindow* parent, const std::string& title, const std::string& pattern) {
  GtkWidget* dialog =
      gtk_file_chooser_dialog_new(title.c_str(), parent, GTK_FILE_CHOOSER_ACTION_SAVE,
                                  g_dgettext("gtk40", "_Cancel"), GTK_RESPONSE_CANCEL, nullptr);
  GtkWidget* ok = gtk_button_new_with_mnemonic(g_dgettext("gtk40", "_OK"));
  g_signal_connect(ok, "clicked", G_CALLBACK(OnOkClicked), dialog);
  gtk_dialog_add_action_widget(GTK_DIALOG(dialog), ok, GTK_RESPONSE_OK);
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  ShowWorkingDirectory(chooser);
  FilterBy(chooser, pattern);
  gtk_file_chooser_set_current_name(chooser, pattern.c_str());
  return dialog;
}

// As a user types it into the field: the chooser takes the folder of a
// path there at once, where it would open a folder given otherwise only
// while its loop runs.  A relative path is taken from the working
// directory, the one the dialog opened in.
void EnterFileName(GtkWidget* dialog, const char* utf8) {
  GFile* here = WorkingDirectory();
  GFile* file = g_file_resolve_relative_path(here, utf8);
  gchar* path = g_file_get_path(file);
  gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(dialog), path ? path : utf8);
  g_free(path);
  g_object_unref(file);
  g_object_unref(here);
}

bool RunFileDialog(GtkWidget* dialog) { return compat::RunDialog(dialog) == Picked; }

std::string ChosenPath(GtkWidget* dialog) {
  GFile* chosen = gtk_file_chooser_get_file(GTK_FILE_CHOOSER(dialog));
  gchar* path = chosen ? g_file_get_path(chosen) : nullptr;
  std::string result = path ? path : "";
  g_free(path);
  if (chosen) g_object_unref(chosen);
  return result;
}

}  // namespace toolkit
