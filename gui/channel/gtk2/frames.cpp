// A window's frames on GTK 2, which lays out and draws a window when it is
// asked to: a frame is always drawn.
#include <gtk/gtk.h>

#include "gui/channel/channel.h"

std::function<bool()> FrameDrawn(GtkWidget*) {
  return [] { return true; };
}
