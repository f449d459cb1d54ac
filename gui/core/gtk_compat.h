// The calls that GTK 3 and GTK 4 renamed or dropped, under one name for
// every toolkit, so that the sources every build shares never ask which GTK
// they are built on.  This header is the only source in gui/ that does ask
// (the build's per-toolkit source lists choose the toolkit parts).  The GTK 2
// build makes GTK 2's own calls, as before; the GTK 3 build makes none that
// GTK 3.24 deprecates, the GTK 4 build none that 4.8 deprecates or lacks.
//
// Its sections: GTK 2 alone; GTK 3 and GTK 4, which share most of GTK 3's
// calls; GTK 3 alone; GTK 2 and GTK 3, which share what GTK 4 dropped (its
// containers, GdkWindow, GdkEvent, gtk_main); GTK 4 alone.
//
// What differs more than a call does is not here: a kind whose GTK widget
// is gone altogether (GtkCombo, GtkOptionMenu, GtkCList, GtkTree,
// GtkTooltips, GtkFileSelection; on GTK 4 GtkMenuBar and GtkMenu) calls a
// toolkit part of its own, declared in a header beside the kind and defined
// per toolkit in gtk2/, gtk3/ and gtk4/ folders.
#pragma once

#include <gtk/gtk.h>
#if GTK_CHECK_VERSION(4, 0, 0)
#include <gdk/x11/gdkx.h>  // the X server's windows, which the layer watches
#else
#include <gdk/gdkx.h>
#endif

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace compat {

// Where a frame's edge seems to lie: sunken or raised, in a plain or an
// etched line.
enum class Shadow { In, Out, EtchedIn, EtchedOut };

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

// A fixed container, the window's content, that never asks for more than
// limit x limit pixels.
inline GtkWidget* NewBoundedFixed(GtkWidget* window, int limit) {
  GtkWidget* fixed = gtk_fixed_new();
  g_signal_connect_after(fixed, "size-request", G_CALLBACK(detail::KeepWithin),
                         GINT_TO_POINTER(limit));
  gtk_container_add(GTK_CONTAINER(window), fixed);
  return fixed;
}

// The toplevel holding the widget; the topmost widget above it when it is
// in none.
inline GtkWidget* Toplevel(GtkWidget* widget) { return gtk_widget_get_toplevel(widget); }

#else

// ---- GTK 3 and GTK 4 ------------------------------------------------------------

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

inline GtkWidget* NewEntry(int maxLength) {
  GtkWidget* entry = gtk_entry_new();
  gtk_entry_set_max_length(GTK_ENTRY(entry), maxLength);
  return entry;
}

inline void SetEntryEditable(GtkWidget* entry, bool editable) {
  gtk_editable_set_editable(GTK_EDITABLE(entry), editable);
}

// GTK's scrolled window asks for little whatever its child asks; this makes
// it as large as its child's size request, as on GTK 2.  Negative sizes are
// the natural size: nothing to follow.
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

inline int ScaleFactor(GtkWidget* widget) { return gtk_widget_get_scale_factor(widget); }

// Whether GTK keeps the user's list of recent files: the file chooser of
// GTK 3 and 4 reads and writes it.
inline constexpr bool KeepsRecentFiles = true;

#endif

#if GTK_CHECK_VERSION(3, 0, 0) && !GTK_CHECK_VERSION(4, 0, 0)

// ---- GTK 3 --------------------------------------------------------------------

inline void ConnectSwapped(gpointer object, const char* signal, GCallback handler, gpointer data) {
  g_signal_connect_data(object, signal, handler, data, nullptr, G_CONNECT_SWAPPED);
}

inline void SetMissingImage(GtkImage* image) {
  gtk_image_set_from_icon_name(image, "image-missing", GTK_ICON_SIZE_BUTTON);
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

inline GtkWidget* NewBoundedFixed(GtkWidget* window, int limit) {
  GtkWidget* fixed = GTK_WIDGET(g_object_new(detail::BoundedFixedType(), nullptr));
  reinterpret_cast<detail::BoundedFixed*>(fixed)->limit = limit;
  gtk_container_add(GTK_CONTAINER(window), fixed);
  return fixed;
}

inline GtkWidget* Toplevel(GtkWidget* widget) { return gtk_widget_get_toplevel(widget); }

#endif

#if !GTK_CHECK_VERSION(4, 0, 0)

// ---- GTK 2 and GTK 3 --------------------------------------------------------------

inline void InitGtk() { gtk_init(nullptr, nullptr); }

inline GtkWidget* NewWindow() { return gtk_window_new(GTK_WINDOW_TOPLEVEL); }

// Where the window manager is asked to put a window.
inline void MoveWindow(GtkWidget* window, int x, int y) {
  gtk_window_move(GTK_WINDOW(window), x, y);
}

inline void DestroyWindow(GtkWidget* window) { gtk_widget_destroy(window); }

// A window's icon; one that cannot be read leaves the window as it was.
inline void SetIconFromFile(GtkWidget* window, const char* file) {
  GError* error = nullptr;
  gtk_window_set_icon_from_file(GTK_WINDOW(window), file, &error);
  g_clear_error(&error);
}

inline void SetIcon(GtkWidget* window, GdkPixbuf* picture) {
  gtk_window_set_icon(GTK_WINDOW(window), picture);
}

// A message dialog's texts wrap as GTK makes them.
inline void WrapMessageAtWords(GtkWidget*) {}

// child into a container that holds one (a window, frame, button, scrolled
// window), or at the end of a box.
inline void SetChild(GtkWidget* container, GtkWidget* child) {
  gtk_container_add(GTK_CONTAINER(container), child);
}

// child at the end of a box, padding pixels on both sides along the box;
// expand: it takes its share of what the box has to spare.
inline void PackInBox(GtkWidget* box, GtkWidget* child, bool expand, int padding) {
  gtk_box_pack_start(GTK_BOX(box), child, expand, expand, guint(padding));
}

// How a box holds a child: whether it takes its share of the space to
// spare (and fills it), and the pixels on both of its sides along the box.
struct Packing {
  bool expand = false;
  int padding = 0;
};
inline Packing PackingIn(GtkWidget* box, GtkWidget* child) {
  gboolean expand = FALSE, fill = FALSE;
  guint padding = 0;
  GtkPackType pack = GTK_PACK_START;
  gtk_box_query_child_packing(GTK_BOX(box), child, &expand, &fill, &padding, &pack);
  return {expand && fill && pack == GTK_PACK_START, int(padding)};
}

// Empty space of width pixels around what a container holds.
inline void SetBorderWidth(GtkWidget* container, int width) {
  gtk_container_set_border_width(GTK_CONTAINER(container), guint(width));
}
inline int BorderWidth(GtkWidget* container) {
  return int(gtk_container_get_border_width(GTK_CONTAINER(container)));
}

// A widget's children, first to last; none for a widget that holds none.
inline std::vector<GtkWidget*> Children(GtkWidget* widget) {
  std::vector<GtkWidget*> children;
  if (!GTK_IS_CONTAINER(widget)) return children;
  GList* list = gtk_container_get_children(GTK_CONTAINER(widget));
  for (GList* l = list; l; l = l->next) children.push_back(GTK_WIDGET(l->data));
  g_list_free(list);
  return children;
}

// A widget's children with those it keeps for itself (a frame's title, a
// scrolled window's bars), first to last.
inline std::vector<GtkWidget*> EveryChild(GtkWidget* widget) {
  std::vector<GtkWidget*> children;
  if (GTK_IS_CONTAINER(widget))
    gtk_container_forall(
        GTK_CONTAINER(widget),
        [](GtkWidget* child, gpointer all) {
          static_cast<std::vector<GtkWidget*>*>(all)->push_back(child);
        },
        &children);
  return children;
}

// What a widget of one child holds (a button, a frame, a scrolled window);
// null when it holds nothing.
inline GtkWidget* ChildOf(GtkWidget* widget) {
  return GTK_IS_BIN(widget) ? gtk_bin_get_child(GTK_BIN(widget)) : nullptr;
}

// Shows the widget and everything inside it.
inline void ShowAll(GtkWidget* widget) { gtk_widget_show_all(widget); }

// A new widget is hidden until it is shown.
inline void StartHidden(GtkWidget*) {}

// The registry's hold on a widget of a window, for as long as the window
// lives: GTK 2 and 3 destroy a window's widgets after its "destroy".
inline void HoldWidget(GtkWidget*) {}
inline void ReleaseWidget(GtkWidget*) {}

// Where a child sits on a fixed container.
inline void PositionOnFixed(GtkWidget* fixed, GtkWidget* child, int* x, int* y) {
  gtk_container_child_get(GTK_CONTAINER(fixed), child, "x", x, "y", y, nullptr);
}

inline GtkWidget* NewScroller() { return gtk_scrolled_window_new(nullptr, nullptr); }

// A frame's edge, and what it is; none for no shadow.
namespace detail {
constexpr GtkShadowType ShadowTypes[] = {GTK_SHADOW_IN, GTK_SHADOW_OUT, GTK_SHADOW_ETCHED_IN,
                                         GTK_SHADOW_ETCHED_OUT};
}  // namespace detail
inline void SetFrameShadow(GtkWidget* frame, Shadow shadow) {
  gtk_frame_set_shadow_type(GTK_FRAME(frame), detail::ShadowTypes[int(shadow)]);
}
inline std::optional<Shadow> FrameShadow(GtkWidget* frame) {
  GtkShadowType type = gtk_frame_get_shadow_type(GTK_FRAME(frame));
  for (Shadow shadow : {Shadow::In, Shadow::Out, Shadow::EtchedIn, Shadow::EtchedOut})
    if (detail::ShadowTypes[int(shadow)] == type) return shadow;
  return std::nullopt;
}

// A picture for an image to show as it is, from a file (GTK's broken
// image for one it cannot load) or from pixels.
inline void SetImageFile(GtkImage* image, const char* file) {
  gtk_image_set_from_file(image, file);
}
inline GtkWidget* NewImageOf(GdkPixbuf* picture) { return gtk_image_new_from_pixbuf(picture); }
inline void SetImagePicture(GtkImage* image, GdkPixbuf* picture) {
  gtk_image_set_from_pixbuf(image, picture);
}

// A text field's text, UTF-8.
inline const char* EntryText(GtkEntry* entry) { return gtk_entry_get_text(entry); }
inline void SetEntryText(GtkEntry* entry, const char* text) { gtk_entry_set_text(entry, text); }

// A check box with its caption in a label of its own.
inline GtkWidget* NewCheckBox(const char* caption) {
  return gtk_check_button_new_with_label(caption);
}

// A check box's state.
inline bool IsChecked(GtkWidget* box) {
  return gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(box));
}
inline void SetChecked(GtkWidget* box, bool checked) {
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(box), checked);
}

