// End-to-end support: the real fenster-demo on a private Xvfb, watched and
// driven from outside as a user would (xdotool for pointer and keyboard, the
// display library for what the X server knows about the windows).
//
// Every wait polls with a bound; the destructor ends what Start() began.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "app/layout.h"
#include "tools/display/program.h"
#include "tools/display/x_windows.h"

// Where the tests click, in window coordinates: the centres of the widgets
// that app/layout.h places.
struct Point {
  int x, y;
};
inline constexpr Point CentreOf(const Box& box) { return {box.CentreX(), box.CentreY()}; }
inline constexpr Point WindowButtonCentre = CentreOf(Layout::WindowButton);  // "F_enster2"
inline constexpr Point TextButtonCentre = CentreOf(Layout::TextButton);      // "der Text"
inline constexpr Point CounterButtonCentre = CentreOf(Layout::CounterButton);
inline constexpr Point TextFieldCentre = CentreOf(Layout::TextField);
// The first header, "Haupteintrag", begins at the bar's left edge.
inline constexpr Point MenuBarFirstHeader{Layout::MenuBar.x + 20, Layout::MenuBar.y + 12};
// Rows of the second window's grid list: under its frame (2) and title row
// (27), 17 pixels high with 1 between; GTK's default theme and font.
inline constexpr int GridRowsTop = Layout::NameList.y + 2 + 27, GridRowPitch = 18;
inline constexpr Point GridRowCentre(int row) {
  return {Layout::NameList.x + 60, GridRowsTop + 1 + row * GridRowPitch + GridRowPitch / 2 - 1};
}

// The demo on a display of its own.
class DemoProcess : public ProgramOnDisplay {
 public:
  // Starts Xvfb and the demo on it, and waits until the main window is mapped.
  bool Start();
  // The same for another program of the layer and its first window's title.
  bool Start(const std::string& program, const std::string& windowTitle);
  // The demo started by a shell command, in which "$0" names it, such as
  // 'exec "$0" >/dev/full'.
  bool StartThroughShell(const std::string& command);
};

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

inline bool ClickAt(const std::string& d, Window w, Point at) {
  return Xdotool(d, ClickArgs(w, at));
}
inline bool Focus(const std::string& d, Window w) { return Xdotool(d, FocusArgs(w)); }
inline bool TypeText(const std::string& d, const std::string& t) { return Xdotool(d, TypeArgs(t)); }
inline bool PressKeys(const std::string& d, const std::vector<std::string>& k) {
  return Xdotool(d, KeyArgs(k));
}

// ---- Times of day -------------------------------------------------------------

// "hh:mm:ss" of now, local time; used to compare with the demo's clock.
std::string TimeOfDayNow();
bool LooksLikeTimeOfDay(const std::string& line);
// Seconds between two times of day hh:mm:ss, across midnight the short way.
int SecondsApart(const std::string& a, const std::string& b);
