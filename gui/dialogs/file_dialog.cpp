// The file selection dialog: lets the user pick a file with the toolkit's
// file dialog (file_dialog_toolkit.h) and returns its path, or "" for
// Cancel, a pattern or a confirmed directory.
//
// The dialog opens in the process's working directory, so ChooseFile enters
// the start directory for the time the dialog runs and then goes back.
// Everything dispatched meanwhile (the tick, the dialog's own CLICK events)
// sees the start directory.
#include "gui/core/internal.h"
#include "gui/dialogs/file_dialog_toolkit.h"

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

// The path GTK held, unless it is a pattern or a directory that passes
// DirectoryExists (judged under the start directory).
std::string ConfirmedPath(const std::string& held) {
  std::string path = PathFromGtk(held.c_str());
  if (path.find_first_of("*?") != std::string::npos) return "";
  if (DirectoryExists(path)) return "";
  return path;
}

// Runs the dialog until it is answered; true with the path GTK holds for OK.
// A dialog that GTK destroyed under the run is cancelled.  window is the
// layer's window it belongs to.  The dialog is not registered:
// its CLICK events (its OK, its destruction) name nothing.
bool AskForFile(int window, const std::string& title, const std::string& pattern,
                std::string& path) {
  GtkWindow* parent = IsOpenWindow(window) ? GTK_WINDOW(WindowHandle[window]) : nullptr;
  GtkWidget* dialog = toolkit::NewFileDialog(parent, title, pattern);
  ConnectEvent(dialog, "destroy", G_CALLBACK(OnClick), nullptr);
  compat::ShowDialog(dialog);
  RunningDialog running(dialog, toolkit::EnterFileName);
  bool confirmed = toolkit::RunFileDialog(dialog) && !running.Gone();
  if (confirmed) path = toolkit::ChosenPath(dialog);
  return confirmed;
}

}  // namespace

std::string ChooseFile(int window, const std::string& startDirectory, const std::string& title,
                       const std::string& pattern) {
  if (!OnLayerThread("ChooseFile")) return "";
  StartGtk();  // a program may ask before it opens a window
  std::string utf8Title = CaptionForGtk(title);
  std::string utf8Pattern = CaptionForGtk(pattern);
  std::string savedDirectory = CurrentDirectory();
  if (!IsBlank(startDirectory)) TryToEnter(startDirectory);

  std::string held;
  bool confirmed = AskForFile(window, utf8Title, utf8Pattern, held);
  std::string result = confirmed ? ConfirmedPath(held) : "";

  if (!savedDirectory.empty()) TryToEnter(savedDirectory);
  return result;
}