// Presses a button (a check box too) as a click does: its "clicked".
inline void PressButton(GtkWidget* button) { gtk_button_clicked(GTK_BUTTON(button)); }

// The main loop, and its end: the innermost gtk_main, which is the layer's
// (a dialog's loop is none).
inline void RunLoop() { gtk_main(); }
inline void EndLoop() { gtk_main_quit(); }

// Runs a dialog in a loop of its own until it is answered: its response.
inline int RunDialog(GtkWidget* dialog) { return gtk_dialog_run(GTK_DIALOG(dialog)); }

// Shows a dialog of the layer, with a parent window or without one.
inline void ShowDialog(GtkWidget* dialog) { gtk_widget_show(dialog); }

// Whether events from the display server wait in GDK's queue.
inline bool EventsPending() { return gdk_events_pending(); }

// The window manager's request to close a window: GTK's delete event.
inline void RequestClose(GtkWidget* window) {
  GdkEvent* event = gdk_event_new(GDK_DELETE);
  event->any.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(window)));
  event->any.send_event = TRUE;
  gtk_main_do_event(event);
  gdk_event_free(event);
}

// Whether the display server shows the toplevel: mapped, and out of the
// withdrawn state, which ends with the display server's MapNotify.
inline bool MappedByDisplay(GtkWidget* toplevel) {
  GdkWindow* window = gtk_widget_get_window(toplevel);
  return window && gtk_widget_get_mapped(toplevel) &&
         !(gdk_window_get_state(window) & GDK_WINDOW_STATE_WITHDRAWN);
}

