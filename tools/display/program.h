// A program started on a private X display or Wayland compositor, with its
// standard output and error collected line by line, and on X an Xlib
// connection to look at what it shows.  Every wait polls with a bound; the
// destructor ends what Start() began.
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

#include "tools/display/private_compositor.h"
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

// A program with its standard output and error collected line by line;
// what it runs on is the business of the classes below.
class Program {
 public:
  Program() = default;
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() { StopProgram(); }

  pid_t Pid() const { return pid_; }
  LineCollector& Out() { return *out_; }
  LineCollector& Err() { return *err_; }

  // Waits for the program to end; true with its wait status when it did.
  bool WaitForExit(int timeoutMs, int* status);
  bool Running();

 protected:
  // Starts argv with the environment changes (see Spawn); false when it
  // could not be started, or at once for an empty argv (what it was to run
  // on failed).  Out() and Err() are there whatever happens.
  bool StartProgram(const std::vector<std::string>& argv,
                    const std::vector<std::string>& environment);
  void StopProgram();  // kills the program if it still runs

 private:
  pid_t pid_ = -1;
  std::unique_ptr<LineCollector> out_, err_;
};

// A program on a private Xvfb, with an Xlib connection to look at it.
class ProgramOnDisplay : public Program {
 public:
  ~ProgramOnDisplay() { Stop(); }

  // Starts Xvfb, connects to it and starts the program on it; false when one
  // of them fails.
  bool Start(const std::string& path);
  // The same for a command line, such as a shell that redirects the
  // program's output.
  bool Start(const std::vector<std::string>& argv);
  void Stop();  // kills the program if it still runs, closes the display

  Display* X() const { return x_; }
  const std::string& DisplayName() const { return display_.Name(); }

 private:
  PrivateDisplay display_;
  Display* x_ = nullptr;
};

// A program on a private headless Wayland compositor, with no X server.
class ProgramOnCompositor : public Program {
 public:
  ~ProgramOnCompositor() { Stop(); }

  // Starts the compositor and the program on it; false when one fails (the
  // compositor's reason is in Compositor().Failure()).
  bool Start(const std::string& path, const std::vector<std::string>& environment = {});
  void Stop();  // kills the program if it still runs, ends the compositor

  const PrivateCompositor& Compositor() const { return compositor_; }

 private:
  PrivateCompositor compositor_;
};

// Starts a program with its standard input from /dev/null, (when given) its
// standard output and error on the write ends of pipes, and this process's
// environment changed as environment.h says.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
            int outFd = -1, int errFd = -1);
// The same on the X display: DISPLAY set, GDK_BACKEND x11, no WAYLAND_DISPLAY.
pid_t SpawnOnDisplay(const std::string& display, const std::vector<std::string>& argv,
                     int outFd = -1, int errFd = -1);
// Waits for a child with a bound; false when it has not ended by then.
bool WaitForChild(pid_t pid, int timeoutMs, int* status);
