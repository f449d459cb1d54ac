// What the channel reads of a window or widget the same way on either
// toolkit: whether a window is on screen, and the caption a widget shows.
#include <gtk/gtk.h>

#include "gui/channel/channel.h"

bool OnScreen(GtkWidget* toplevel) {
  GdkWindow* window = gtk_widget_get_window(toplevel);
  // The withdrawn state ends with the display server's MapNotify.
  return window && gtk_widget_get_mapped(toplevel) &&
         !(gdk_window_get_state(window) & GDK_WINDOW_STATE_WITHDRAWN);
}

namespace {

// The first label inside a widget, depth first: a picture button's caption
// sits in a box beside its picture.
GtkWidget* LabelInside(GtkWidget* widget) {
  if (GTK_IS_LABEL(widget)) return widget;
  if (!GTK_IS_CONTAINER(widget)) return nullptr;
  GtkWidget* found = nullptr;
  GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
  for (GList* c = children; c && !found; c = c->next) found = LabelInside(GTK_WIDGET(c->data));
  g_list_free(children);
  return found;
}

}  // namespace

std::string CaptionShown(GtkWidget* widget) {
  const char* text = nullptr;
  if (GTK_IS_WINDOW(widget))
    text = gtk_window_get_title(GTK_WINDOW(widget));
  else if (GTK_IS_FRAME(widget))
    text = gtk_frame_get_label(GTK_FRAME(widget));
  else if (GtkWidget* label = LabelInside(widget))
    text = gtk_label_get_text(GTK_LABEL(label));  // without the mnemonic's underscore
  return text ? text : "";
}