namespace detail {
inline gboolean RelayMapped(GtkWidget* widget, GdkEvent*, gpointer mapped) {
  reinterpret_cast<void (*)(GtkWidget*)>(mapped)(widget);
  return FALSE;
}
}  // namespace detail

// Calls mapped(widget) each time the display server has mapped the widget's
// toplevel.
inline void WhenMappedByDisplay(GtkWidget* widget, void (*mapped)(GtkWidget*)) {
  g_signal_connect(widget, "map-event", G_CALLBACK(detail::RelayMapped),
                   reinterpret_cast<gpointer>(mapped));
}

// Whether the window is a toplevel of its own, not a pop-up (a menu, a list).
inline bool IsToplevelWindow(GtkWindow* window) {
  return gtk_window_get_window_type(window) == GTK_WINDOW_TOPLEVEL;
}

// Raises the toplevel above the program's others.
inline void RaiseWindow(GtkWidget* toplevel) { gdk_window_raise(gtk_widget_get_window(toplevel)); }

// Whether the widget itself can hold the keyboard focus.
inline bool TakesFocus(GtkWidget* widget) { return gtk_widget_get_can_focus(widget); }

// The widget that has the widget's own window on the display (a menu's is
// the popup window it drops down in); null for one in no window.
inline GtkWidget* SurfaceWidget(GtkWidget* widget) {
  GtkWidget* toplevel = gtk_widget_get_toplevel(widget);
  return GTK_IS_WINDOW(toplevel) ? toplevel : nullptr;
}

// A point of one widget in another's pixels; false when they share no
// toplevel.
inline bool TranslatePoint(GtkWidget* from, GtkWidget* to, int x, int y, int* toX, int* toY) {
  return gtk_widget_translate_coordinates(from, to, x, y, toX, toY);
}

// Where the toplevel's corner is: on X on the screen; on Wayland, where GDK
// puts every toplevel at its own origin, 0, 0.
inline void OriginOnScreen(GtkWidget* toplevel, int* x, int* y) {
  gdk_window_get_origin(gtk_widget_get_window(toplevel), x, y);
}

// The toplevel's X window; 0 before it has one.  X only.
inline unsigned long XWindowOf(GtkWidget* toplevel) {
  GdkWindow* window = gtk_widget_get_window(toplevel);
  return window ? GDK_WINDOW_XID(window) : 0;
}

namespace detail {
inline GdkFilterReturn RelayXEvent(GdkXEvent* native, GdkEvent*, gpointer seen) {
  reinterpret_cast<void (*)(const XEvent&)>(seen)(*static_cast<const XEvent*>(native));
  return GDK_FILTER_CONTINUE;
}
}  // namespace detail

// Shows seen every event from the X server before GDK handles it.  X only.
inline void WatchXEvents(void (*seen)(const XEvent&)) {
  gdk_window_add_filter(nullptr, detail::RelayXEvent, reinterpret_cast<gpointer>(seen));
}

// The visible modal window that keeps input from the others, as GTK's grab
// does; null for none.  An open menu's grab is no window's.
inline GtkWidget* ModalToplevel() {
  GtkWidget* grab = gtk_grab_get_current();
  GtkWidget* modal = grab ? gtk_widget_get_toplevel(grab) : nullptr;
  return modal && GTK_IS_WINDOW(modal) && gtk_window_get_modal(GTK_WINDOW(modal)) ? modal : nullptr;
}

// Gives a toplevel's accessible object its name and description where an
// accessibility implementation made a real one; "" leaves GTK's.
inline void NameAccessible(GtkWidget* toplevel, const std::string& name,
                           const std::string& description) {
  AtkObject* accessible = gtk_widget_get_accessible(toplevel);
  if (!GTK_IS_ACCESSIBLE(accessible)) return;
  if (!name.empty()) atk_object_set_name(accessible, name.c_str());
  if (!description.empty()) atk_object_set_description(accessible, description.c_str());
}

// Starts watching which event GTK handles (GTK 4 only needs to).
inline void WatchDeviceEvents() {}

// Whether GTK handles a device's event now (a click, a key, the window
// manager's close request), whose signals a person caused.
inline bool HandlingDeviceEvent() {
  GdkEvent* current = gtk_get_current_event();
  GdkEventType type = current ? current->type : GDK_NOTHING;
  if (current) gdk_event_free(current);
  switch (type) {
    case GDK_BUTTON_PRESS:
    case GDK_2BUTTON_PRESS:
    case GDK_3BUTTON_PRESS:
    case GDK_BUTTON_RELEASE:
    case GDK_KEY_PRESS:
    case GDK_KEY_RELEASE:
    case GDK_DELETE:
      return true;
    default:
      return false;
  }
}

#else

// ---- GTK 4 --------------------------------------------------------------------
// GTK 4 has no event signals, no containers, no GdkWindow and no gtk_main:
// the calls below make the same of event controllers, a widget's own
// children, GdkSurface and a GMainLoop.

namespace detail {

// A handler of the layer's, as the dispatch defines it: (source, value).
using Handler = gint (*)(gpointer, gpointer);

// What a relayed signal calls: the handler with its data, for one state.
struct Relay {
  GCallback handler;
  gpointer data;
  bool active;
};

inline void DeleteRelay(gpointer relay, GClosure*) { delete static_cast<Relay*>(relay); }

// A window's focus is whether it is the active toplevel.
inline void RelayActive(GObject* window, GParamSpec*, gpointer data) {
  Relay* relay = static_cast<Relay*>(data);
  if (bool(gtk_window_is_active(GTK_WINDOW(window))) == relay->active)
    reinterpret_cast<Handler>(relay->handler)(relay->data, window);
}

inline void ConnectActive(gpointer window, bool active, GCallback handler, gpointer data) {
  g_signal_connect_data(window, "notify::is-active", G_CALLBACK(RelayActive),
                        new Relay{handler, data, active}, DeleteRelay, GConnectFlags(0));
}

// A widget's focus: its focus controller's enter and leave, for the focus
// anywhere inside it (a text field's focus is in its text).
inline void ConnectFocus(gpointer widget, const char* change, GCallback handler, gpointer data) {
  GtkEventController* focus = gtk_event_controller_focus_new();
  gtk_widget_add_controller(GTK_WIDGET(widget), focus);
  g_signal_connect_data(focus, change, handler, data, nullptr, G_CONNECT_SWAPPED);
}

}  // namespace detail

