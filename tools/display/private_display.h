// A private X server for one test program, so that tests need no display of
// their own and never disturb each other.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

class PrivateDisplay {
 public:
  PrivateDisplay() = default;
  PrivateDisplay(const PrivateDisplay&) = delete;
  PrivateDisplay& operator=(const PrivateDisplay&) = delete;
  ~PrivateDisplay() { Stop(); }

  // Starts Xvfb on a free display and waits (bounded) until it accepts
  // clients; false if it could not be started.
  bool Start(int width = 1280, int height = 1024);
  // Start(), then make it this process's display (its ClientEnvironment());
  // on failure says so on stderr.
  bool StartForThisProcess();
  // What a client needs to use it, as changes to its environment
  // (environment.h): DISPLAY, GDK_BACKEND for GTK 3, no WAYLAND_DISPLAY,
  // settings in memory.
  std::vector<std::string> ClientEnvironment() const;
  void Stop();
  const std::string& Name() const { return name_; }  // ":N"

 private:
  pid_t pid_ = -1;
  std::string name_;
};
