// The file selection dialog: lets the user pick a file with GtkFileSelection
// and returns its path, or "" for Cancel, a pattern or a confirmed directory.
//
// The dialog opens in the process's working directory, so ChooseFile enters
// the start directory for the time the dialog runs and then goes back.
// Everything dispatched meanwhile (the tick, the dialog's own CLICK events)
// sees the start directory.
#include "gui/core/internal.h"

#include <unistd.h>

#include <cerrno>
#include <vector>

namespace {

// The working directory at any length; "" if it cannot be read (removed,
// or not searchable).
std::string CurrentDirectory() {
  std::vector<char> buffer(1024);
  while (!getcwd(buffer.data(), buffer.size())) {
    if (errno != ERANGE) return "";
    buffer.resize(buffer.size() * 2);
  }
  return buffer.data();
}

// A directory that cannot be entered, or whose name holds a NUL, is ignored:
// we stay where we are.
void TryToEnter(const std::string& directory) {
  if (HoldsNul(directory)) return;
  [[maybe_unused]] int failed = chdir(directory.c_str());
}

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

// The path GTK holds, unless it is a pattern or a directory that passes
// DirectoryExists (judged under the start directory).
std::string ConfirmedPath(GtkFileSelection* dialog) {
  std::string path = PathFromGtk(gtk_file_selection_get_filename(dialog));
  if (path.find_first_of("*?") != std::string::npos) return "";
  if (DirectoryExists(path)) return "";
  return path;
}

// How the test kit's answer gets into the dialog: as typed into its name field.
void EnterName(GtkWidget* dialog, const char* utf8) {
  gtk_file_selection_set_filename(GTK_FILE_SELECTION(dialog), utf8);
}

}  // namespace

// The window argument is not used: the dialog has no parent.
std::string ChooseFile(int, const std::string& startDirectory, const std::string& title,
                       const std::string& pattern) {
  if (!OnLayerThread("ChooseFile")) return "";
  StartGtk();  // a program may ask before it opens a window
  std::string utf8Title = CaptionForGtk(title);
  std::string utf8Pattern = CaptionForGtk(pattern);
  std::string savedDirectory = CurrentDirectory();
  if (!IsBlank(startDirectory)) TryToEnter(startDirectory);

  GtkWidget* dialog = gtk_file_selection_new(utf8Title.c_str());
  GtkFileSelection* selection = GTK_FILE_SELECTION(dialog);
  // The dialog is not registered: its CLICK events name nothing.
  ConnectEvent(dialog, "destroy", G_CALLBACK(OnClick), nullptr);
  ConnectEvent(selection->ok_button, "clicked", G_CALLBACK(OnClick), nullptr);
  gtk_file_selection_set_filename(selection, utf8Pattern.c_str());
  gtk_widget_show(dialog);
  OfferDialogToDriver(dialog, EnterName);

  gint response = gtk_dialog_run(GTK_DIALOG(dialog));
  std::string result = response == GTK_RESPONSE_OK ? ConfirmedPath(selection) : "";
  gtk_widget_destroy(dialog);

  if (!savedDirectory.empty()) TryToEnter(savedDirectory);
  return result;
}
