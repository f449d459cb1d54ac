/*
 * Starts a program with fork and execve, and ends or waits for a child. StartChild prepares
 * strings, pointer arrays and file path in the parent, forks, then learns from a close-on-exec
 * pipe whether the exec worked. The caller owns the pid and three descriptors it returns. Once
 * WaitForChild has returned true the pid is reaped and must not be used again, while EndChild
 * resets it itself.
 */
#include "drive/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "drive/environment.h"

namespace fenster::drive {

namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point Deadline(int timeoutMs) {
  return Clock::now() + std::chrono::milliseconds(timeoutMs);
}

// The pointers lead into texts itself, which must stay alive and unchanged until exec; the closing
// null marks the array's end for execve.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& t : texts) pointers.push_back(&t[0]);
  pointers.push_back(nullptr);
  return pointers;
}

// The program's file: a name without "/" is looked up in PATH.
std::string Executable(const std::string& path) {
  if (path.find('/') != std::string::npos) return path;
  const char* search = std::getenv("PATH");
  std::string dirs = search ? search : "/usr/bin:/bin";
  // An empty entry means the current directory: PATH "/a::/b" tries /a/x, ./x and /b/x for x. With
  // `<=` an empty last entry, as in "/a:", counts too.
  for (size_t at = 0; at <= dirs.size();) {
    size_t end = dirs.find(':', at);
    if (end == std::string::npos) end = dirs.size();
    std::string candidate = (end > at ? dirs.substr(at, end - at) : ".") + "/" + path;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    at = end + 1;
  }
  return path;
}

}  // namespace

void DieWithParent(pid_t parent, int signal) {
  prctl(PR_SET_PDEATHSIG, signal);
  // A parent that ended before prctl took effect causes no signal, but the child then has another
  // parent.
  if (getppid() != parent) _exit(127);
}

// ---- The program ------------------------------------------------------------------

Child StartChild(const std::string& path, const Options& options,
                 const std::vector<std::string>& display) {
  int channel[2], out[2], err[2], failed[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, channel) != 0 ||
      pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0 || pipe2(failed, O_CLOEXEC) != 0)
    throw Failure("cannot make the program's channel and pipes");

  // Everything the child needs is made before fork: after it, only calls
  // that are safe in a child of a threaded process.
  std::vector<std::string> changes = display;
  // Descriptor numbers survive fork and exec, so the child's end can be named here already.
  changes.push_back("FENSTER_DRIVE_FD=" + std::to_string(channel[1]));
  changes.insert(changes.end(), options.environment.begin(), options.environment.end());
  std::vector<std::string> environment = ChangedEnvironment(changes);
  std::vector<std::string> arguments{path};
  arguments.insert(arguments.end(), options.arguments.begin(), options.arguments.end());
  std::vector<char*> argv = Pointers(arguments), envp = Pointers(environment);
  std::string file = Executable(path);

  pid_t parent = getpid();
  pid_t pid = fork();
  if (pid == 0) {
    DieWithParent(parent, SIGKILL);
    int devNull = open("/dev/null", O_RDONLY);
    dup2(devNull, 0);
    dup2(out[1], 1);
    dup2(err[1], 2);
    fcntl(channel[1], F_SETFD, 0);  // the one descriptor the program inherits
    if (!options.directory.empty() && chdir(options.directory.c_str()) != 0) {
      int error = errno;
      [[maybe_unused]] ssize_t n = write(failed[1], &error, sizeof error);
      _exit(127);
    }
    execve(file.c_str(), argv.data(), envp.data());
    int error = errno;
    [[maybe_unused]] ssize_t n = write(failed[1], &error, sizeof error);
    _exit(127);
  }
  // With a write end still open here, the read below would never see end of file after a
  // successful exec.
  for (int fd : {channel[1], out[1], err[1], failed[1]}) close(fd);
  int error = 0;
  // Blocks until exec closes the pipe (0 bytes, success) or the child writes its errno.
  bool execFailed = pid > 0 && read(failed[0], &error, sizeof error) == sizeof error;
  close(failed[0]);
  if (pid < 0 || execFailed) {
    if (pid > 0) waitpid(pid, nullptr, 0);
    for (int fd : {channel[0], out[0], err[0]}) close(fd);
    throw Failure("cannot start " + path + ": " + std::strerror(pid < 0 ? errno : error));
  }
  return {pid, channel[0], out[0], err[0]};
}

void EndChild(pid_t& pid, int signal) {
  if (pid > 0) {
    kill(pid, signal);
    waitpid(pid, nullptr, 0);
  }
  pid = -1;
}

bool WaitForChild(pid_t pid, int timeoutMs, int* status) {
  auto deadline = Deadline(timeoutMs);
  for (;;) {
    int raw = 0;
    pid_t done = waitpid(pid, &raw, WNOHANG);
    // An exit with 3 gives 3, a death by SIGKILL (9) gives 137.
    if (done == pid) {
      *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
      return true;
    }
    // Checked after waitpid, so a timeout of 0 still looks once.
    if (done < 0 || Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace fenster::drive
