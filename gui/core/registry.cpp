// The GUI registry: its tables, checked access to them and the window
// operations.
#include "gui/core/internal.h"

#include <algorithm>
#include <cstdio>

GtkWidget* WindowHandle[MaxWindows + 1];
GtkWidget* WindowFixed[MaxWindows + 1];
int GtkStarted;
int WindowCount;

GtkWidget* WidgetHandle[MaxWindows + 1][MaxWidgets + 1];
gpointer WidgetAux[MaxWindows + 1][MaxWidgets + 1];
int WidgetCount[MaxWindows + 1];
std::string* WidgetKind[MaxWindows + 1];
WidgetPropsRecord* WidgetProps[MaxWindows + 1];

int MenuItemCount[MaxWindows + 1];
GtkWidget* MenuItemHandle[MaxWindows + 1][MaxMenuItems + 1];

int OptionItemCount[MaxWindows + 1];
GtkWidget* OptionItemHandle[MaxWindows + 1][MaxOptionItems + 1];
int OptionItemOwner[MaxWindows + 1][MaxOptionItems + 1];

const std::vector<std::string> NoPicture{""};

// ---- Checked access ---------------------------------------------------------

bool IsOpenWindow(int window) { return window >= 1 && window <= WindowCount; }

GtkWidget* RegisteredWidget(int window, int widget) {
  if (!IsOpenWindow(window) || widget < 1 || widget > WidgetCount[window]) return nullptr;
  return WidgetHandle[window][widget];
}

const std::string& KindOf(int window, int widget) {
  static const std::string none;
  if (!IsOpenWindow(window) || widget < 1 || widget > MaxWidgets) return none;
  return WidgetKind[window][widget];
}

GtkWidget* WidgetOfKind(int window, int widget, const char* kind) {
  return KindOf(window, widget) == kind ? RegisteredWidget(window, widget) : nullptr;
}

WidgetPropsRecord* PropsOf(int window, int widget) {
  if (!IsOpenWindow(window) || widget < 1 || widget > MaxPropsWidget) return nullptr;
  return &WidgetProps[window][widget];
}

void ReportRefusal(const char* operation, const std::string& reason) {
  std::fprintf(stderr, "fenster-gui: %s: %s\n", operation, reason.c_str());
}

namespace {

int Claim(int window, int* counts, int limit, const char* what, const char* operation) {
  if (!IsOpenWindow(window)) {
    ReportRefusal(operation, "window " + std::to_string(window) + " is not open");
    return 0;
  }
  if (counts[window] >= limit) {
    ReportRefusal(operation, "window " + std::to_string(window) + " already holds " +
                                 std::to_string(limit) + " " + what);
    return 0;
  }
  return ++counts[window];
}

}  // namespace

int ClaimWidgetId(int window, const char* operation) {
  return Claim(window, WidgetCount, MaxWidgets, "widgets", operation);
}

int ClaimMenuItem(int window, const char* operation) {
  return Claim(window, MenuItemCount, MaxMenuItems, "menu-bar entries", operation);
}

int ClaimOptionItem(int window, const char* operation) {
  return Claim(window, OptionItemCount, MaxOptionItems, "option-menu items", operation);
}

// ---- Geometry ---------------------------------------------------------------

int ClampedSize(int size) { return size < 0 ? -1 : std::min(size, MaxCoordinate); }

int ClampedPosition(int position) {
  return std::clamp(position, -MaxCoordinate - 1, MaxCoordinate);
}

void RequestSize(GtkWidget* widget, int width, int height) {
  gtk_widget_set_usize(widget, ClampedSize(width), ClampedSize(height));
}

void PutOnWindow(int window, GtkWidget* widget, int x, int y) {
  gtk_fixed_put(GTK_FIXED(WindowFixed[window]), widget, ClampedPosition(x), ClampedPosition(y));
}

void PlaceWidget(int window, GtkWidget* widget, int x, int y, int width, int height) {
  RequestSize(widget, width, height);
  PutOnWindow(window, widget, x, y);
}

void ConnectSignal(gpointer object, const char* signal, GCallback handler, bool swapped,
                   gpointer data) {
  gtk_signal_connect_full(GTK_OBJECT(object), signal, handler, nullptr, data, nullptr, swapped,
                          FALSE);
}

// ---- Windows ----------------------------------------------------------------

