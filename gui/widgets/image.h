// What image.cpp lends the other kinds: a picture from a file, as the
// picture button shows it, and the file it came from.
#pragma once

#include <gtk/gtk.h>

#include <string>

// The picture of a file: a file that cannot be loaded, is no regular file,
// or whose name holds a NUL, shows GTK's broken-image picture.
// The image keeps the file's name, loaded or not.
void SetImageFromFile(GtkImage* image, const std::string& file);

// The file the image's picture came from; "" for a picture from XPM lines.
std::string PictureFileOf(GtkWidget* image);
