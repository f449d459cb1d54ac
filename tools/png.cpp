/*
 * Saves a picture through GdkPixbuf, copying the error text out before the error is freed.
 */
#include "tools/png.h"

bool WritePng(GdkPixbuf* picture, const std::string& path, std::string* reason) {
  GError* error = nullptr;
  bool written = gdk_pixbuf_save(picture, path.c_str(), "png", &error, nullptr);
  if (!written && reason) *reason = error ? error->message : "no reason given";
  g_clear_error(&error);
  return written;
}
