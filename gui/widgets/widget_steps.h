// Steps shared by the creating operations of the widget sources.
#pragma once

#include "gui/core/internal.h"

// Captions for GTK: ConvertText(text, "ISO8859", "UTF8"), unless that leaves
// bytes that are no UTF-8 (an é, a lone A4 after a C3): GTK would cut such a
// text at the first bad byte and Pango would warn, so then the whole
// character set is converted.
inline std::string CaptionForGtk(const std::string& text) {
  std::string converted = ConvertText(text, "ISO8859", "UTF8");
  if (g_utf8_validate(converted.c_str(), -1, nullptr)) return converted;
  return Latin9ToUtf8(text);
}

// Size request and place on the window's fixed container, the last steps of
// every creating operation before its signals are connected.
inline void PlaceWidget(int window, GtkWidget* widget, int x, int y, int width, int height) {
  gtk_widget_set_usize(widget, width, height);
  gtk_fixed_put(GTK_FIXED(WindowFixed[window]), widget, x, y);
}