// Connects handler swapped, as on GTK 2 and 3: GTK calls handler(data, the
// signal's values...).  GTK 2's event signals become GTK 4's ways of telling
// the same: "delete_event" a window's "close-request", "focus_in_event" and
// "focus_out_event" a window's activation, or a widget's focus controller.
inline void ConnectSwapped(gpointer object, const char* signal, GCallback handler, gpointer data) {
  std::string_view name = signal;
  bool focusIn = name == "focus_in_event", focusOut = name == "focus_out_event";
  if (name == "delete_event")
    g_signal_connect_data(object, "close-request", handler, data, nullptr, G_CONNECT_SWAPPED);
  else if ((focusIn || focusOut) && GTK_IS_WINDOW(object))
    detail::ConnectActive(object, focusIn, handler, data);
  else if (focusIn || focusOut)
    detail::ConnectFocus(object, focusIn ? "enter" : "leave", handler, data);
  else
    g_signal_connect_data(object, signal, handler, data, nullptr, G_CONNECT_SWAPPED);
}

// GTK 4's image shows its picture at a size of its own, the icon size
// unless told: a picture is shown at its own, the larger of its sides.
inline void ShowAtOwnSize(GtkImage* image) {
  GdkPaintable* picture = gtk_image_get_storage_type(image) == GTK_IMAGE_PAINTABLE
                              ? gtk_image_get_paintable(image)
                              : nullptr;
  gtk_image_set_pixel_size(image, picture ? std::max(gdk_paintable_get_intrinsic_width(picture),
                                                     gdk_paintable_get_intrinsic_height(picture))
                                          : -1);
}

inline void SetMissingImage(GtkImage* image) {
  gtk_image_set_from_icon_name(image, "image-missing");
  ShowAtOwnSize(image);
}

// An animation shows its first picture: GTK 4's image shows still ones.
inline void SetImageFile(GtkImage* image, const char* file) {
  gtk_image_set_from_file(image, file);
  ShowAtOwnSize(image);
}

// Room for no characters lets a text field be as narrow as its size request
// asks.
inline void FitEntryToWidth(GtkWidget* entry, int width) {
  if (width >= 0) gtk_editable_set_width_chars(GTK_EDITABLE(entry), 0);
}

// GTK 4 keeps every picture as a paintable, of its own size.
inline bool PictureSize(GtkImage* image, int& width, int& height) {
  if (gtk_image_get_storage_type(image) != GTK_IMAGE_PAINTABLE) return false;
  GdkPaintable* picture = gtk_image_get_paintable(image);
  if (!picture) return false;
  width = gdk_paintable_get_intrinsic_width(picture);
  height = gdk_paintable_get_intrinsic_height(picture);
  return width > 0 && height > 0;
}

inline void ScreenSize(int& width, int& height) {
  GListModel* monitors = gdk_display_get_monitors(gdk_display_get_default());
  GdkRectangle all = {0, 0, 0, 0};
  for (guint i = 0; i < g_list_model_get_n_items(monitors); ++i) {
    GdkMonitor* monitor = GDK_MONITOR(g_list_model_get_item(monitors, i));
    GdkRectangle area;
    gdk_monitor_get_geometry(monitor, &area);
    gdk_rectangle_union(&all, &area, &all);
    g_object_unref(monitor);
  }
  width = all.width;
  height = all.height;
}

namespace detail {

// GTK 4's fixed container measures through its layout manager, whose type
// is final: the window holds a widget of one child, the fixed container,
// that asks for what the fixed container asks, within the limit.
struct Bound {
  GtkWidget widget;
  int limits[2];  // by GtkOrientation: the width, the height
};

inline GtkWidgetClass* BoundParentClass = nullptr;

inline void BoundMeasure(GtkWidget* widget, GtkOrientation orientation, int forSize, int* minimum,
                         int* natural, int* minimumBaseline, int* naturalBaseline) {
  *minimum = *natural = 0;
  *minimumBaseline = *naturalBaseline = -1;
  GtkWidget* fixed = gtk_widget_get_first_child(widget);
  if (!fixed) return;
  gtk_widget_measure(fixed, orientation, forSize, minimum, natural, nullptr, nullptr);
  int limit = reinterpret_cast<Bound*>(widget)->limits[orientation];
  *minimum = std::min(*minimum, limit);
  *natural = std::min(*natural, limit);
}

inline void BoundAllocate(GtkWidget* widget, int width, int height, int baseline) {
  if (GtkWidget* fixed = gtk_widget_get_first_child(widget))
    gtk_widget_allocate(fixed, width, height, baseline, nullptr);
}

inline void BoundDispose(GObject* object) {
  if (GtkWidget* fixed = gtk_widget_get_first_child(GTK_WIDGET(object))) gtk_widget_unparent(fixed);
  G_OBJECT_CLASS(BoundParentClass)->dispose(object);
}

inline void InitBoundClass(gpointer type, gpointer) {
  BoundParentClass = GTK_WIDGET_CLASS(g_type_class_peek_parent(type));
  GTK_WIDGET_CLASS(type)->measure = BoundMeasure;
  GTK_WIDGET_CLASS(type)->size_allocate = BoundAllocate;
  G_OBJECT_CLASS(type)->dispose = BoundDispose;
}

inline GType BoundType() {
  static const GType type =
      g_type_register_static_simple(GTK_TYPE_WIDGET, "FensterBound", sizeof(GtkWidgetClass),
                                    InitBoundClass, sizeof(Bound), nullptr, GTypeFlags(0));
  return type;
}

}  // namespace detail

