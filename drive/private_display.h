// A private X server (Xvfb) on a free display of its own, for as long as
// this lives: the kit runs a program there where there is no display, and a
// test program or benchmark runs there, so that none needs a display and
// none disturbs another.  Its clients find it through ClientEnvironment().
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace fenster::drive {

class PrivateDisplay {
 public:
  PrivateDisplay() = default;
  PrivateDisplay(const PrivateDisplay&) = delete;
  PrivateDisplay& operator=(const PrivateDisplay&) = delete;
  ~PrivateDisplay() { Stop(); }

  // Starts Xvfb (a 1280 x 1024 screen unless SetScreen said otherwise) on a
  // free display, in place of the one it ran, and waits up to timeoutMs
  // until it accepts clients; false if it did not start.
  bool Start(int timeoutMs = 20000);
  // The screen's size in pixels for the servers started from now on.
  void SetScreen(int width, int height);
  // Start(), then make it this process's display (its ClientEnvironment());
  // on failure says so on stderr.
  bool StartForThisProcess();
  // What a client needs to use it, as changes to its environment
  // (environment.h): DISPLAY, GDK_BACKEND for GTK 3, no WAYLAND_DISPLAY,
  // and PrivateSessionEnvironment().
  std::vector<std::string> ClientEnvironment() const;
  void Stop();
  const std::string& Name() const { return name_; }  // ":N"

 private:
  pid_t pid_ = -1;
  std::string name_;
  std::string screen_ = "1280x1024x24";
};

}  // namespace fenster::drive
