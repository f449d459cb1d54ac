// The kit's processes: the program it drives, with the channel and pipes it
// hands down, and the program's output collected as it comes; and what
// every process the kit or a test starts shares: its end with the thread
// that started it, and the bounded wait for it.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "drive/line_collector.h"
#include "gui/drive.h"

namespace fenster::drive {

// A refused request or a wait that ran out, with the reason alone; Program
// adds the request and the program's stderr when it becomes a Failure.
struct Refusal {
  std::string reason;
};

// The program as started: its process, the kit's end of the channel, and
// the read ends of its standard output and error.
struct Child {
  pid_t pid = -1;
  int channel = -1, out = -1, err = -1;
};

// Starts the program with the display's changes to the caller's
// environment ("NAME=VALUE" sets, "NAME" removes), then the channel's
// variable, then the options' own (a later change of a name wins), its
// standard input from /dev/null; it dies with the kit's thread.  Throws
// Failure when it cannot be started.
Child StartChild(const std::string& path, const Options& options,
                 const std::vector<std::string>& display);

// In a child between fork and exec: it gets `signal` when the thread of
// `parent` that forked it ends, so that nothing started outlives its
// starter, whatever ends that; it ends at once if that has happened already.
void DieWithParent(pid_t parent, int signal);

// Ends the child that pid names, if any, with the signal and reaps it; pid
// is -1 after.
void EndChild(pid_t& pid, int signal);

// Waits for the child with a bound; true with its exit status (128 + the
// signal's number for one killed by a signal) when it has ended.
bool WaitForChild(pid_t pid, int timeoutMs, int* status);

// The program's standard output as lines and its standard error as text;
// with echoErrors its stderr also goes to ours as it comes.
class Output {
 public:
  Output(int out, int err, bool echoErrors)
      : out_(out), err_(err, echoErrors ? STDERR_FILENO : -1) {}

  std::vector<std::string> Lines() { return out_.Lines(); }
  std::string Errors() { return err_.Text(); }
  long WaitForLine(const std::string& line, size_t from, int timeoutMs) {
    return out_.WaitForLine(line, from, timeoutMs);
  }
  // Returns once standard output is closed (the program has gone), or
  // timeoutMs have passed.
  void WaitForEnd(int timeoutMs) {
    out_.WaitFor([](const std::vector<std::string>&) { return false; }, timeoutMs);
  }
  // The recording's marks in standard output (LineCollector::TakeMarks).
  void TakeMarks(const std::string& token) { out_.TakeMarks(token); }
  std::vector<Mark> Marks() { return out_.Marks(); }

 private:
  LineCollector out_, err_;
};

}  // namespace fenster::drive
