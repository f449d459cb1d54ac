// A program started on a private X display, with its standard output and
// error collected line by line, and an Xlib connection to look at what it
// shows.  Every wait polls with a bound; the destructor ends what Start()
// began.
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

#include "tools/display/private_display.h"

// Lines arriving on one pipe, collected by a thread of their own so that the
// program never blocks on a full pipe.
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

class ProgramOnDisplay {
 public:
  ProgramOnDisplay() = default;
  ProgramOnDisplay(const ProgramOnDisplay&) = delete;
  ProgramOnDisplay& operator=(const ProgramOnDisplay&) = delete;
  ~ProgramOnDisplay() { Stop(); }

  // Starts Xvfb, connects to it and starts the program on it; false when one
  // of them fails.
  bool Start(const std::string& path);
  void Stop();  // kills the program if it still runs, closes the display

  pid_t Pid() const { return pid_; }
  Display* X() const { return x_; }
  const std::string& DisplayName() const { return display_.Name(); }
  LineCollector& Out() { return *out_; }
  LineCollector& Err() { return *err_; }

  // Waits for the program to end; true with its wait status when it did.
  bool WaitForExit(int timeoutMs, int* status);
  bool Running();

 private:
  PrivateDisplay display_;
  pid_t pid_ = -1;
  Display* x_ = nullptr;
  std::unique_ptr<LineCollector> out_, err_;
};

// Starts a program on the display (UseDisplay), its standard input from /dev/null and
// (when given) its standard output and error on the write ends of pipes.
pid_t SpawnOnDisplay(const std::string& display, const std::vector<std::string>& argv,
                     int outFd = -1, int errFd = -1);
// Waits for a child with a bound; false when it has not ended by then.
bool WaitForChild(pid_t pid, int timeoutMs, int* status);
