// The window operations: opening a window with the registry's rows for its
// widgets, its title, icon and modality, showing and hiding it with its
// widgets, the keyboard focus, and the screen's size.
#include "gui/core/internal.h"

namespace {

void StartGtk() {
  if (GtkStarted) return;
  gtk_init(nullptr, nullptr);
  GtkStarted = 1;
}

GtkWindow* OpenWindowHandle(int window) {
  return IsOpenWindow(window) ? GTK_WINDOW(WindowHandle[window]) : nullptr;
}

}  // namespace

int OpenWindow(int x, int y, int width, int height, const std::string& title) {
  std::string utf8Title = CaptionForGtk(title);
  StartGtk();
  int n = ClaimWindow("OpenWindow");
  if (n == 0) return 0;

  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  WindowHandle[n] = window;
  gtk_window_set_default_size(GTK_WINDOW(window), ClampedSize(width), ClampedSize(height));
  if (x >= 0 || y >= 0) gtk_window_move(GTK_WINDOW(window), ClampedPosition(x), ClampedPosition(y));
  const EventSource* itself = WindowSource(n);
  ConnectEvent(window, "delete_event", G_CALLBACK(OnCloseButton), itself);
  ConnectEvent(window, "focus_in_event", G_CALLBACK(OnGotFocus), itself);
  ConnectEvent(window, "focus_out_event", G_CALLBACK(OnLostFocus), itself);
  ConnectEvent(window, "keys-changed", G_CALLBACK(OnKey), itself);

  // GDK warns of a window wider or taller than X's 32767 pixels, and a
  // window is as large as its fixed container asks: the request stops there,
  // and widgets placed beyond are cut off at the window's edge.
  WindowFixed[n] = compat::NewBoundedFixed(MaxCoordinate);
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
  compat::ScreenSize(width, height);
  return 0;
}