// GTK 4's renderer draws a window's whole surface at once, and one larger
// than the screen it cannot make: the limit is the screen's size too.
inline GtkWidget* NewBoundedFixed(GtkWidget* window, int limit) {
  int width = 0, height = 0;
  ScreenSize(width, height);
  GtkWidget* bound = GTK_WIDGET(g_object_new(detail::BoundType(), nullptr));
  int* limits = reinterpret_cast<detail::Bound*>(bound)->limits;
  limits[GTK_ORIENTATION_HORIZONTAL] = std::min(limit, width);
  limits[GTK_ORIENTATION_VERTICAL] = std::min(limit, height);
  GtkWidget* fixed = gtk_fixed_new();
  gtk_widget_set_parent(fixed, bound);
  gtk_window_set_child(GTK_WINDOW(window), bound);
  return fixed;
}

inline GtkWidget* Toplevel(GtkWidget* widget) {
  while (GtkWidget* parent = gtk_widget_get_parent(widget)) widget = parent;
  return widget;
}

inline void InitGtk() { gtk_init(); }

inline GtkWidget* NewWindow() { return gtk_window_new(); }

// GTK 4 places no window of its own: the window manager or the compositor
// does.
inline void MoveWindow(GtkWidget*, int, int) {}

inline void DestroyWindow(GtkWidget* window) { gtk_window_destroy(GTK_WINDOW(window)); }

// A box appends; every other widget of one child has a "child".
inline void SetChild(GtkWidget* container, GtkWidget* child) {
  if (GTK_IS_BOX(container))
    gtk_box_append(GTK_BOX(container), child);
  else
    g_object_set(container, "child", child, nullptr);
}

inline void PackInBox(GtkWidget* box, GtkWidget* child, bool expand, int padding) {
  if (gtk_orientable_get_orientation(GTK_ORIENTABLE(box)) == GTK_ORIENTATION_HORIZONTAL) {
    gtk_widget_set_margin_start(child, padding);
    gtk_widget_set_margin_end(child, padding);
    gtk_widget_set_hexpand(child, expand);
  } else {
    gtk_widget_set_margin_top(child, padding);
    gtk_widget_set_margin_bottom(child, padding);
    gtk_widget_set_vexpand(child, expand);
  }
  gtk_box_append(GTK_BOX(box), child);
}

struct Packing {
  bool expand = false;
  int padding = 0;
};
inline Packing PackingIn(GtkWidget* box, GtkWidget* child) {
  if (gtk_orientable_get_orientation(GTK_ORIENTABLE(box)) == GTK_ORIENTATION_HORIZONTAL)
    return {bool(gtk_widget_get_hexpand(child)), gtk_widget_get_margin_start(child)};
  return {bool(gtk_widget_get_vexpand(child)), gtk_widget_get_margin_top(child)};
}

inline void SetBorderWidth(GtkWidget* widget, int width) {
  gtk_widget_set_margin_start(widget, width);
  gtk_widget_set_margin_end(widget, width);
  gtk_widget_set_margin_top(widget, width);
  gtk_widget_set_margin_bottom(widget, width);
}
inline int BorderWidth(GtkWidget* widget) { return gtk_widget_get_margin_top(widget); }

inline std::vector<GtkWidget*> Children(GtkWidget* widget) {
  std::vector<GtkWidget*> children;
  for (GtkWidget* c = gtk_widget_get_first_child(widget); c; c = gtk_widget_get_next_sibling(c))
    children.push_back(c);
  return children;
}

// GTK 4 keeps every child among them.
inline std::vector<GtkWidget*> EveryChild(GtkWidget* widget) { return Children(widget); }

// The widget's "child", where it has one: GTK 4's scrolled window and frame
// hold more widgets than their child (the scroll bars, the title).
inline GtkWidget* ChildOf(GtkWidget* widget) {
  if (!g_object_class_find_property(G_OBJECT_GET_CLASS(widget), "child")) return nullptr;
  GtkWidget* child = nullptr;
  g_object_get(widget, "child", &child, nullptr);
  if (child) g_object_unref(child);  // the widget holds it
  return child;
}

inline void ShowAll(GtkWidget* widget) {
  gtk_widget_show(widget);
  for (GtkWidget* child : Children(widget)) ShowAll(child);
}

// GTK 4's widgets are visible from the start, but for windows; the layer's
// stay hidden until it shows them, as GTK 2's and 3's do.
inline void StartHidden(GtkWidget* widget) { gtk_widget_hide(widget); }

// GTK 4 takes a window's widgets away before its "destroy", where the
// window's close rule reads them: the registry holds a reference to each.
inline void HoldWidget(GtkWidget* widget) { g_object_ref(widget); }
inline void ReleaseWidget(GtkWidget* widget) { g_object_unref(widget); }

// Read from the child's transform: 4.8's gtk_fixed_get_child_position gives
// 0, 0 for every child.
inline void PositionOnFixed(GtkWidget* fixed, GtkWidget* child, int* x, int* y) {
  float left = 0, top = 0;
  if (GskTransform* place = gtk_fixed_get_child_transform(GTK_FIXED(fixed), child))
    gsk_transform_to_translate(place, &left, &top);
  *x = int(left);
  *y = int(top);
}

inline GtkWidget* NewScroller() { return gtk_scrolled_window_new(); }

