// This process's standard output redirected to a pipe for the lifetime of
// the object, so that a test sees exactly what a reader of the pipe has got
// so far.  stdout is fully buffered meanwhile, as it is towards any pipe.
// Test failures reported meanwhile would go into the pipe too: check after
// the object is gone, or use PipedOutputOf.
#pragma once

#include <fcntl.h>
#include <stdio_ext.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

class StdoutToPipe {
 public:
  StdoutToPipe() {
    std::fflush(stdout);
    lineBuffered_ = __flbf(stdout) != 0;
    saved_ = dup(STDOUT_FILENO);
    if (pipe(fds_) != 0) return;
    fcntl(fds_[0], F_SETFL, O_NONBLOCK);  // Read() takes what is there, never waits
    dup2(fds_[1], STDOUT_FILENO);
    std::setvbuf(stdout, nullptr, _IOFBF, BUFSIZ);
  }
  ~StdoutToPipe() {
    std::fflush(stdout);
    dup2(saved_, STDOUT_FILENO);
    close(saved_);
    close(fds_[0]);
    close(fds_[1]);
    if (lineBuffered_) std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
  }
  StdoutToPipe(const StdoutToPipe&) = delete;
  StdoutToPipe& operator=(const StdoutToPipe&) = delete;

  // Everything that reached the pipe since the last call.
  std::string Read() {
    std::string got;
    char block[4096];
    for (ssize_t n; (n = read(fds_[0], block, sizeof block)) > 0;) got.append(block, size_t(n));
    return got;
  }

 private:
  int fds_[2] = {-1, -1};
  int saved_ = -1;
  bool lineBuffered_ = false;
};

// What a reader of a pipe on standard output has got when action returns.
inline std::string PipedOutputOf(const std::function<void()>& action) {
  StdoutToPipe out;
  action();
  return out.Read();
}
