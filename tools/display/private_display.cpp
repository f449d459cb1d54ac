#include "tools/display/private_display.h"

#include "tools/display/environment.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

bool PrivateDisplay::Start(int width, int height) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  pid_t parent = getpid();
  pid_ = fork();
  if (pid_ < 0) return false;
  if (pid_ == 0) {
    // Ends with the program, should it crash; and holds none of its
    // descriptors open, such as the pipe a death test's parent reads to its
    // end.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) _exit(127);
    close(fds[0]);
    int devNull = open("/dev/null", O_RDWR);
    dup2(devNull, 0);
    dup2(devNull, 1);
    dup2(devNull, 2);  // Xvfb's own chatter is not the program's output
    dup2(fds[1], 3);
    close_range(4, ~0U, 0);
    std::string fd = "3";
    std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
           "tcp", "-noreset", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  // Xvfb writes the display number once it is ready for clients.
  std::string number;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd p{fds[0], POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    char c;
    if (read(fds[0], &c, 1) != 1) break;
    if (c == '\n') break;
    number += c;
  }
  close(fds[0]);
  if (number.empty()) {
    Stop();
    return false;
  }
  name_ = ":" + number;
  return true;
}

bool PrivateDisplay::StartForThisProcess() {
  if (!Start()) {
    std::fprintf(stderr, "cannot start Xvfb (is the xvfb package installed?)\n");
    return false;
  }
  ChangeThisEnvironment(ClientEnvironment());
  return true;
}

// GTK 3 would take a Wayland display of the caller's before X.  A bare X
// server has no session bus beside it, and its clients get none: GIO would
// otherwise start one through dbus-launch where dbus-x11 is installed, a
// daemon that outlives the program.  So GTK 3's settings (the file
// chooser's, say) stay in memory, and no accessibility bus is looked for.
std::vector<std::string> PrivateDisplay::ClientEnvironment() const {
  return {"DISPLAY=" + name_, "GDK_BACKEND=x11", "WAYLAND_DISPLAY", "NO_AT_BRIDGE=1",
          "GSETTINGS_BACKEND=memory", "DBUS_SESSION_BUS_ADDRESS=disabled:"};
}

void PrivateDisplay::Stop() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}