namespace detail {

// GTK 4 draws a frame's edge as its style sheet says: one class per shadow.
constexpr const char* ShadowClasses[] = {"fenster-shadow-in", "fenster-shadow-out",
                                         "fenster-shadow-etched-in", "fenster-shadow-etched-out"};

inline void LoadShadowStyles() {
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  GtkCssProvider* styles = gtk_css_provider_new();
  gtk_css_provider_load_from_data(
      styles,
      "frame.fenster-shadow-in { border: 2px inset alpha(currentColor, 0.4); border-radius: 0; }"
      "frame.fenster-shadow-out { border: 2px outset alpha(currentColor, 0.4); border-radius: 0; }"
      "frame.fenster-shadow-etched-in { border: 2px groove alpha(currentColor, 0.4);"
      " border-radius: 0; }"
      "frame.fenster-shadow-etched-out { border: 2px ridge alpha(currentColor, 0.4);"
      " border-radius: 0; }",
      -1);
  gtk_style_context_add_provider_for_display(gdk_display_get_default(), GTK_STYLE_PROVIDER(styles),
                                             GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  g_object_unref(styles);
}

}  // namespace detail

inline void SetFrameShadow(GtkWidget* frame, Shadow shadow) {
  detail::LoadShadowStyles();
  for (const char* name : detail::ShadowClasses) gtk_widget_remove_css_class(frame, name);
  gtk_widget_add_css_class(frame, detail::ShadowClasses[int(shadow)]);
}
inline std::optional<Shadow> FrameShadow(GtkWidget* frame) {
  for (Shadow shadow : {Shadow::In, Shadow::Out, Shadow::EtchedIn, Shadow::EtchedOut})
    if (gtk_widget_has_css_class(frame, detail::ShadowClasses[int(shadow)])) return shadow;
  return std::nullopt;  // GTK 4's own frame
}

// The picture's pixels, as GTK 4 draws them: a texture of their own bytes,
// made once per picture and kept with it, so that the images of one picture
// share one texture as GTK 3's share one pixbuf.
inline GdkTexture* TextureOf(GdkPixbuf* picture) {
  constexpr char Key[] = "fenster-texture";
  if (auto* made = static_cast<GdkTexture*>(g_object_get_data(G_OBJECT(picture), Key))) return made;
  GBytes* pixels = gdk_pixbuf_read_pixel_bytes(picture);
  GdkTexture* texture = gdk_memory_texture_new(
      gdk_pixbuf_get_width(picture), gdk_pixbuf_get_height(picture),
      gdk_pixbuf_get_has_alpha(picture) ? GDK_MEMORY_R8G8B8A8 : GDK_MEMORY_R8G8B8, pixels,
      gsize(gdk_pixbuf_get_rowstride(picture)));
  g_bytes_unref(pixels);
  g_object_set_data_full(G_OBJECT(picture), Key, texture, g_object_unref);
  return texture;
}

namespace detail {

constexpr char IconKey[] = "fenster-icon";

// GtkWindow hands its surface the icon theme's icons (or none) as it
// realizes: the window's own icon goes on after that, and again whenever
// it changes.
inline void ApplyIcon(GtkWidget* window, gpointer = nullptr) {
  auto* icon = static_cast<GdkTexture*>(g_object_get_data(G_OBJECT(window), IconKey));
  GdkSurface* surface = gtk_native_get_surface(GTK_NATIVE(window));
  if (!icon || !surface) return;
  GList icons = {icon, nullptr, nullptr};
  gdk_toplevel_set_icon_list(GDK_TOPLEVEL(surface), &icons);
}

// Takes the reference to icon.
inline void KeepIcon(GtkWidget* window, GdkTexture* icon) {
  if (!g_object_get_data(G_OBJECT(window), IconKey))
    g_signal_connect_after(window, "realize", G_CALLBACK(ApplyIcon), nullptr);
  g_object_set_data_full(G_OBJECT(window), IconKey, icon, g_object_unref);
  ApplyIcon(window);
}

}  // namespace detail

// A window's icon, which GTK 4 would take by name from the icon theme alone:
// its pixels go to the window's surface (on X its _NET_WM_ICON).  One that
// cannot be read leaves the window as it was.
inline void SetIconFromFile(GtkWidget* window, const char* file) {
  if (GdkTexture* icon = gdk_texture_new_from_filename(file, nullptr))
    detail::KeepIcon(window, icon);
}

inline void SetIcon(GtkWidget* window, GdkPixbuf* picture) {
  detail::KeepIcon(window, GDK_TEXTURE(g_object_ref(TextureOf(picture))));
}

// The icon SetIcon or SetIconFromFile gave the window; null for none.
inline GdkTexture* IconOf(GtkWidget* window) {
  return static_cast<GdkTexture*>(g_object_get_data(G_OBJECT(window), detail::IconKey));
}

// A message dialog's texts wrap at words, and so their natural width is
// found at words too: GTK 4.8 finds it otherwise for a text ending in a
// space so that a width for a height comes out wider than the smallest
// width, and says so on stderr ("Expect overlapping widgets").
inline void WrapMessageAtWords(GtkWidget* dialog) {
  GtkWidget* area = gtk_message_dialog_get_message_area(GTK_MESSAGE_DIALOG(dialog));
  for (GtkWidget* c = gtk_widget_get_first_child(area); c; c = gtk_widget_get_next_sibling(c))
    if (GTK_IS_LABEL(c)) gtk_label_set_natural_wrap_mode(GTK_LABEL(c), GTK_NATURAL_WRAP_WORD);
}

inline void SetImagePicture(GtkImage* image, GdkPixbuf* picture) {
  if (picture)
    gtk_image_set_from_paintable(image, GDK_PAINTABLE(TextureOf(picture)));
  else
    gtk_image_clear(image);
  ShowAtOwnSize(image);
}

inline GtkWidget* NewImageOf(GdkPixbuf* picture) {
  GtkWidget* image = gtk_image_new();
  SetImagePicture(GTK_IMAGE(image), picture);
  return image;
}

inline const char* EntryText(GtkEntry* entry) { return gtk_editable_get_text(GTK_EDITABLE(entry)); }
inline void SetEntryText(GtkEntry* entry, const char* text) {
  gtk_editable_set_text(GTK_EDITABLE(entry), text);
}

// GTK 4's check button makes no label of an empty caption.
inline GtkWidget* NewCheckBox(const char* caption) {
  GtkWidget* box = gtk_check_button_new();
  gtk_check_button_set_child(GTK_CHECK_BUTTON(box), gtk_label_new(caption));
  return box;
}

// GTK 4's check button is no toggle button.
inline bool IsChecked(GtkWidget* box) { return gtk_check_button_get_active(GTK_CHECK_BUTTON(box)); }
inline void SetChecked(GtkWidget* box, bool checked) {
  gtk_check_button_set_active(GTK_CHECK_BUTTON(box), checked);
}

// GTK 4's check button is no button: a click toggles it.
inline void PressButton(GtkWidget* button) {
  if (GTK_IS_CHECK_BUTTON(button))
    SetChecked(button, !IsChecked(button));
  else
    g_signal_emit_by_name(button, "clicked");
}

namespace detail {
inline GMainLoop* MainLoop = nullptr;  // the innermost RunLoop's
}  // namespace detail

// The layer's loop is a GMainLoop of its own; a dialog's loop is another.
inline void RunLoop() {
  GMainLoop* outer = detail::MainLoop;
  detail::MainLoop = g_main_loop_new(nullptr, FALSE);
  g_main_loop_run(detail::MainLoop);
  g_main_loop_unref(detail::MainLoop);
  detail::MainLoop = outer;
}
inline void EndLoop() {
  if (detail::MainLoop) g_main_loop_quit(detail::MainLoop);
}

namespace detail {

struct DialogRun {
  GtkWidget* dialog;
  GMainLoop* loop;
  int response;
  bool gone;  // destroyed under the loop
};

inline void OnDialogResponse(GtkDialog*, int response, gpointer run) {
  static_cast<DialogRun*>(run)->response = response;
  g_main_loop_quit(static_cast<DialogRun*>(run)->loop);
}

// Closing answers as GTK 3's run does (GTK_RESPONSE_DELETE_EVENT), and
// leaves the dialog to its caller.
inline gboolean OnDialogCloseRequest(GtkWindow* dialog, gpointer) {
  gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_DELETE_EVENT);
  return TRUE;
}

inline void OnDialogDestroyed(GtkWidget*, gpointer run) {
  static_cast<DialogRun*>(run)->gone = true;
  g_main_loop_quit(static_cast<DialogRun*>(run)->loop);
}

inline bool IsToplevel(GListModel* toplevels, GtkWidget* window) {
  for (guint i = 0; i < g_list_model_get_n_items(toplevels); ++i) {
    gpointer toplevel = g_list_model_get_item(toplevels, i);
    g_object_unref(toplevel);
    if (toplevel == window) return true;
  }
  return false;
}

// GTK 4 destroys a window by taking it from its toplevels; its "destroy"
// would come with its last reference, which the run holds.  It comes now,
// as on GTK 2 and 3, and ends the run.
inline void OnToplevelsChanged(GListModel* toplevels, guint, guint, guint, gpointer data) {
  auto* run = static_cast<DialogRun*>(data);
  if (!run->gone && !IsToplevel(toplevels, run->dialog)) g_object_run_dispose(G_OBJECT(run->dialog));
}

inline gboolean Release(gpointer object) {
  g_object_unref(object);
  return G_SOURCE_REMOVE;
}

}  // namespace detail

