// The kit's processes: the program it drives, with the channel and pipes it
// hands down, a private Xvfb where there is no display, and the program's
// output collected as it comes.  Every wait has a bound.
#pragma once

#include <sys/types.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "gui/drive.h"

namespace fenster::drive {

// A refused request or a wait that ran out, with the reason alone; Program
// adds the request and the program's stderr when it becomes a Failure.
struct Refusal {
  std::string reason;
};

// Xvfb on a free display of its own, for as long as this lives.
class PrivateXvfb {
 public:
  PrivateXvfb() = default;
  PrivateXvfb(const PrivateXvfb&) = delete;
  PrivateXvfb& operator=(const PrivateXvfb&) = delete;
  ~PrivateXvfb();
  // ":N" once it accepts clients; throws Failure when it does not start.
  std::string Start(int timeoutMs);

 private:
  pid_t pid_ = -1;
};

// The program as started: its process, the kit's end of the channel, and
// the read ends of its standard output and error.
struct Child {
  pid_t pid = -1;
  int channel = -1, out = -1, err = -1;
};

// Starts the program with the display's changes to the caller's
// environment ("NAME=VALUE" sets, "NAME" removes), then the channel's
// variable and the options' own, its standard input from /dev/null; it dies
// with the kit's thread.  Throws Failure when it cannot be started.
Child StartChild(const std::string& path, const Options& options,
                 const std::vector<std::string>& display);

// Waits for the child with a bound; true with its exit status (128 + the
// signal's number for one killed by a signal) when it has ended.
bool WaitForChild(pid_t pid, int timeoutMs, int* status);

// The program's standard output as lines and its standard error as text,
// read by a thread of its own so that the program never blocks on a pipe.
class Output {
 public:
  Output(int out, int err, bool echoErrors);
  ~Output();
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  std::vector<std::string> Lines();
  std::string Errors();
  // Index of the first line at or after `from` equal to `line`, waiting up
  // to timeoutMs; -1 when it did not come (or standard output closed first).
  long WaitForLine(const std::string& line, size_t from, int timeoutMs);

 private:
  void Run();
  int out_, err_;
  bool echo_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> lines_;
  std::string partial_, errors_;
  bool outClosed_ = false, stop_ = false;
  std::thread thread_;
};

}  // namespace fenster::drive
