// The tests' events and windows on GTK 2, which GTK 3 keeps: a program
// may make GDK events and emit them, GTK lays out and draws at once, and a
// window keeps its icon as a pixbuf and stays where the program puts it.
#include "tests/support/toolkit.h"

#include "gui/gui.h"

bool PressMnemonic(GtkWidget* window, guint keyval) {
  return gtk_window_mnemonic_activate(GTK_WINDOW(window), keyval, GDK_MOD1_MASK);
}

// ---- Signals of the display server --------------------------------------------------

void EmitCloseRequest(GtkWidget* window) {
  GdkEventAny close = {GDK_DELETE, nullptr, TRUE};
  gboolean handled = FALSE;
  g_signal_emit_by_name(window, "delete_event", &close, &handled);
}

void EmitFocusChange(GtkWidget* widget, bool in) {
  GdkEventFocus focus = {GDK_FOCUS_CHANGE, nullptr, TRUE, in};
  gboolean handled = FALSE;
  g_signal_emit_by_name(widget, in ? "focus_in_event" : "focus_out_event", &focus, &handled);
}

const bool WindowFocusIsEmitted = true;

void AwaitFrame(GtkWidget*) {}

void PressEnterIn(GtkWidget* field) { gtk_widget_activate(field); }

// ---- Windows and pictures ---------------------------------------------------------

const void* WindowIconOf(GtkWidget* window) { return gtk_window_get_icon(GTK_WINDOW(window)); }
std::optional<std::pair<int, int>> WindowIconSizeOf(GtkWidget* window) {
  GdkPixbuf* icon = gtk_window_get_icon(GTK_WINDOW(window));
  if (!icon) return std::nullopt;
  return std::make_pair(gdk_pixbuf_get_width(icon), gdk_pixbuf_get_height(icon));
}
const bool ProgramPlacesWindows = true;
const bool WindowsFitTheScreen = false;

const void* PictureOf(GtkImage* image) {
  return gtk_image_get_storage_type(image) == GTK_IMAGE_PIXBUF ? gtk_image_get_pixbuf(image)
                                                               : nullptr;
}
