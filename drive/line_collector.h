// What a program writes to one pipe, read as it comes by a thread of its
// own, so that the program never blocks on a full pipe: its lines and its
// whole text.  The kit collects a driven program's output with it, the tests
// and tools the output of the programs they start.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fenster::drive {

// A mark that a program put between its lines (the layer's recording,
// gui/channel/recording.cpp): its kind and text, and how many lines came
// before it.
struct Mark {
  size_t line = 0;
  std::string kind, text;
};

class LineCollector {
 public:
  // Reads the pipe's read end fd, which it closes at the end; what it reads
  // also goes to echoFd as it comes (standard error, say), unless that is -1.
  explicit LineCollector(int fd, int echoFd = -1);
  ~LineCollector();
  LineCollector(const LineCollector&) = delete;
  LineCollector& operator=(const LineCollector&) = delete;

  // The lines so far, without "\n"; an unended last line once the pipe closed.
  std::vector<std::string> Lines();
  std::string Text();  // everything so far
  // Waits until done(lines) holds, the pipe closes or timeoutMs passes;
  // done's value at the end.
  bool WaitFor(const std::function<bool(const std::vector<std::string>&)>& done, int timeoutMs);
  bool WaitForLineCount(size_t count, int timeoutMs);
  // Index of the first line at or after `from` equal to `line`, waiting up
  // to timeoutMs; -1 when it did not come (or the pipe closed first).
  long WaitForLine(const std::string& line, size_t from, int timeoutMs);

  // From now on the marks with this token are taken out of what is read
  // (neither lines nor text hold them) and kept.
  void TakeMarks(const std::string& token);
  std::vector<Mark> Marks();

 private:
  void Run();
  void Append(const char* bytes, size_t count);
  void AppendText(const std::string& bytes);
  // The bytes with the marks taken out, a mark cut off at their end kept
  // for the next ones.
  void TakeMarksOut(std::string bytes);

  int fd_, echoFd_;
  int wake_[2] = {-1, -1};  // written by the destructor: the reader stops at once
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string text_, partial_;
  std::vector<std::string> lines_;
  std::string markStart_;  // "" while marks are not taken out
  std::string cutOff_;     // the beginning of a mark the last read cut off
  std::vector<Mark> marks_;
  bool closed_ = false;
  std::thread thread_;
};

}  // namespace fenster::drive
