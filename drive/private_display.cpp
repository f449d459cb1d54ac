#include "drive/private_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "drive/environment.h"
#include "drive/process.h"

namespace fenster::drive {

bool PrivateDisplay::Start(int timeoutMs) {
  Stop();  // one server at a time
  int ready[2];
  if (pipe2(ready, O_CLOEXEC) != 0) return false;
  pid_t parent = getpid();
  pid_ = fork();
  if (pid_ == 0) {
    // Ends with its starter, should that crash (SIGTERM: Xvfb removes its
    // lock file), and holds none of its descriptors open, such as the pipe
    // a death test's parent reads to its end.
    DieWithParent(parent, SIGTERM);
    int devNull = open("/dev/null", O_RDWR);
    dup2(devNull, 0);
    dup2(devNull, 1);
    dup2(devNull, 2);  // Xvfb's own chatter is nobody's output
    dup2(ready[1], 3);
    close_range(4, ~0U, 0);
    execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", screen_.c_str(), "-nolisten", "tcp",
           "-noreset", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(ready[1]);
  // Xvfb writes the display's number once it accepts clients.
  std::string number;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (pid_ > 0 && std::chrono::steady_clock::now() < deadline) {
    pollfd p{ready[0], POLLIN, 0};
    if (poll(&p, 1, 20) <= 0) continue;
    char c;
    if (read(ready[0], &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  close(ready[0]);
  if (number.empty()) {
    Stop();
    return false;
  }
  name_ = ":" + number;
  return true;
}

void PrivateDisplay::SetScreen(int width, int height) {
  screen_ = std::to_string(width) + "x" + std::to_string(height) + "x24";
}

bool PrivateDisplay::StartForThisProcess() {
  if (!Start()) {
    std::fprintf(stderr, "cannot start Xvfb (is the xvfb package installed?)\n");
    return false;
  }
  ChangeThisEnvironment(ClientEnvironment());
  return true;
}

// GTK 3 would take a Wayland display of the caller's before X.
std::vector<std::string> PrivateDisplay::ClientEnvironment() const {
  std::vector<std::string> changes = {"DISPLAY=" + name_, "GDK_BACKEND=x11", "WAYLAND_DISPLAY"};
  for (const std::string& change : PrivateSessionEnvironment()) changes.push_back(change);
  return changes;
}

void PrivateDisplay::Stop() {
  EndChild(pid_, SIGTERM);
  name_.clear();
}

}  // namespace fenster::drive
