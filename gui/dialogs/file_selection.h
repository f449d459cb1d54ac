// The toolkit's file dialog, as ChooseFile (file_dialog.cpp) runs it: GTK 2's
// GtkFileSelection in file_selection.cpp, GTK 3's GtkFileChooserDialog in
// gtk3/file_selection.cpp.
#pragma once

#include <string>

// Runs the dialog in the working directory, titled title, its name field
// preset with pattern (both UTF-8), until it is answered.  Its OK button (on
// GTK 3: its answer OK) and its destruction raise CLICK events that name
// nothing.  True with the path
// GTK holds for OK (in GLib's file name encoding); false for Cancel, closing
// it and every other answer.  window is the layer's window it belongs to.
bool RunFileSelection(int window, const std::string& title, const std::string& pattern,
                      std::string& path);
