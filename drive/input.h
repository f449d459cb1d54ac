// How the kit gives input: the part of it that depends on the display.  On
// X it is XTest, through the X server, at the points the program names
// (x11_input.cpp).  On Wayland no client may send input to another: the
// program delivers it itself, through GTK's own event handling, as the kit
// asks over the channel (gtk_input.cpp).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "gui/channel/request.h"

namespace fenster::drive {

class Input {
 public:
  virtual ~Input() = default;
  // A left click at a point of the screen that the program gave.
  virtual void Click(int x, int y) = 0;
  // Keys by their names ("ctrl+a BackSpace") to the window with the focus.
  virtual void Keys(const std::string& keys) = 0;
  // A UTF-8 text, character by character; settle() makes the program handle
  // what was typed so far before a key is bound anew.
  virtual void Type(const std::string& utf8, const std::function<void()>& settle) = 0;
  // The window manager's close request to the program's window.
  virtual void CloseRequest(int window) = 0;
  // Returns once the display server has handled everything sent.
  virtual void Sync() = 0;
};

// Asks the program over the channel: the reply's text, or throws.
using Ask = std::function<std::string(const channel::Request& request)>;

// XTest on the X display of that name; throws Failure without one.
std::unique_ptr<Input> X11Input(const std::string& display, Ask ask);
// The program's own delivery through GTK (the requests gtk-click, gtk-keys,
// gtk-type and gtk-close).
std::unique_ptr<Input> GtkInput(Ask ask);

}  // namespace fenster::drive
