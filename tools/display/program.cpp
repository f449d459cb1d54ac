/*
 * Runs a child process with a changed environment and gathers what it prints, with or without a
 * private X server or compositor under it. Output flows through two pipes to one reading thread
 * each, which splits it into lines under a mutex and wakes the callers waiting for them. Starting
 * goes from display to program and stopping the other way round, so that the program is gone
 * before what it draws on.
 */
#include "tools/display/program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

#include "tools/display/environment.h"

namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point Deadline(int timeoutMs) {
  return Clock::now() + std::chrono::milliseconds(timeoutMs);
}

// Windows come and go while a caller looks at them (dialogs, menus): an X
// error about a vanished window is expected and must not end the caller.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

}  // namespace

pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
            int outFd, int errFd) {
  // Everything is prepared before the fork: the child only calls what is
  // safe between fork and exec in a program with threads.
  std::vector<std::string> env = ChangedEnvironment(environment);
  std::vector<char*> args, envp;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  args.push_back(nullptr);
  envp.push_back(nullptr);
  pid_t pid = fork();
  if (pid != 0) return pid;
  int devNull = open("/dev/null", O_RDWR);
  dup2(devNull, 0);
  // dup2's copies lack the close-on-exec flag, so 1 and 2 survive the exec while the O_CLOEXEC
  // pipe ends they came from do not.
  if (outFd >= 0) dup2(outFd, 1);
  if (errFd >= 0) dup2(errFd, 2);
  execvpe(args[0], args.data(), envp.data());
  // Reached only when exec failed; the caller sees exit status 127. _exit skips the exit handlers
  // and buffered output copied from the parent.
  _exit(127);
}

pid_t SpawnOnDisplay(const std::string& display, const std::vector<std::string>& argv, int outFd,
                     int errFd) {
  return Spawn(argv, {"DISPLAY=" + display, "GDK_BACKEND=x11", "WAYLAND_DISPLAY"}, outFd, errFd);
}

bool WaitForChild(pid_t pid, int timeoutMs, int* status) {
  auto deadline = Deadline(timeoutMs);
  while (Clock::now() < deadline) {
    // Success reaps the child, so its pid must not be used afterwards; a negative result means
    // there is no such child to wait for.
    pid_t done = waitpid(pid, status, WNOHANG);
    if (done == pid) return true;
    if (done < 0) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

// ---- LineCollector ------------------------------------------------------------

LineCollector::LineCollector(int fd) : fd_(fd), thread_([this] { Run(); }) {}

// Run sees closed_ after at most one poll timeout of 50 ms when the pipe is silent. The descriptor
// is closed only after the join, as the thread may still be reading it.
LineCollector::~LineCollector() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    closed_ = true;
  }
  thread_.join();
  close(fd_);
}

void LineCollector::Run() {
  char buffer[65536];
  for (;;) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (closed_) return;
    }
    pollfd p{fd_, POLLIN, 0};
    if (poll(&p, 1, 50) <= 0) continue;
    ssize_t n = read(fd_, buffer, sizeof buffer);
    std::lock_guard<std::mutex> lock(mutex_);
    if (n <= 0) {
      closed_ = true;
      changed_.notify_all();
      return;
    }
    text_.append(buffer, n);
    // A partial last line waits in pending_ for its newline.
    pending_.append(buffer, n);
    // With "ab\ncd\ne" pending, the loop stores "ab" and "cd", lineStart ends at 6, and the erase
    // leaves "e".
    size_t lineStart = 0;
    for (size_t nl; (nl = pending_.find('\n', lineStart)) != std::string::npos; lineStart = nl + 1)
      lines_.push_back(pending_.substr(lineStart, nl - lineStart));
    pending_.erase(0, lineStart);
    changed_.notify_all();
  }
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
  // done is tried before any waiting, so lines already there count. It runs with mutex_ held:
  // calling Lines() or Text() from it would deadlock.
  return changed_.wait_until(lock, Deadline(timeoutMs), [&] { return done(lines_); });
}

bool LineCollector::WaitForLineCount(size_t count, int timeoutMs) {
  return WaitFor([count](const std::vector<std::string>& l) { return l.size() >= count; },
                 timeoutMs);
}

// ---- Program --------------------------------------------------------------------

bool Program::StartProgram(const std::vector<std::string>& argv,
                           const std::vector<std::string>& environment) {
  // The collectors come first, so that Out() and Err() are there whatever fails.
  int out[2], err[2];
  if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) return false;
  out_ = std::make_unique<LineCollector>(out[0]);
  err_ = std::make_unique<LineCollector>(err[0]);
  if (!argv.empty()) pid_ = Spawn(argv, environment, out[1], err[1]);
  // While this process held a write end open, the collectors would not read end of file even after
  // the program ended.
  close(out[1]);
  close(err[1]);
  return pid_ > 0;
}

// SIGKILL cannot be caught, so the wait needs no bound. Clearing pid_ lets the call be repeated,
// as happens when a derived class's destructor runs before this one's.
void Program::StopProgram() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  out_.reset();
  err_.reset();
}

bool Program::WaitForExit(int timeoutMs, int* status) {
  if (pid_ <= 0) return false;
  if (!WaitForChild(pid_, timeoutMs, status)) return false;
  // The child is reaped and the system may reuse its pid, which StopProgram would otherwise kill.
  pid_ = -1;
  return true;
}

bool Program::Running() { return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }

// ---- ProgramOnDisplay ---------------------------------------------------------

bool ProgramOnDisplay::Start(const std::string& path) {
  return Start(std::vector<std::string>{path});
}

bool ProgramOnDisplay::Start(const std::vector<std::string>& argv) {
  XSetErrorHandler(IgnoreXError);
  // The empty command line creates the collectors yet returns false, so a caller can still use
  // Out() and Err().
  if (!display_.Start() || !(x_ = XOpenDisplay(display_.Name().c_str())))
    return StartProgram({}, {});
  return StartProgram(argv, display_.ClientEnvironment());
}

void ProgramOnDisplay::Stop() {
  StopProgram();
  // The connection closes while Xvfb still runs, since Xlib by default ends the whole process when
  // it loses its server.
  if (x_) XCloseDisplay(x_);
  x_ = nullptr;
  display_.Stop();
}

// ---- ProgramOnCompositor --------------------------------------------------------

bool ProgramOnCompositor::Start(const std::string& path,
                                const std::vector<std::string>& environment) {
  if (!compositor_.Start()) return StartProgram({}, {});
  std::vector<std::string> env = compositor_.ClientEnvironment();
  env.insert(env.end(), environment.begin(), environment.end());
  return StartProgram({path}, env);
}

void ProgramOnCompositor::Stop() {
  StopProgram();
  compositor_.Stop();
}
