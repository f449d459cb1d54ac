// A program started on a private X display or Wayland compositor, with its
// standard output and error collected line by line, and on X an Xlib
// connection to look at what it shows.  Every wait polls with a bound; the
// destructor ends what Start() began.  The display, the compositor and the
// collectors are the test kit's (drive/).
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

#include "drive/line_collector.h"
#include "drive/private_compositor.h"
#include "drive/private_display.h"

// A program with its standard output and error collected line by line;
// what it runs on is the business of the classes below.
class Program {
 public:
  ~Program() { StopProgram(); }

  pid_t Pid() const { return pid_; }
  fenster::drive::LineCollector& Out() { return *out_; }
  fenster::drive::LineCollector& Err() { return *err_; }

  // Waits for the program to end; true with its exit status (128 + the
  // signal's number for one killed by a signal) when it did.
  bool WaitForExit(int timeoutMs, int* status);

 protected:
  // Starts argv with this process's environment changed as
  // drive/environment.h says, its standard input from /dev/null; false when
  // it could not be started, or at once for an empty argv (what it was to
  // run on failed).  Out() and Err() are there whatever happens.
  bool StartProgram(const std::vector<std::string>& argv,
                    const std::vector<std::string>& environment);
  void StopProgram();  // kills the program if it still runs

 private:
  pid_t pid_ = -1;
  std::unique_ptr<fenster::drive::LineCollector> out_, err_;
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
  fenster::drive::PrivateDisplay display_;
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

  const fenster::drive::PrivateCompositor& Compositor() const { return compositor_; }

 private:
  fenster::drive::PrivateCompositor compositor_;
};
