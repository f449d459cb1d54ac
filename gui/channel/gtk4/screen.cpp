// The driver channel's toolkit part on GTK 4: a window's picture, drawn anew
// by GTK's renderer into a texture of its own, and what an input began that
// is still under way: a pop-up (a menu, a drop-down's list) that GTK shows
// in the frame after the click, its surface mapped by the display server
// later still, and a key's activation of a button, whose click comes later
// (gtk3/key_activation.cpp); where on Wayland a pop-up lies (its frames:
// gtk3/frames.cpp).
#include <gtk/gtk.h>

#include <algorithm>
#include <vector>

#include "gui/channel/channel.h"

namespace {

std::vector<GtkWidget*> PopUps;  // shown, each while it lives

void Forget(gpointer, GObject* gone) {
  PopUps.erase(std::remove(PopUps.begin(), PopUps.end(), (GtkWidget*)gone), PopUps.end());
}

gboolean OnMapped(GSignalInvocationHint*, guint, const GValue* parameters, gpointer) {
  GtkWidget* widget = GTK_WIDGET(g_value_get_object(&parameters[0]));
  if (GTK_IS_POPOVER(widget) && std::find(PopUps.begin(), PopUps.end(), widget) == PopUps.end()) {
    PopUps.push_back(widget);
    g_object_weak_ref(G_OBJECT(widget), Forget, nullptr);
  }
  return TRUE;  // for every widget mapped from now on
}

// Shown, but not yet laid out or not yet mapped by the display server.
bool OnItsWay(GtkWidget* popUp) {
  GdkSurface* surface = gtk_native_get_surface(GTK_NATIVE(popUp));
  return gtk_widget_get_mapped(popUp) &&
         (gtk_widget_get_width(popUp) <= 0 || !(surface && gdk_surface_get_mapped(surface)));
}

}  // namespace

bool ActivationPending() {
  static bool watching = false;
  if (!watching && gdk_display_get_default()) {
    g_signal_add_emission_hook(g_signal_lookup("map", GTK_TYPE_WIDGET), 0, OnMapped, nullptr,
                               nullptr);
    watching = true;
  }
  return KeyActivationPending() || std::any_of(PopUps.begin(), PopUps.end(), OnItsWay);
}

// The surface GTK last heard the pointer enter or move in, as a device's.
bool PointerIn(GtkWidget* toplevel) {
  GdkDevice* pointer =
      gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default()));
  GdkSurface* under =
      pointer ? gdk_device_get_surface_at_position(pointer, nullptr, nullptr) : nullptr;
  return under && GTK_IS_NATIVE(toplevel) && under == gtk_native_get_surface(GTK_NATIVE(toplevel));
}

// A pop-up's surface lies where the compositor placed it relative to the
// surface of the widget it hangs from, and so on up to the window's.
ScreenArea InWindowOf(GtkWidget* toplevel, const ScreenArea& area) {
  if (compat::OnX11()) return area;
  int x = area.x, y = area.y;
  for (GtkWidget* native = ToplevelLocatedLast(); native && native != toplevel;) {
    GdkSurface* surface = gtk_native_get_surface(GTK_NATIVE(native));
    GtkWidget* from = gtk_widget_get_parent(native);
    if (!surface || !GDK_IS_POPUP(surface) || !from) break;
    x += gdk_popup_get_position_x(GDK_POPUP(surface));
    y += gdk_popup_get_position_y(GDK_POPUP(surface));
    native = GTK_WIDGET(gtk_widget_get_native(from));
  }
  return {x, y, area.width, area.height};
}

namespace {

// The texture's pixels in cairo's form, which GdkPixbuf takes from a surface.
GdkPixbuf* PixbufOf(GdkTexture* texture) {
  int width = gdk_texture_get_width(texture), height = gdk_texture_get_height(texture);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_surface_flush(surface);
  gdk_texture_download(texture, cairo_image_surface_get_data(surface),
                       gsize(cairo_image_surface_get_stride(surface)));
  cairo_surface_mark_dirty(surface);
  GdkPixbuf* picture = gdk_pixbuf_get_from_surface(surface, 0, 0, width, height);
  cairo_surface_destroy(surface);
  return picture;
}

}  // namespace

// Other windows over it (a dialog, the second window) are not in the
// picture; in GTK's logical pixels.
GdkPixbuf* PictureOfWindow(GtkWidget* toplevel) {
  if (!OnScreen(toplevel)) return nullptr;
  int width = gtk_widget_get_width(toplevel), height = gtk_widget_get_height(toplevel);
  GskRenderer* renderer = gtk_native_get_renderer(GTK_NATIVE(toplevel));
  if (width <= 0 || height <= 0 || !renderer) return nullptr;
  GdkPaintable* drawn = gtk_widget_paintable_new(toplevel);
  GtkSnapshot* snapshot = gtk_snapshot_new();
  gdk_paintable_snapshot(drawn, snapshot, width, height);
  GskRenderNode* node = gtk_snapshot_free_to_node(snapshot);
  g_object_unref(drawn);
  if (!node) return nullptr;
  graphene_rect_t area = GRAPHENE_RECT_INIT(0, 0, float(width), float(height));
  GdkTexture* texture = gsk_renderer_render_texture(renderer, node, &area);
  gsk_render_node_unref(node);
  GdkPixbuf* picture = PixbufOf(texture);
  g_object_unref(texture);
  return picture;
}
