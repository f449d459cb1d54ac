// The driver channel's toolkit part, GTK 2 on X: where a widget is on the
// screen, whether a window is, its X window id and its pixels, and what a
// widget shows as its caption.  Input comes through the X server: the kit
// sends it with XTest at the points these give.  A GTK 3 build has a source
// of its own in its place.
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <algorithm>

#include "gui/channel/channel.h"

const char* InputPath() { return "x11"; }

// GTK 2's button that a key activates clicks as the key comes up.
bool ActivationPending() { return false; }

GtkWidget* ToplevelLocatedLast() { return nullptr; }  // GTK 2 takes no input itself

bool AreaOfWidget(GtkWidget* widget, ScreenArea* area) {
  GtkWidget* toplevel = gtk_widget_get_toplevel(widget);
  if (!gtk_widget_get_mapped(widget) || !GTK_IS_WINDOW(toplevel) || !OnScreen(toplevel))
    return false;
  GtkAllocation own, frame;
  gtk_widget_get_allocation(widget, &own);
  gtk_widget_get_allocation(toplevel, &frame);
  int x = 0, y = 0;
  if (!gtk_widget_translate_coordinates(widget, toplevel, 0, 0, &x, &y)) return false;
  // What lies beyond the window's edge is not on screen.
  int left = std::max(x, 0), top = std::max(y, 0);
  int right = std::min(x + own.width, frame.width), bottom = std::min(y + own.height, frame.height);
  if (right <= left || bottom <= top) return false;
  int originX = 0, originY = 0;
  gdk_window_get_origin(gtk_widget_get_window(toplevel), &originX, &originY);
  *area = {originX + left, originY + top, right - left, bottom - top};
  return true;
}

unsigned long DisplayWindowOf(GtkWidget* toplevel) {
  GdkWindow* window = gtk_widget_get_window(toplevel);
  return window ? GDK_WINDOW_XID(window) : 0;
}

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