// GTK 4 writes "GtkDialog mapped without a transient parent" on stderr for
// a dialog without a parent window, which a dialog of the layer may be
// (window 0): it gets one for the moment it is mapped, a window that is
// never shown, of which the display server hears nothing.
inline void ShowDialog(GtkWidget* dialog) {
  GtkWindow* window = GTK_WINDOW(dialog);
  if (gtk_window_get_transient_for(window) || gtk_widget_get_visible(dialog))
    return gtk_widget_show(dialog);
  GtkWidget* standIn = gtk_window_new();
  gtk_window_set_transient_for(window, GTK_WINDOW(standIn));
  gtk_widget_show(dialog);
  gtk_window_set_transient_for(window, nullptr);
  gtk_window_destroy(GTK_WINDOW(standIn));
}

// gtk_dialog_run is gone: the dialog runs modal in a GMainLoop of its own
// until its response, or until it is destroyed (GTK_RESPONSE_NONE).  A
// dialog destroyed under the loop is held until the loop is idle again, so
// that its caller's own destruction of it finds it, and does nothing.
inline int RunDialog(GtkWidget* dialog) {
  detail::DialogRun run{dialog, g_main_loop_new(nullptr, FALSE), GTK_RESPONSE_NONE, false};
  g_object_ref(dialog);
  gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
  gulong handlers[] = {
      g_signal_connect(dialog, "response", G_CALLBACK(detail::OnDialogResponse), &run),
      g_signal_connect(dialog, "close-request", G_CALLBACK(detail::OnDialogCloseRequest), nullptr),
      g_signal_connect(dialog, "destroy", G_CALLBACK(detail::OnDialogDestroyed), &run)};
  GListModel* toplevels = gtk_window_get_toplevels();
  gulong watching =
      g_signal_connect(toplevels, "items-changed", G_CALLBACK(detail::OnToplevelsChanged), &run);
  ShowDialog(dialog);
  if (!run.gone) g_main_loop_run(run.loop);
  g_signal_handler_disconnect(toplevels, watching);
  if (run.gone) {  // its handlers went with it
    g_idle_add_full(G_PRIORITY_LOW, detail::Release, dialog, nullptr);
  } else {
    for (gulong handler : handlers) g_signal_handler_disconnect(dialog, handler);
    g_object_unref(dialog);
  }
  g_main_loop_unref(run.loop);
  return run.response;
}

// GTK 4 keeps its queue of events to itself: whether anything waits for the
// loop, GDK's events among it.
inline bool EventsPending() { return g_main_context_pending(nullptr); }

inline void RequestClose(GtkWidget* window) { gtk_window_close(GTK_WINDOW(window)); }

inline GdkSurface* SurfaceOf(GtkWidget* toplevel) {
  return GTK_IS_NATIVE(toplevel) ? gtk_native_get_surface(GTK_NATIVE(toplevel)) : nullptr;
}

inline bool MappedByDisplay(GtkWidget* toplevel) {
  GdkSurface* surface = SurfaceOf(toplevel);
  return surface && gtk_widget_get_mapped(toplevel) && gdk_surface_get_mapped(surface);
}

namespace detail {

inline void RelaySurfaceMapped(GObject* surface, GParamSpec*, gpointer widget) {
  if (!gdk_surface_get_mapped(GDK_SURFACE(surface))) return;
  auto mapped = reinterpret_cast<void (*)(GtkWidget*)>(
      g_object_get_data(G_OBJECT(widget), "fenster-when-mapped"));
  mapped(GTK_WIDGET(widget));
}

// The surface exists once the widget is realized, which mapping it does first.
inline void RelayMapped(GtkWidget* widget, gpointer) {
  GdkSurface* surface = SurfaceOf(widget);
  if (!surface || g_object_get_data(G_OBJECT(widget), "fenster-watching-surface")) return;
  g_object_set_data(G_OBJECT(widget), "fenster-watching-surface", surface);
  g_signal_connect_object(surface, "notify::mapped", G_CALLBACK(RelaySurfaceMapped), widget,
                          GConnectFlags(0));
  RelaySurfaceMapped(G_OBJECT(surface), nullptr, widget);
}

}  // namespace detail

