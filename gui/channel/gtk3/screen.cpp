// The driver channel's toolkit part on GTK 3: where a widget is on the
// screen, whether a window is, its X window id and its pixels, and what a
// widget shows as its caption.  On X, input comes through the X server: the
// kit sends it with XTest at the points these give, in the server's pixels
// (a window at scale 2 has twice as many as GTK's logical ones).  On
// Wayland no client may send input to another, and the program takes the
// kit's input itself ("gtk").
#include <gtk/gtk.h>
#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>
#endif

#include <algorithm>

#include "gui/channel/channel.h"

namespace {

bool OnX11() {
#ifdef GDK_WINDOWING_X11
  return GDK_IS_X11_DISPLAY(gdk_display_get_default());
#else
  return false;
#endif
}

}  // namespace

const char* InputPath() { return OnX11() ? "x11" : "gtk"; }

namespace {

// The button that a key activated last (its mnemonic, say), while it lives.
GtkWidget* Activated = nullptr;

gboolean OnButtonActivated(GSignalInvocationHint*, guint, const GValue* parameters, gpointer) {
  if (Activated) g_object_remove_weak_pointer(G_OBJECT(Activated), (gpointer*)&Activated);
  Activated = GTK_WIDGET(g_value_get_object(&parameters[0]));
  g_object_add_weak_pointer(G_OBJECT(Activated), (gpointer*)&Activated);
  return TRUE;  // for every activation to come
}

}  // namespace

// A button activated by a key shows itself pressed and clicks on the key's
// release, if it got hold of the keyboard, else a quarter of a second
// later (XTest's release, sent at once, never reaches it): until then it is
// active, and the click that the key caused still to come.
bool ActivationPending() {
  static bool watching = false;
  if (!watching && gdk_display_get_default()) {
    g_type_class_ref(GTK_TYPE_BUTTON);  // its signals exist once its class does
    g_signal_add_emission_hook(g_signal_lookup("activate", GTK_TYPE_BUTTON), 0, OnButtonActivated,
                               nullptr, nullptr);
    watching = true;
  }
  return Activated && (gtk_widget_get_state_flags(Activated) & GTK_STATE_FLAG_ACTIVE);
}

namespace {

GtkWidget* LocatedLast = nullptr;  // while it lives

}  // namespace

GtkWidget* ToplevelLocatedLast() { return LocatedLast; }

// On Wayland, where a window's place on the screen is the compositor's
// secret, in the pixels of the widget's toplevel (ToplevelLocatedLast).
bool AreaOfWidget(GtkWidget* widget, ScreenArea* area) {
  GtkWidget* toplevel = gtk_widget_get_toplevel(widget);
  if (!gtk_widget_get_mapped(widget) || !GTK_IS_WINDOW(toplevel) || !OnScreen(toplevel))
    return false;
  if (LocatedLast) g_object_remove_weak_pointer(G_OBJECT(LocatedLast), (gpointer*)&LocatedLast);
  LocatedLast = toplevel;
  g_object_add_weak_pointer(G_OBJECT(LocatedLast), (gpointer*)&LocatedLast);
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
  if (OnX11()) gdk_window_get_origin(gtk_widget_get_window(toplevel), &originX, &originY);
  int scale = OnX11() ? gtk_widget_get_scale_factor(toplevel) : 1;
  *area = {(originX + left) * scale, (originY + top) * scale, (right - left) * scale,
           (bottom - top) * scale};
  return true;
}

// 0 on Wayland, which has no window ids.
unsigned long DisplayWindowOf(GtkWidget* toplevel) {
  GdkWindow* window = gtk_widget_get_window(toplevel);
#ifdef GDK_WINDOWING_X11
  if (window && OnX11()) return GDK_WINDOW_XID(window);
#endif
  return 0;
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
