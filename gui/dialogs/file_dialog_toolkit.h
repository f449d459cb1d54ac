// What ChooseFile (file_dialog.cpp) needs of the toolkit's file dialog, one
// source per toolkit: gtk2/file_dialog.cpp (GtkFileSelection),
// gtk3/file_dialog.cpp (GtkFileChooserDialog).
#pragma once

#include <gtk/gtk.h>

#include <string>

namespace toolkit {

// The dialog in the working directory, titled title, its name field preset
// with pattern (both UTF-8), belonging to parent (null: none) where the
// toolkit lets it.  Its OK button (on GTK 3: its answer OK) raises a CLICK
// that names nothing.
GtkWidget* NewFileDialog(GtkWindow* parent, const std::string& title, const std::string& pattern);
// Writes a path (UTF-8) into the name field, as the test kit answers it.
void EnterFileName(GtkWidget* dialog, const char* utf8);
// Runs the shown dialog until it is answered: true for OK, false for
// Cancel, closing it and every other answer.
bool RunFileDialog(GtkWidget* dialog);
// The path it holds, in GLib's file name encoding.
std::string ChosenPath(GtkWidget* dialog);

}  // namespace toolkit
