// How the kit gives input: the part of it that depends on the display, and
// on no toolkit.  On X it is XTest, through the X server, at the points the
// program names (x11_input.cpp).  On Wayland it is a keyboard and a pointer
// of the kit's own plugged into the compositor's seat, with the compositor's
// IPC telling where the program's windows are (wayland_input.cpp): the
// compositor hands the program their events as it hands a person's.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "gui/channel/request.h"

namespace fenster::drive {

// A point the program named: on X in the screen's pixels; on Wayland, which
// has no screen coordinates for clients, in the pixels of the program's
// window `window` (its surface), which a list it opened hangs from.
struct Place {
  int x = 0, y = 0;
  int window = 0;
  bool inOpenList = false;  // in a menu or list that is open, not on the window itself
};

class Input {
 public:
  virtual ~Input() = default;
  // A left click; on the window itself with the window brought to the front
  // first, as a person's click brings it.
  virtual void Click(const Place& place) = 0;
  // Keys by their names ("ctrl+a BackSpace") to the window with the focus.
  virtual void Keys(const std::string& keys) = 0;
  // A UTF-8 text, character by character; settle() makes the program handle
  // what was typed so far before a key is bound anew.
  virtual void Type(const std::string& utf8, const std::function<void()>& settle) = 0;
  // Gives the window the keyboard focus as a window manager gives it, where
  // the program cannot take it itself (Wayland); on X the program does.
  virtual void Activate(int window) = 0;
  // The window manager's close request to the program's window.
  virtual void CloseRequest(int window) = 0;
  // Returns once the display server has handled everything sent.
  virtual void Sync() = 0;
};

// Asks the program over the channel: the reply's text, or throws.
using Ask = std::function<std::string(const channel::Request& request)>;

// XTest on the X display of that name; throws Failure without one.
std::unique_ptr<Input> X11Input(const std::string& display, Ask ask);

// Where the kit finds a Wayland compositor: its socket, and sway's IPC
// socket (the private compositor's, or SWAYSOCK's).
struct Compositor {
  std::string runtimeDir, socket, ipcSocket;
};
// The kit's keyboard and pointer in the compositor's seat, for the program
// of that process id.  Where that cannot be (no sway, no virtual devices,
// a build of the kit without Wayland), every input throws Refusal naming why.
std::unique_ptr<Input> WaylandInput(const Compositor& compositor, int pid, Ask ask);

// Input where none can be given: every input throws Refusal with why.
std::unique_ptr<Input> NoInput(const std::string& why);

}  // namespace fenster::drive
