// A window's frames on GTK 3 and GTK 4, which lay a window out in its frame
// clock's next frame: in between, a window whose widgets the last input
// changed still needs its allocation, and drawing it then draws nothing
// (GTK 3's gtk_widget_draw refuses, critically).  So a picture waits for a
// frame painted after it was asked for.
#include <gtk/gtk.h>

#include <memory>

#include "gui/channel/channel.h"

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
