// Where GTK 3 and 4 keep the user's recent files: recently-used.xbel in GLib's
// user data directory ($XDG_DATA_HOME, else ~/.local/share).  Their file
// chooser reads the list as it is made and writes it whenever it changes;
// where the list cannot be written (a read-only home, a home that does not
// exist), GTK complains at every file dialog, loudly and to no end.  There,
// before GTK starts, GLib is given a data directory of the run's own in the
// temporary directory, which goes as the program ends: the run's recent
// files are its own, and the user's directory is left as it is.
#include "gui/core/internal.h"

#include <unistd.h>

#include <cstdlib>

namespace {

// The user data directory as GLib will name it, without asking GLib, which
// keeps its first answer for the whole run.
std::string UserDataDirectory() {
  const char* named = std::getenv("XDG_DATA_HOME");
  if (named && *named) return named;
  return std::string(g_get_home_dir()) + "/.local/share";
}

bool CanWriteInto(const std::string& directory) {
  return access(directory.c_str(), W_OK | X_OK) == 0;
}

// GLib writes the list as a new file beside it, then renames it; GTK makes
// the directory first where it is missing.
bool ListCanBeWritten(const std::string& directory) {
  std::string list = directory + "/recently-used.xbel";
  if (g_file_test(list.c_str(), G_FILE_TEST_EXISTS))
    return access(list.c_str(), W_OK) == 0 && CanWriteInto(directory);
  std::string made = directory;
  while (!g_file_test(made.c_str(), G_FILE_TEST_EXISTS) && made.size() > 1) {
    gchar* parent = g_path_get_dirname(made.c_str());
    made = parent;
    g_free(parent);
  }
  return g_file_test(made.c_str(), G_FILE_TEST_IS_DIR) && CanWriteInto(made);
}

std::string OwnDirectory;  // the run's, while it lives

void RemoveOwnDirectory(int, void*) {
  if (GDir* files = g_dir_open(OwnDirectory.c_str(), 0, nullptr)) {
    while (const gchar* name = g_dir_read_name(files)) unlink((OwnDirectory + "/" + name).c_str());
    g_dir_close(files);
  }
  rmdir(OwnDirectory.c_str());
}

}  // namespace

void KeepRecentFilesWritable() {
  if (!compat::KeepsRecentFiles || ListCanBeWritten(UserDataDirectory())) return;
  gchar* made = g_dir_make_tmp("fenster-gui-XXXXXX", nullptr);
  if (!made) return;
  OwnDirectory = made;
  g_free(made);
  const char* before = std::getenv("XDG_DATA_HOME");
  std::string kept = before ? before : "";
  setenv("XDG_DATA_HOME", OwnDirectory.c_str(), 1);
  g_get_user_data_dir();  // GLib keeps this answer
  if (before)
    setenv("XDG_DATA_HOME", kept.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");  // the program's children see the environment as it was
  on_exit(RemoveOwnDirectory, nullptr);
}
