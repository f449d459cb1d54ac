// The driver channel's toolkit part on GTK 3: a window's picture drawn with
// cairo once its frame is drawn, and the click that a key's activation of a
// button still owes.
#include <gtk/gtk.h>

#include <memory>

#include "gui/channel/channel.h"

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

bool TakeKeyActivation(GtkWidget* button) {
  if (!button || button != Activated) return false;
  g_object_remove_weak_pointer(G_OBJECT(Activated), (gpointer*)&Activated);
  Activated = nullptr;
  return true;
}

// GTK 3 lays a window out in its frame clock's next frame: in between, a
// window whose widgets the last input changed still needs its allocation,
// and drawing it then draws nothing (gtk_widget_draw refuses, critically).
// So the picture waits for a frame painted after it was asked for.
namespace {

struct FrameWatch {
  GdkFrameClock* clock = nullptr;  // while it lives
  gulong handler = 0;
  bool painted = false;

  ~FrameWatch() {
    if (!clock) return;
    g_signal_handler_disconnect(clock, handler);
    g_object_remove_weak_pointer(G_OBJECT(clock), reinterpret_cast<gpointer*>(&clock));
  }
};

void OnAfterPaint(GdkFrameClock*, gpointer watch) {
  static_cast<FrameWatch*>(watch)->painted = true;
}

}  // namespace

std::function<bool()> FrameDrawn(GtkWidget* toplevel) {
  GdkFrameClock* clock = gtk_widget_get_frame_clock(toplevel);
  if (!clock) return [] { return true; };  // not realized: there is no picture to wait for
  auto watch = std::make_shared<FrameWatch>();
  watch->clock = clock;
  g_object_add_weak_pointer(G_OBJECT(clock), reinterpret_cast<gpointer*>(&watch->clock));
  watch->handler = g_signal_connect(clock, "after-paint", G_CALLBACK(OnAfterPaint), watch.get());
  gtk_widget_queue_draw(toplevel);  // a frame comes even where nothing changed
  return [watch] { return watch->painted || !watch->clock; };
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