namespace {

void StartGtk() {
  if (GtkStarted) return;
  gtk_init(nullptr, nullptr);
  GtkStarted = 1;
}

GtkWindow* OpenWindowHandle(int window) {
  return IsOpenWindow(window) ? GTK_WINDOW(WindowHandle[window]) : nullptr;
}

// GDK warns of a window wider or taller than X's 32767 pixels, and a window
// is as large as its fixed container asks: the request stops there, and
// widgets placed beyond are cut off at the window's edge.
void KeepWithinCoordinates(GtkWidget*, GtkRequisition* requisition, gpointer) {
  requisition->width = std::min(requisition->width, MaxCoordinate);
  requisition->height = std::min(requisition->height, MaxCoordinate);
}

}  // namespace

int OpenWindow(int x, int y, int width, int height, const std::string& title) {
  std::string utf8Title = CaptionForGtk(title);
  StartGtk();
  if (WindowCount >= MaxWindows) {
    ReportRefusal("OpenWindow", "all " + std::to_string(MaxWindows) + " windows are open");
    return 0;
  }
  int n = ++WindowCount;
  WidgetKind[n] = new std::string[MaxWidgets + 1];
  WidgetProps[n] = new WidgetPropsRecord[MaxPropsWidget + 1];

  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  WindowHandle[n] = window;
  gtk_window_set_default_size(GTK_WINDOW(window), ClampedSize(width), ClampedSize(height));
  if (x >= 0 || y >= 0) gtk_window_move(GTK_WINDOW(window), ClampedPosition(x), ClampedPosition(y));
  ConnectSignal(window, "delete_event", G_CALLBACK(OnCloseButton));
  ConnectSignal(window, "focus_in_event", G_CALLBACK(OnGotFocus));
  ConnectSignal(window, "focus_out_event", G_CALLBACK(OnLostFocus));
  ConnectSignal(window, "keys-changed", G_CALLBACK(OnKey));

  WindowFixed[n] = gtk_fixed_new();
  g_signal_connect_after(WindowFixed[n], "size-request", G_CALLBACK(KeepWithinCoordinates),
                         nullptr);
  gtk_container_add(GTK_CONTAINER(window), WindowFixed[n]);
  gtk_widget_show(WindowFixed[n]);
  gtk_window_set_title(GTK_WINDOW(window), utf8Title.c_str());
  return n;
}

int SetWindowTitle(int window, const std::string& title) {
  if (GtkWindow* w = OpenWindowHandle(window))
    gtk_window_set_title(w, CaptionForGtk(title).c_str());
  return 0;
}

int SetWindowFullscreen(int window) {
  if (GtkWindow* w = OpenWindowHandle(window)) gtk_window_fullscreen(w);
  return 0;
}

// An icon that cannot be made (unreadable file, a file name holding a NUL,
// malformed XPM lines) leaves the window as it was, silently.
int SetWindowIcon(int window, const std::string& file, const std::vector<std::string>& lines) {
  GtkWindow* w = OpenWindowHandle(window);
  if (!w) return 0;
  if (!file.empty()) {
    GError* error = nullptr;
    if (!HoldsNul(file)) gtk_window_set_icon_from_file(w, file.c_str(), &error);
    g_clear_error(&error);
  } else if (GdkPixbuf* picture = PixbufFromXpm(lines)) {
    gtk_window_set_icon(w, picture);
    g_object_unref(picture);
  }
  return 0;
}

int SetWindowModal(int window) {
  if (GtkWindow* w = OpenWindowHandle(window)) gtk_window_set_modal(w, TRUE);
  return 0;
}

int ShowWindow(int window) {
  if (!IsOpenWindow(window)) return 0;
  for (int i = 1; i <= WidgetCount[window]; ++i)
    if (WidgetHandle[window][i]) gtk_widget_show(WidgetHandle[window][i]);
  gtk_widget_show(WindowHandle[window]);
  return 0;
}

int HideWindow(int window) {
  if (IsOpenWindow(window)) gtk_widget_hide(WindowHandle[window]);
  return 0;
}

// Widget 0 takes the focus away from every widget of the window; a widget
// that cannot hold the focus (a label, a frame) leaves it where it is.
int FocusWidget(int window, int widget) {
  GtkWindow* w = OpenWindowHandle(window);
  GtkWidget* target = RegisteredWidget(window, widget);
  if (!w || (widget != 0 && !(target && gtk_widget_get_can_focus(target)))) return 0;
  gtk_window_set_focus(w, target);
  return 0;
}

int GetScreenSize(int& height, int& width) {
  StartGtk();
  GdkScreen* screen = gdk_screen_get_default();
  height = gdk_screen_get_height(screen);
  width = gdk_screen_get_width(screen);
  return 0;
}
