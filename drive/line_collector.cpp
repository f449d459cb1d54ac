/*
 * Reads a descriptor on a thread of its own and keeps what arrives as running text, as finished
 * lines and as marks lifted out of the stream. Run hands each block to Append, which goes through
 * TakeMarksOut once TakeMarks has set a token, and straight to AppendText before that. One mutex
 * guards the collected data: the getters return copies, and the waiting calls sleep until a new
 * block or the end of input wakes them.
 */
#include "drive/line_collector.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <system_error>
#include <utility>

namespace fenster::drive {

// Takes over fd and closes it even when the pipe fails, since no destructor runs after a throwing
// constructor. echoFd stays the caller's.
LineCollector::LineCollector(int fd, int echoFd) : fd_(fd), echoFd_(echoFd) {
  if (pipe2(wake_, O_CLOEXEC) != 0) {
    close(fd_);
    throw std::system_error(errno, std::generic_category(), "cannot make a pipe");
  }
  thread_ = std::thread([this] { Run(); });
}

LineCollector::~LineCollector() {
  char stop = 0;
  [[maybe_unused]] ssize_t n = write(wake_[1], &stop, 1);
  // The byte wakes the thread out of its poll. Joining comes before closing, so that the thread
  // never uses a descriptor that is already closed.
  thread_.join();
  for (int fd : {fd_, wake_[0], wake_[1]}) close(fd);
}

void LineCollector::Run() {
  char block[65536];
  for (;;) {
    pollfd p[2] = {{fd_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
    if (poll(p, 2, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    // Leaves without the closing steps below, which belong to the end of input.
    if (p[1].revents) return;  // the owner is done with it
    ssize_t n = read(fd_, block, sizeof block);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    if (echoFd_ >= 0) [[maybe_unused]]
      ssize_t w = write(echoFd_, block, size_t(n));
    Append(block, size_t(n));
  }
  std::lock_guard<std::mutex> lock(mutex_);
  AppendText(std::exchange(cutOff_, std::string()));  // no mark, as none ends it
  // A last line without a line feed still counts as a line once nothing more can come.
  if (!partial_.empty()) lines_.push_back(partial_);
  partial_.clear();
  closed_ = true;
  changed_.notify_all();
}

void LineCollector::Append(const char* bytes, size_t count) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (markStart_.empty())
    AppendText(std::string(bytes, count));
  else
    TakeMarksOut(std::string(bytes, count));
  changed_.notify_all();
}

// Runs with the mutex held by its caller.
void LineCollector::AppendText(const std::string& bytes) {
  text_ += bytes;
  // A partial last line waits for its line feed.
  partial_ += bytes;
  size_t start = 0;
  for (size_t nl; (nl = partial_.find('\n', start)) != std::string::npos; start = nl + 1)
    lines_.push_back(partial_.substr(start, nl - start));
  partial_.erase(0, start);
}

// A mark: ESC _ "fenster-drive:" TOKEN " " KIND " " LENGTH ":" TEXT, then ESC and a backslash.
void LineCollector::TakeMarksOut(std::string bytes) {
  // A piece held back by the last read goes in front, so that a mark split between reads is seen
  // whole.
  bytes = cutOff_ + bytes;
  cutOff_.clear();
  size_t at = 0;
  while (at < bytes.size()) {
    size_t start = bytes.find('\x1b', at);
    AppendText(bytes.substr(at, start == std::string::npos ? start : start - at));
    if (start == std::string::npos) return;
    std::string rest = bytes.substr(start);
    // Only as much as has arrived is compared, so a mark cut off within its start still matches
    // here and is held back below.
    size_t known = std::min(rest.size(), markStart_.size());
    if (rest.compare(0, known, markStart_, 0, known) != 0) {  // the program's own escape
      AppendText("\x1b");
      at = start + 1;
      continue;
    }
    size_t kindEnd = rest.find(' ', markStart_.size());
    size_t colon = kindEnd == std::string::npos ? kindEnd : rest.find(':', kindEnd);
    size_t length = colon == std::string::npos ? 0 : std::strtoul(&rest[kindEnd + 1], nullptr, 10);
    // The 2 is for the closing ESC and backslash. The text is taken by its length, so it may
    // itself hold colons or line feeds.
    if (colon == std::string::npos || rest.size() < colon + 1 + length + 2) {
      cutOff_ = rest;  // the rest of the mark comes with the next read
      return;
    }
    // The number of lines finished so far places the mark among the lines.
    marks_.push_back({lines_.size(), rest.substr(markStart_.size(), kindEnd - markStart_.size()),
                      rest.substr(colon + 1, length)});
    at = start + colon + 1 + length + 2;  // after its closing ESC and backslash
  }
}

void LineCollector::TakeMarks(const std::string& token) {
  std::lock_guard<std::mutex> lock(mutex_);
  markStart_ = "\x1b_fenster-drive:" + token + " ";
}

std::vector<Mark> LineCollector::Marks() {
  std::lock_guard<std::mutex> lock(mutex_);
  return marks_;
}

std::vector<std::string> LineCollector::Lines() {
  std::lock_guard<std::mutex> lock(mutex_);
  return lines_;
}

std::string LineCollector::Text() {
  std::lock_guard<std::mutex> lock(mutex_);
  return text_;
}

bool LineCollector::WaitFor(const std::function<bool(const std::vector<std::string>&)>& done,
                            int timeoutMs) {
  std::unique_lock<std::mutex> lock(mutex_);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  // The condition runs with the mutex held, so it must look only at the lines it is given; calling
  // Lines() from it would deadlock. The end of input stops the wait early, and the lines then
  // decide the result.
  changed_.wait_until(lock, deadline, [&] { return closed_ || done(lines_); });
  return done(lines_);
}

bool LineCollector::WaitForLineCount(size_t count, int timeoutMs) {
  return WaitFor([count](const std::vector<std::string>& lines) { return lines.size() >= count; },
                 timeoutMs);
}

long LineCollector::WaitForLine(const std::string& line, size_t from, int timeoutMs) {
  long found = -1;
  WaitFor(
      [&](const std::vector<std::string>& lines) {
        // The search starts at index from again on each wake-up until a match is found; -1 remains
        // when the time or the input runs out first.
        for (size_t i = from; i < lines.size() && found < 0; ++i)
          if (lines[i] == line) found = long(i);
        return found >= 0;
      },
      timeoutMs);
  return found;
}

}  // namespace fenster::drive
