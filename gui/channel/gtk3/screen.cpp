// The driver channel's toolkit part on GTK 3: a window's picture drawn with
// cairo (once its frame is drawn: frames.cpp), the click that a key's activation of a
// button still owes (key_activation.cpp), and where on Wayland an open list lies.
#include <gtk/gtk.h>

#include "gui/channel/channel.h"

// A key's activation of a button: its click still to come (key_activation.cpp).
bool ActivationPending() { return KeyActivationPending(); }

// GDK on Wayland puts a toplevel at its own origin and an open list where
// the compositor placed it (its configure) relative to the window of the
// widget it hangs from: the list's surface lies that window's place further,
// less the list's shadow, which GTK draws around its child.
ScreenArea InWindowOf(GtkWidget* toplevel, const ScreenArea& area) {
  if (compat::OnX11()) return area;
  int x = area.x, y = area.y, originX = 0, originY = 0;
  GtkWidget* list = ToplevelLocatedLast();
  GtkWidget* child = list && list != toplevel ? gtk_bin_get_child(GTK_BIN(list)) : nullptr;
  GtkWidget* from =
      child && GTK_IS_MENU(child) ? gtk_menu_get_attach_widget(GTK_MENU(child)) : nullptr;
  if (from && gtk_widget_get_window(from)) {
    GtkAllocation shadow;
    gtk_widget_get_allocation(child, &shadow);
    gdk_window_get_origin(gtk_widget_get_window(from), &originX, &originY);
    x += originX - shadow.x;
    y += originY - shadow.y;
  }
  gdk_window_get_origin(gtk_widget_get_window(toplevel), &originX, &originY);
  return {x - originX, y - originY, area.width, area.height};
}

// The window GTK last heard the pointer enter or move in, as a device's.
bool PointerIn(GtkWidget* toplevel) {
  GdkDevice* pointer =
      gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default()));
  GdkWindow* under =
      pointer ? gdk_device_get_window_at_position(pointer, nullptr, nullptr) : nullptr;
  return under && gdk_window_get_toplevel(under) == gtk_widget_get_window(toplevel);
}

// Drawn anew into a picture of its own, so that other windows over it (a
// dialog, the second window) are not in it; in GTK's logical pixels.
GdkPixbuf* PictureOfWindow(GtkWidget* toplevel) {
  if (!OnScreen(toplevel)) return nullptr;
  int width = gtk_widget_get_allocated_width(toplevel);
  int height = gtk_widget_get_allocated_height(toplevel);
  if (width <= 0 || height <= 0) return nullptr;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  gtk_widget_draw(toplevel, cr);
  cairo_destroy(cr);
  GdkPixbuf* picture = gdk_pixbuf_get_from_surface(surface, 0, 0, width, height);
  cairo_surface_destroy(surface);
  return picture;
}
