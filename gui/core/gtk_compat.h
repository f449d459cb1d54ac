// The calls that GTK 3 renamed or dropped, under one name for both toolkits,
// so that the sources every build shares never ask which GTK they are built
// on.  This header is the only source in gui/ that does ask (the build's
// per-toolkit source lists choose the toolkit parts).  The GTK 2 build
// makes GTK 2's own calls, as before; the GTK 3 build makes none that GTK
// 3.24 deprecates.
//
// What differs more than a call does is not here: a kind whose GTK 2 widget
// is gone altogether (GtkCombo, GtkOptionMenu, GtkCList, GtkTree,
// GtkTooltips, GtkFileSelection) calls a toolkit part of its own, declared
// in a header beside the kind and defined once per toolkit in gtk2/ and
// gtk3/ folders.
#pragma once

#include <gtk/gtk.h>
#if GTK_CHECK_VERSION(3, 0, 0) && defined(GDK_WINDOWING_X11)
#include <gdk/gdkx.h>  // which display the program runs on
#endif

#include <algorithm>

namespace compat {

#if !GTK_CHECK_VERSION(3, 0, 0)

// ---- GTK 2 --------------------------------------------------------------------

// Connects handler swapped: GTK calls handler(data, the signal's values...).
inline void ConnectSwapped(gpointer object, const char* signal, GCallback handler, gpointer data) {
  gtk_signal_connect_full(GTK_OBJECT(object), signal, reinterpret_cast<GtkSignalFunc>(handler),
                          nullptr, data, nullptr, TRUE, FALSE);
}

inline guint AddTimeout(guint milliseconds, GSourceFunc tick, gpointer data) {
  return gtk_timeout_add(milliseconds, tick, data);
}

inline void SetSizeRequest(GtkWidget* widget, int width, int height) {
  gtk_widget_set_usize(widget, width, height);
}

// A box of no spacing whose children need not be of one size.
inline GtkWidget* NewBox(GtkOrientation orientation) {
  return orientation == GTK_ORIENTATION_VERTICAL ? gtk_vbox_new(FALSE, 0) : gtk_hbox_new(FALSE, 0);
}

// Where a label's text sits in its box: 0.0 left or top, 1.0 right or bottom.
inline void SetTextAlignment(GtkWidget* label, float x, float y) {
  gtk_misc_set_alignment(GTK_MISC(label), x, y);
}

// GTK's picture for a file that cannot be loaded.
inline void SetMissingImage(GtkImage* image) {
  gtk_image_set_from_stock(image, GTK_STOCK_MISSING_IMAGE, GTK_ICON_SIZE_BUTTON);
}

inline GtkWidget* NewEntry(int maxLength) { return gtk_entry_new_with_max_length(maxLength); }

inline void SetEntryEditable(GtkWidget* entry, bool editable) {
  gtk_entry_set_editable(GTK_ENTRY(entry), editable);
}

// An entry is as wide as its size request asks.
inline void FitEntryToWidth(GtkWidget*, int) {}

// The size of a still picture the image shows; false for none.
inline bool PictureSize(GtkImage* image, int& width, int& height) {
  if (gtk_image_get_storage_type(image) != GTK_IMAGE_PIXBUF) return false;
  GdkPixbuf* picture = gtk_image_get_pixbuf(image);
  if (!picture) return false;
  width = gdk_pixbuf_get_width(picture);
  height = gdk_pixbuf_get_height(picture);
  return true;
}

// A scrolled window asks for its child's size: nothing to do.
inline void FollowChildSize(GtkWidget*, int, int) {}

// Whether the program runs on an X server (GTK+ 2 always does).
inline bool OnX11() { return true; }

// Whether GTK keeps the user's list of recent files: GTK 2's file dialog
// never writes it.
inline constexpr bool KeepsRecentFiles = false;

// How many of the display's pixels one of GTK's takes: GTK 2 never scales.
inline int ScaleFactor(GtkWidget*) { return 1; }

inline void ScreenSize(int& width, int& height) {
  GdkScreen* screen = gdk_screen_get_default();
  width = gdk_screen_get_width(screen);
  height = gdk_screen_get_height(screen);
}

namespace detail {
inline void KeepWithin(GtkWidget*, GtkRequisition* requisition, gpointer limit) {
  requisition->width = std::min(requisition->width, GPOINTER_TO_INT(limit));
  requisition->height = std::min(requisition->height, GPOINTER_TO_INT(limit));
}
}  // namespace detail

// A fixed container that never asks for more than limit x limit pixels.
inline GtkWidget* NewBoundedFixed(int limit) {
  GtkWidget* fixed = gtk_fixed_new();
  g_signal_connect_after(fixed, "size-request", G_CALLBACK(detail::KeepWithin),
                         GINT_TO_POINTER(limit));
  return fixed;
}

#else

// ---- GTK 3 --------------------------------------------------------------------

inline void ConnectSwapped(gpointer object, const char* signal, GCallback handler, gpointer data) {
  g_signal_connect_data(object, signal, handler, data, nullptr, G_CONNECT_SWAPPED);
}

inline guint AddTimeout(guint milliseconds, GSourceFunc tick, gpointer data) {
  return g_timeout_add(milliseconds, tick, data);
}

inline void SetSizeRequest(GtkWidget* widget, int width, int height) {
  gtk_widget_set_size_request(widget, width, height);
}

inline GtkWidget* NewBox(GtkOrientation orientation) { return gtk_box_new(orientation, 0); }

inline void SetTextAlignment(GtkWidget* label, float x, float y) {
  gtk_label_set_xalign(GTK_LABEL(label), x);
  gtk_label_set_yalign(GTK_LABEL(label), y);
}

inline void SetMissingImage(GtkImage* image) {
  gtk_image_set_from_icon_name(image, "image-missing", GTK_ICON_SIZE_BUTTON);
}

inline GtkWidget* NewEntry(int maxLength) {
  GtkWidget* entry = gtk_entry_new();
  gtk_entry_set_max_length(GTK_ENTRY(entry), maxLength);
  return entry;
}

inline void SetEntryEditable(GtkWidget* entry, bool editable) {
  gtk_editable_set_editable(GTK_EDITABLE(entry), editable);
}

// GTK 3's entry is at least 150 pixels wide whatever its size request asks;
// room for no characters lets it be as narrow as asked.  Without a width
// (negative) it keeps its usual width.
inline void FitEntryToWidth(GtkWidget* entry, int width) {
  if (width >= 0) gtk_entry_set_width_chars(GTK_ENTRY(entry), 0);
}

// GTK 3 keeps a picture from a file as a pixbuf, or as a surface of the
// screen's scale (its size in device pixels).
inline bool PictureSize(GtkImage* image, int& width, int& height) {
  GtkImageType storage = gtk_image_get_storage_type(image);
  if (storage == GTK_IMAGE_PIXBUF) {
    GdkPixbuf* picture = gtk_image_get_pixbuf(image);
    if (!picture) return false;
    width = gdk_pixbuf_get_width(picture);
    height = gdk_pixbuf_get_height(picture);
    return true;
  }
  if (storage != GTK_IMAGE_SURFACE) return false;
  cairo_surface_t* surface = nullptr;
  g_object_get(image, "surface", &surface, nullptr);
  if (!surface) return false;
  double scaleX = 1, scaleY = 1;
  cairo_surface_get_device_scale(surface, &scaleX, &scaleY);
  width = int(cairo_image_surface_get_width(surface) / scaleX);
  height = int(cairo_image_surface_get_height(surface) / scaleY);
  cairo_surface_destroy(surface);
  return true;
}

// GTK 3's scrolled window asks for little whatever its child asks; this
// makes it as large as its child's size request, as on GTK 2.  Negative
// sizes are the natural size: nothing to follow.
inline void FollowChildSize(GtkWidget* scroller, int width, int height) {
  if (width >= 0) gtk_scrolled_window_set_min_content_width(GTK_SCROLLED_WINDOW(scroller), width);
  if (height >= 0)
    gtk_scrolled_window_set_min_content_height(GTK_SCROLLED_WINDOW(scroller), height);
}

// Whether the program runs on an X server, not on Wayland.
inline bool OnX11() {
#ifdef GDK_WINDOWING_X11
  return GDK_IS_X11_DISPLAY(gdk_display_get_default());
#else
  return false;
#endif
}

// Whether GTK keeps the user's list of recent files: GTK 3's file chooser
// reads and writes it.
inline constexpr bool KeepsRecentFiles = true;

inline int ScaleFactor(GtkWidget* widget) { return gtk_widget_get_scale_factor(widget); }

// The screen is what its monitors cover together.
inline void ScreenSize(int& width, int& height) {
  GdkDisplay* display = gdk_display_get_default();
  GdkRectangle all = {0, 0, 0, 0};
  for (int i = 0; i < gdk_display_get_n_monitors(display); ++i) {
    GdkRectangle area;
    gdk_monitor_get_geometry(gdk_display_get_monitor(display, i), &area);
    gdk_rectangle_union(&all, &area, &all);
  }
  width = all.width;
  height = all.height;
}

namespace detail {

// GtkFixed with a limit on what it asks for: GTK 3 has no "size-request"
// signal to cut a request short, so the class's own measuring is wrapped.
struct BoundedFixed {
  GtkFixed fixed;
  int limit;
};

inline GtkWidgetClass* FixedClass = nullptr;  // the parent class, once registered

inline void BoundedWidth(GtkWidget* widget, int* minimum, int* natural) {
  FixedClass->get_preferred_width(widget, minimum, natural);
  int limit = reinterpret_cast<BoundedFixed*>(widget)->limit;
  *minimum = std::min(*minimum, limit);
  *natural = std::min(*natural, limit);
}

inline void BoundedHeight(GtkWidget* widget, int* minimum, int* natural) {
  FixedClass->get_preferred_height(widget, minimum, natural);
  int limit = reinterpret_cast<BoundedFixed*>(widget)->limit;
  *minimum = std::min(*minimum, limit);
  *natural = std::min(*natural, limit);
}

inline void InitBoundedFixedClass(gpointer type, gpointer) {
  FixedClass = GTK_WIDGET_CLASS(g_type_class_peek_parent(type));
  GTK_WIDGET_CLASS(type)->get_preferred_width = BoundedWidth;
  GTK_WIDGET_CLASS(type)->get_preferred_height = BoundedHeight;
}

// One type for the process: an inline function's static is shared by every
// source that includes this header.
inline GType BoundedFixedType() {
  static const GType type = g_type_register_static_simple(
      GTK_TYPE_FIXED, "FensterBoundedFixed", sizeof(GtkFixedClass), InitBoundedFixedClass,
      sizeof(BoundedFixed), nullptr, GTypeFlags(0));
  return type;
}

}  // namespace detail

inline GtkWidget* NewBoundedFixed(int limit) {
  GtkWidget* fixed = GTK_WIDGET(g_object_new(detail::BoundedFixedType(), nullptr));
  reinterpret_cast<detail::BoundedFixed*>(fixed)->limit = limit;
  return fixed;
}

#endif

}  // namespace compat
