// A private X server for one test program, so that tests need no display of
// their own and never disturb each other.
#pragma once

#include <sys/types.h>

#include <string>

// Makes display the one this process and the programs it starts show their
// windows on, as GTK programs on a bare X server: GTK 3 on X (not on a
// Wayland compositor the user may run), no accessibility bus, and settings
// in memory (GTK 3's file dialog would write them to the user's dconf, or
// warn where there is no session bus).
void UseDisplay(const std::string& display);

class PrivateDisplay {
 public:
  PrivateDisplay() = default;
  PrivateDisplay(const PrivateDisplay&) = delete;
  PrivateDisplay& operator=(const PrivateDisplay&) = delete;
  ~PrivateDisplay() { Stop(); }

  // Starts Xvfb on a free display and waits (bounded) until it accepts
  // clients; false if it could not be started.
  bool Start(int width = 1280, int height = 1024);
  // Start(), then make it this process's display (UseDisplay); on failure
  // says so on stderr.
  bool StartForThisProcess();
  void Stop();
  const std::string& Name() const { return name_; }  // ":N"

 private:
  pid_t pid_ = -1;
  std::string name_;
};
