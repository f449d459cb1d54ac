// End-to-end support: the real fenster-demo on a private Xvfb, watched from
// outside through what the X server knows about its windows (the display
// library).  Input, as a user gives it, comes from the test kit (gui/drive.h).
//
// Every wait polls with a bound; the destructor ends what Start() began.
#pragma once

#include <string>

#include "app/layout.h"
#include "tools/display/program.h"
#include "tools/display/x_windows.h"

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

// ---- Times of day -------------------------------------------------------------

// "hh:mm:ss" of now, local time; used to compare with the demo's clock.
std::string TimeOfDayNow();
bool LooksLikeTimeOfDay(const std::string& line);
// Seconds between two times of day hh:mm:ss, across midnight the short way.
int SecondsApart(const std::string& a, const std::string& b);
