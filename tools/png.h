// Pictures written as PNG files: the tests' picture files, the screenshot
// and the demo's icon for the desktop.
#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <string>

// Writes the picture to path as a PNG file.  False on failure, with
// GdkPixbuf's reason in *reason where one is asked for.
bool WritePng(GdkPixbuf* picture, const std::string& path, std::string* reason = nullptr);
