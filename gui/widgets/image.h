// What image.cpp lends the other kinds: a picture from a file, as the
// picture button shows it.
#pragma once

#include <gtk/gtk.h>

#include <string>

// gtk_image_set_from_file: a file that cannot be loaded, is no regular file,
// or whose name holds a NUL, shows GTK's broken-image picture.
void SetImageFromFile(GtkImage* image, const std::string& file);
