// What the private compositor knows about its clients' windows, asked
// through sway's IPC: the mapped top-level windows, their title, program,
// place and size.  Waits poll with a bound.
#pragma once

#include <string>
#include <vector>

#include "drive/private_compositor.h"

struct Toplevel {
  int id = 0;  // sway's container, for commands
  std::string title, appId;
  int pid = 0;
  bool visible = false, focused = false;
  int x = 0, y = 0, width = 0, height = 0;  // logical pixels on the output
};

// Every mapped top-level window, floating or tiled.
std::vector<Toplevel> Toplevels(const fenster::drive::PrivateCompositor& compositor);
// The visible window with exactly this title, waiting up to timeoutMs; false if none.
bool WaitForToplevel(const fenster::drive::PrivateCompositor& compositor, const std::string& title,
                     int timeoutMs, Toplevel* found = nullptr);
bool WaitForToplevelGone(const fenster::drive::PrivateCompositor& compositor,
                         const std::string& title, int timeoutMs);
// The compositor's close request to the window, as its close button sends it.
bool RequestClose(const fenster::drive::PrivateCompositor& compositor, const Toplevel& window);
