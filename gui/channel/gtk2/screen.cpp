// The driver channel's toolkit part on GTK 2, always on X: a window's
// picture from a pixmap, drawn at once, and keys that click at once.
#include <gtk/gtk.h>

#include "gui/channel/channel.h"

// GTK 2's button that a key activates clicks as the key comes up
// (key_activation.cpp).
bool ActivationPending() { return KeyActivationPending(); }

bool PointerIn(GtkWidget*) { return true; }

ScreenArea InWindowOf(GtkWidget*, const ScreenArea& area) { return area; }

// Drawn anew into a pixmap of its own, so that other windows over it (a
// dialog, the second window) are not in the picture.
GdkPixbuf* PictureOfWindow(GtkWidget* toplevel) {
  if (!OnScreen(toplevel)) return nullptr;
  GdkPixmap* drawn = gtk_widget_get_snapshot(toplevel, nullptr);
  if (!drawn) return nullptr;
  int width = 0, height = 0;
  gdk_drawable_get_size(drawn, &width, &height);
  GdkPixbuf* picture =
      gdk_pixbuf_get_from_drawable(nullptr, drawn, nullptr, 0, 0, 0, 0, width, height);
  g_object_unref(drawn);
  return picture;
}