// GTK 4 maps a window as it is shown: one shown before it is watched (a
// dialog shown, then announced) is watched from now on.
inline void WhenMappedByDisplay(GtkWidget* widget, void (*mapped)(GtkWidget*)) {
  g_object_set_data(G_OBJECT(widget), "fenster-when-mapped", reinterpret_cast<gpointer>(mapped));
  g_signal_connect(widget, "map", G_CALLBACK(detail::RelayMapped), nullptr);
  if (gtk_widget_get_mapped(widget)) detail::RelayMapped(widget, nullptr);
}

// GTK 4's pop-ups (menus, lists) are popovers, no windows.
inline bool IsToplevelWindow(GtkWindow*) { return true; }

inline unsigned long XWindowOf(GtkWidget* toplevel) {
  GdkSurface* surface = SurfaceOf(toplevel);
  return surface && GDK_IS_X11_SURFACE(surface) ? gdk_x11_surface_get_xid(surface) : 0;
}

// Whether the widget itself can hold the keyboard focus: GTK 4's "can-focus"
// is true for every widget (whether focus may pass into it), "focusable"
// tells whether it takes it itself.
inline bool TakesFocus(GtkWidget* widget) { return gtk_widget_get_focusable(widget); }

// The widget that has the widget's own surface: its window, or the popover
// it lies in (a menu's, a list's), which is a surface of its own.
inline GtkWidget* SurfaceWidget(GtkWidget* widget) {
  return GTK_WIDGET(gtk_widget_get_native(widget));
}

// On X the window is raised as a window manager raises it; a compositor
// raises no client's window on its request.
inline void RaiseWindow(GtkWidget* toplevel) {
  if (unsigned long id = OnX11() ? XWindowOf(toplevel) : 0)
    XRaiseWindow(GDK_DISPLAY_XDISPLAY(gdk_display_get_default()), id);
}

inline bool TranslatePoint(GtkWidget* from, GtkWidget* to, int x, int y, int* toX, int* toY) {
  double outX = 0, outY = 0;
  if (!gtk_widget_translate_coordinates(from, to, x, y, &outX, &outY)) return false;
  *toX = int(outX);
  *toY = int(outY);
  return true;
}

// The toplevel's corner: its surface's on the X server's screen (on
// Wayland, in its own surface, 0, 0), and the toplevel within the surface.
inline void OriginOnScreen(GtkWidget* toplevel, int* x, int* y) {
  *x = *y = 0;
  if (Window id = OnX11() ? XWindowOf(toplevel) : 0) {
    Display* display = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
    Window child = 0;
    XTranslateCoordinates(display, id, DefaultRootWindow(display), 0, 0, x, y, &child);
  }
  double insideX = 0, insideY = 0;
  gtk_native_get_surface_transform(GTK_NATIVE(toplevel), &insideX, &insideY);
  *x += int(insideX);
  *y += int(insideY);
}

namespace detail {
inline gboolean RelayXEvent(GdkDisplay*, gpointer native, gpointer seen) {
  reinterpret_cast<void (*)(const XEvent&)>(seen)(*static_cast<const XEvent*>(native));
  return FALSE;  // GDK's own handler goes on
}
}  // namespace detail

inline void WatchXEvents(void (*seen)(const XEvent&)) {
  g_signal_connect(gdk_display_get_default(), "xevent", G_CALLBACK(detail::RelayXEvent),
                   reinterpret_cast<gpointer>(seen));
}

// GTK 4 has no grabs: the last visible modal window keeps input from the
// others.
inline GtkWidget* ModalToplevel() {
  GtkWidget* modal = nullptr;
  GList* all = gtk_window_list_toplevels();
  for (GList* w = all; w; w = w->next)
    if (gtk_widget_get_visible(GTK_WIDGET(w->data)) && gtk_window_get_modal(GTK_WINDOW(w->data)))
      modal = GTK_WIDGET(w->data);
  g_list_free(all);
  return modal;
}

// Every GTK 4 widget is its own accessible object, always a real one.
inline void NameAccessible(GtkWidget* toplevel, const std::string& name,
                           const std::string& description) {
  if (!name.empty())
    gtk_accessible_update_property(GTK_ACCESSIBLE(toplevel), GTK_ACCESSIBLE_PROPERTY_LABEL,
                                   name.c_str(), -1);
  if (!description.empty())
    gtk_accessible_update_property(GTK_ACCESSIBLE(toplevel), GTK_ACCESSIBLE_PROPERTY_DESCRIPTION,
                                   description.c_str(), -1);
}

namespace detail {
// The device's event that GTK handles now: noted as a surface receives it,
// forgotten once the loop has handled it.
inline bool DeviceEventHandled = false;

inline gboolean ForgetDeviceEvent(gpointer) {
  DeviceEventHandled = false;
  return FALSE;
}

inline gboolean NoteSurfaceEvent(GSignalInvocationHint*, guint, const GValue* values, gpointer) {
  auto* event = static_cast<GdkEvent*>(g_value_peek_pointer(&values[1]));
  if (!event) return TRUE;
  switch (gdk_event_get_event_type(event)) {
    case GDK_BUTTON_PRESS:
    case GDK_BUTTON_RELEASE:
    case GDK_KEY_PRESS:
    case GDK_KEY_RELEASE:
    case GDK_DELETE:
      DeviceEventHandled = true;
      g_idle_add_full(G_PRIORITY_HIGH, ForgetDeviceEvent, nullptr, nullptr);
      break;
    default:
      break;
  }
  return TRUE;  // for every event to come
}
}  // namespace detail

// GTK 4 tells no program which event it handles: a hook on every surface's
// "event" notes it.
inline void WatchDeviceEvents() {
  static bool watching = false;
  if (watching) return;
  g_type_class_ref(GDK_TYPE_SURFACE);  // its signals exist once its class does
  g_signal_add_emission_hook(g_signal_lookup("event", GDK_TYPE_SURFACE), 0,
                             detail::NoteSurfaceEvent, nullptr, nullptr);
  watching = true;
}

inline bool HandlingDeviceEvent() { return detail::DeviceEventHandled; }

#endif

}  // namespace compat

