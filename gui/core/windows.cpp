// The window operations: opening a window with the registry's rows for its
// widgets, its title, icon and modality, showing and hiding it with its
// widgets, the keyboard focus, and the screen's size; and the notice of a
// dialog about to run (the dialogs are windows outside the registry).
// ShowWindow itself is defined at the top of the layer (gui/top/wiring.cpp),
// which gives the accessible names before the window shows.
#include "gui/core/held_texts.h"
#include "gui/core/internal.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

// A program started with a standard descriptor closed (`fenster-demo >&-`)
// would have the X connection take its number, and standard output would
// then write into the X socket.  Each closed one is opened on /dev/null.
void OpenStandardDescriptors() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    int opened = open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (opened > fd) {  // only when one below was open after all
      dup2(opened, fd);
      close(opened);
    }
  }
}

}  // namespace

void StartGtk() {
  if (GtkStarted) return;
  OpenStandardDescriptors();
  KeepRecentFilesWritable();
  compat::InitGtk();
  WatchForDestroyedWindows();
  WatchForLostXServer();
  WatchOutput();
  GtkStarted = 1;
}

namespace {

DialogListener Listener = nullptr;

}  // namespace

void ListenForDialogs(DialogListener listener) { Listener = listener; }

void AnnounceDialog(GtkWidget* dialog, NameEntry enterName) {
  if (Listener) Listener(dialog, enterName);
}

namespace {

// The window, or null with the refusal reported under the operation's name.
GtkWindow* OpenWindowHandle(int window, const char* operation) {
  return CheckWindow(window, operation) ? GTK_WINDOW(WindowHandle[window]) : nullptr;
}

}  // namespace

int OpenWindow(int x, int y, int width, int height, const std::string& title) {
  if (!OnLayerThread("OpenWindow")) return 0;  // before GTK starts
  std::string utf8Title = CaptionForGtk(title);
  StartGtk();
  int n = ClaimWindow("OpenWindow");
  if (n == 0) return 0;

  GtkWidget* window = compat::NewWindow();
  WindowHandle[n] = window;
  gtk_window_set_default_size(GTK_WINDOW(window), ClampedSize(width), ClampedSize(height));
  if (x >= 0 || y >= 0) compat::MoveWindow(window, ClampedPosition(x), ClampedPosition(y));
  const EventSource* itself = WindowSource(n);
  ConnectEvent(window, "delete_event", G_CALLBACK(OnCloseButton), itself);
  ConnectEvent(window, "focus_in_event", G_CALLBACK(OnGotFocus), itself);
  ConnectEvent(window, "focus_out_event", G_CALLBACK(OnLostFocus), itself);
  ConnectEvent(window, "keys-changed", G_CALLBACK(OnKey), itself);
  WatchForDestruction(n);

  // GDK warns of a window wider or taller than X's 32767 pixels, and a
  // window is as large as its fixed container asks: the request stops there
  // (on GTK 4 at the screen's size, which its renderer draws at once), and
  // widgets placed beyond are cut off at the window's edge.
  WindowFixed[n] = compat::NewBoundedFixed(window, MaxCoordinate);
  gtk_widget_show(WindowFixed[n]);
  gtk_window_set_title(GTK_WINDOW(window), utf8Title.c_str());
  return n;
}

int SetWindowTitle(int window, const std::string& title) {
  if (GtkWindow* w = OpenWindowHandle(window, "SetWindowTitle"))
    gtk_window_set_title(w, CaptionForGtk(title).c_str());
  return 0;
}

int SetWindowFullscreen(int window) {
  if (GtkWindow* w = OpenWindowHandle(window, "SetWindowFullscreen")) gtk_window_fullscreen(w);
  return 0;
}

// An icon that cannot be made (unreadable file, not a regular file, a file
// name holding a NUL, malformed XPM lines) leaves the window as it was,
// silently.
int SetWindowIcon(int window, const std::string& file, const std::vector<std::string>& lines) {
  GtkWindow* w = OpenWindowHandle(window, "SetWindowIcon");
  if (!w) return 0;
  if (!file.empty()) {
    if (IsRegularFile(file)) compat::SetIconFromFile(GTK_WIDGET(w), file.c_str());
  } else if (GdkPixbuf* picture = PixbufFromXpm(lines)) {
    compat::SetIcon(GTK_WIDGET(w), picture);
    g_object_unref(picture);
  }
  return 0;
}

int SetWindowModal(int window) {
  if (GtkWindow* w = OpenWindowHandle(window, "SetWindowModal")) gtk_window_set_modal(w, TRUE);
  return 0;
}

// Widgets that HideWidget hid stay hidden.
int ShowWindowWith(int window, void (*beforeShown)(int window)) {
  if (!CheckWindow(window, "ShowWindow")) return 0;
  LandHeldTexts();  // the window's sizes and names follow its texts
  for (int i = 1; i <= WidgetCount[window]; ++i)
    if (WidgetHandle[window][i] && !IsHiddenByProgram(window, i))
      gtk_widget_show(WidgetHandle[window][i]);
  beforeShown(window);
  gtk_widget_show(WindowHandle[window]);
  return 0;
}

int HideWindow(int window) {
  if (!CheckWindow(window, "HideWindow")) return 0;
  LandHeldTexts();
  gtk_widget_hide(WindowHandle[window]);
  return 0;
}

// Widget 0 takes the focus away from every widget of the window; a widget
// that cannot hold the focus (a label, a frame) leaves it where it is.
int FocusWidget(int window, int widget) {
  GtkWindow* w = OpenWindowHandle(window, "FocusWidget");
  if (!w) return 0;
  GtkWidget* target = widget == 0 ? nullptr : RegisteredWidget(window, widget, "FocusWidget");
  if (widget != 0 && !(target && gtk_widget_get_can_focus(target))) return 0;
  LandHeldTexts();  // a screen reader reads what the focus comes to
  gtk_window_set_focus(w, target);
  return 0;
}

int GetScreenSize(int& height, int& width) {
  if (!OnLayerThread("GetScreenSize")) return 0;
  StartGtk();
  compat::ScreenSize(width, height);
  return 0;
}
