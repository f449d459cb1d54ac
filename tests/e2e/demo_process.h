// End-to-end support: the real fenster-demo on a private Xvfb, watched and
// driven from outside as a user would (xdotool for pointer and keyboard,
// Xlib for what the X server knows about the windows).
//
// Every wait polls with a bound; the destructor ends what Start() began.
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/xvfb.h"

// Where the demo puts what the tests click on, in window coordinates: the
// centres of the widgets it places at fixed positions.
struct Point {
  int x, y;
};
inline constexpr Point WindowButtonCentre{16 + 75, 168 + 17};    // "F_enster2"
inline constexpr Point TextButtonCentre{200 + 75, 388 + 17};     // "der Text"
inline constexpr Point CounterButtonCentre{380 + 17, 388 + 17};  // picture only
inline constexpr Point TextFieldCentre{200 + 297, 200 + 12};
inline constexpr Point MenuBarFirstHeader{80 + 20, 80 + 12};  // "Haupteintrag"
// Rows of the second window's grid list: under its frame (2) and title row
// (27), 17 pixels high with 1 between; GTK's default theme and font.
inline constexpr int GridLeft = 10, GridTop = 196;
inline constexpr int GridRowsTop = GridTop + 2 + 27, GridRowPitch = 18;
inline constexpr Point GridRowCentre(int row) {
  return {GridLeft + 60, GridRowsTop + 1 + row * GridRowPitch + GridRowPitch / 2 - 1};
}

// Lines arriving on one pipe, collected by a thread of their own so that the
// demo never blocks on a full pipe.
class LineCollector {
 public:
  explicit LineCollector(int fd);
  ~LineCollector();
  std::vector<std::string> Lines();  // complete lines so far, without "\n"
  std::string Text();                // everything so far
  // Waits until done(lines) holds or timeoutMs passes; returns done's value.
  bool WaitFor(const std::function<bool(const std::vector<std::string>&)>& done, int timeoutMs);
  bool WaitForLineCount(size_t count, int timeoutMs);

 private:
  void Run();
  int fd_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string text_;
  std::string pending_;
  std::vector<std::string> lines_;
  bool closed_ = false;
  std::thread thread_;
};

class DemoProcess {
 public:
  DemoProcess() = default;
  DemoProcess(const DemoProcess&) = delete;
  DemoProcess& operator=(const DemoProcess&) = delete;
  ~DemoProcess() { Stop(); }

  // Starts Xvfb and the demo on it, and waits until the main window is mapped.
  bool Start();
  // The same for another program, waiting for its window with that title.
  bool Start(const std::string& program, const std::string& windowTitle);
  void Stop();  // kills the demo if it still runs, closes the display

  pid_t Pid() const { return pid_; }
  Display* X() const { return x_; }
  const std::string& DisplayName() const { return xvfb_.Name(); }
  LineCollector& Out() { return *out_; }
  LineCollector& Err() { return *err_; }

  // Waits for the demo to end; true with its wait status when it did.
  bool WaitForExit(int timeoutMs, int* status);
  bool Running();

 private:
  PrivateDisplay xvfb_;
  pid_t pid_ = -1;
  Display* x_ = nullptr;
  std::unique_ptr<LineCollector> out_, err_;
};

// ---- Windows ----------------------------------------------------------------

struct WindowInfo {
  Window id = 0;
  std::string title;  // _NET_WM_NAME (UTF-8), else WM_NAME
  bool viewable = false;
  int x = 0, y = 0, width = 0, height = 0;  // on the root window
};

// Every child of the root window that has a title.
std::vector<WindowInfo> TitledWindows(Display* x);
// The viewable window with exactly this title, waiting up to timeoutMs; 0 if none.
Window WaitForWindow(Display* x, const std::string& title, int timeoutMs);
// Waits until no viewable window has this title.
bool WaitForWindowGone(Display* x, const std::string& title, int timeoutMs);
WindowInfo Describe(Display* x, Window w);
// Width, height, then pixels of _NET_WM_ICON; empty without an icon.
std::vector<unsigned long> IconProperty(Display* x, Window w);
// The window a dialog says it belongs to (WM_TRANSIENT_FOR), 0 if none.
Window TransientFor(Display* x, Window w);
// The window manager's close request (WM_PROTOCOLS / WM_DELETE_WINDOW).
void SendCloseRequest(Display* x, Window w);

// ---- Input, as a user gives it --------------------------------------------

// xdotool's arguments for one action on window coordinates.
std::vector<std::string> ClickArgs(Window w, Point at);  // move there, left click
std::vector<std::string> FocusArgs(Window w);  // keyboard focus: there is no window manager
std::vector<std::string> TypeArgs(const std::string& utf8);
std::vector<std::string> KeyArgs(const std::vector<std::string>& keys);

// Runs xdotool on the display and waits for it, bounded; true on status 0.
bool Xdotool(const std::string& display, const std::vector<std::string>& args);
// The same without waiting, for a caller that must keep its own GTK loop
// running meanwhile; XdotoolEnded polls (true once ended, *ok on status 0).
pid_t StartXdotool(const std::string& display, const std::vector<std::string>& args);
bool XdotoolEnded(pid_t pid, bool* ok);

inline bool ClickAt(const std::string& d, Window w, Point at) { return Xdotool(d, ClickArgs(w, at)); }
inline bool Focus(const std::string& d, Window w) { return Xdotool(d, FocusArgs(w)); }
inline bool TypeText(const std::string& d, const std::string& t) { return Xdotool(d, TypeArgs(t)); }
inline bool PressKeys(const std::string& d, const std::vector<std::string>& k) {
  return Xdotool(d, KeyArgs(k));
}

// ---- Pixels -----------------------------------------------------------------

// RGB of every pixel of a rectangle of the window, row by row.
struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned> rgb;  // 0xRRGGBB
  unsigned At(int px, int py) const { return rgb[py * width + px]; }
};
Picture Grab(Display* x, Window w, int left, int top, int width, int height);

// "hh:mm:ss" of now, local time; used to compare with the demo's clock.
std::string TimeOfDayNow();
bool LooksLikeTimeOfDay(const std::string& line);
// Seconds between two times of day hh:mm:ss, across midnight the short way.
int SecondsApart(const std::string& a, const std::string& b);
// True when the text carries a GTK or GLib warning.
bool HasGtkWarning(const std::string& text);
