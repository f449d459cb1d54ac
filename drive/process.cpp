/*
 * Runs a program as a child process and gathers what it prints. An Xvfb can be started for it,
 * whose display name comes back as text; StartChild forks the program with a changed environment
 * and returns its process id with the kit's ends of a socket and two pipes. Output reads two such
 * pipe ends on its own thread into state under one mutex, where callers copy or await lines.
 * WaitForChild polls for the exit status up to a deadline.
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

extern char** environ;

namespace fenster::drive {

namespace {

using Clock = std::chrono::steady_clock;

// The steady clock keeps a timeout right when the system time is set meanwhile.
Clock::time_point Deadline(int timeoutMs) {
  return Clock::now() + std::chrono::milliseconds(timeoutMs);
}

// In a child between fork and exec: it dies with the thread that forked it,
// so that nothing the kit started outlives it, whatever ends the kit.
void DieWithParent(pid_t parent) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // A parent that died before prctl took effect sends no signal any more; the changed parent id
  // shows it. So the caller must take its own id before the fork.
  if (getppid() != parent) _exit(127);
}

// The caller's environment with the changes made: "NAME=VALUE" sets NAME,
// "NAME" alone removes it.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& changes) {
  std::vector<std::string> result;
  auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    bool changed = false;
    // Only names are compared: "A=1" and a bare "A" both give "A", and either drops the caller's
    // "A=0".
    for (const std::string& c : changes) changed |= nameOf(c) == nameOf(entry);
    if (!changed) result.push_back(entry);
  }
  for (const std::string& c : changes)
    if (c.find('=') != std::string::npos) result.push_back(c);
  return result;
}

// The pointers lead into the strings themselves, so the vector must stay alive and unchanged while
// they are used. The null at the end is what execve stops at.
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
  // An empty entry means the current directory: "/a::/b" tries /a, then ".", then /b. The <= lets
  // a colon at the very end count as such an entry too.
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

// ---- A private Xvfb -------------------------------------------------------------

std::string PrivateXvfb::Start(int timeoutMs) {
  int ready[2];
  if (pipe2(ready, O_CLOEXEC) != 0) throw Failure("cannot make a pipe for Xvfb");
  pid_t parent = getpid();
  pid_ = fork();
  if (pid_ == 0) {
    DieWithParent(parent);
    int devNull = open("/dev/null", O_RDWR);
    dup2(devNull, 0);
    dup2(devNull, 1);
    dup2(devNull, 2);        // Xvfb's own chatter is nobody's output
    int fd = dup(ready[1]);  // without close-on-exec
    std::string fdText = std::to_string(fd);
    execlp("Xvfb", "Xvfb", "-displayfd", fdText.c_str(), "-screen", "0", "1280x1024x24",
           "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
    _exit(127);
  }
  // With our copy of the write end closed, an Xvfb that exits early ends the read below at once
  // instead of using up the timeout.
  close(ready[1]);
  // Xvfb writes the display's number once it accepts clients.
  std::string number;
  auto deadline = Deadline(timeoutMs);
  while (pid_ > 0 && Clock::now() < deadline) {
    // Waiting in steps of 20 ms lets the loop look at the deadline again. The digits come singly
    // up to the line feed, so "99\n" becomes ":99".
    pollfd p{ready[0], POLLIN, 0};
    if (poll(&p, 1, 20) <= 0) continue;
    char c;
    if (read(ready[0], &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  close(ready[0]);
  if (number.empty())
    throw Failure("Xvfb did not start (is it installed? Debian: apt-get install xvfb)");
  return ":" + number;
}

PrivateXvfb::~PrivateXvfb() {
  // kill with 0 or -1 would signal a whole group or every process it may reach, so a failed or
  // missing start must end here.
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

// ---- The program ------------------------------------------------------------------

Child StartChild(const std::string& path, const Options& options,
                 const std::vector<std::string>& display) {
  // In each pair the kit keeps index 0 and the child uses index 1. On success the caller owns the
  // three descriptors returned and has to reap the child.
  int channel[2], out[2], err[2], failed[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, channel) != 0 ||
      pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0 || pipe2(failed, O_CLOEXEC) != 0)
    throw Failure("cannot make the program's channel and pipes");

  // Everything the child needs is made before fork: after it, only calls
  // that are safe in a child of a threaded process.
  std::vector<std::string> changes = display;
  // The number holds in the child as well, since fork copies descriptors under their own numbers.
  changes.push_back("FENSTER_DRIVE_FD=" + std::to_string(channel[1]));
  changes.insert(changes.end(), options.environment.begin(), options.environment.end());
  std::vector<std::string> environment = EnvironmentWith(changes);
  std::vector<std::string> arguments{path};
  arguments.insert(arguments.end(), options.arguments.begin(), options.arguments.end());
  std::vector<char*> argv = Pointers(arguments), envp = Pointers(environment);
  std::string file = Executable(path);

  pid_t parent = getpid();
  pid_t pid = fork();
  if (pid == 0) {
    DieWithParent(parent);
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
  // The kit must drop its write ends, or the read from failed[0] would never see the end of the
  // pipe, nor would later readers of the program's output.
  for (int fd : {channel[1], out[1], err[1], failed[1]}) close(fd);
  int error = 0;
  // This blocks until exec has settled it: success closes the child's close-on-exec end and the
  // read gives 0 bytes, while a failed chdir or execve sends its errno.
  bool execFailed = pid > 0 && read(failed[0], &error, sizeof error) == sizeof error;
  close(failed[0]);
  if (pid < 0 || execFailed) {
    if (pid > 0) waitpid(pid, nullptr, 0);
    for (int fd : {channel[0], out[0], err[0]}) close(fd);
    throw Failure("cannot start " + path + ": " + std::strerror(pid < 0 ? errno : error));
  }
  return {pid, channel[0], out[0], err[0]};
}

// Gives the exit code, or 128 plus the signal: a child ended by SIGKILL (9) yields 137. On false,
// status is untouched. Success reaps the child, so its id must not be waited for again.
bool WaitForChild(pid_t pid, int timeoutMs, int* status) {
  auto deadline = Deadline(timeoutMs);
  for (;;) {
    int raw = 0;
    pid_t done = waitpid(pid, &raw, WNOHANG);
    if (done == pid) {
      *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
      return true;
    }
    if (done < 0 || Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// ---- Output -------------------------------------------------------------------------

Output::Output(int out, int err, bool echoErrors)
    : out_(out), err_(err), echo_(echoErrors), thread_([this] { Run(); }) {}

// The thread sees stop_ within one poll step of about 20 ms. The descriptors are closed only after
// the join, since it may still be reading them.
Output::~Output() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  thread_.join();
  close(out_);
  close(err_);
}

void Output::Run() {
  bool outOpen = true, errOpen = true;
  char block[65536];
  while (outOpen || errOpen) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (stop_) return;
    }
    // poll skips a negative descriptor, so a stream at its end no longer wakes the loop.
    pollfd p[2] = {{outOpen ? out_ : -1, POLLIN, 0}, {errOpen ? err_ : -1, POLLIN, 0}};
    if (poll(p, 2, 20) <= 0) continue;
    for (int i = 0; i < 2; ++i) {
      if (!p[i].revents) continue;
      // The read is done before the lock is taken, so callers wait only while the shared state
      // changes.
      ssize_t n = read(i == 0 ? out_ : err_, block, sizeof block);
      std::lock_guard<std::mutex> lock(mutex_);
      if (n <= 0) {
        (i == 0 ? outOpen : errOpen) = false;
        if (i == 0 && !partial_.empty()) lines_.push_back(partial_);  // a last line unended
        // Set under the same lock as the unended last line, so a waiter that sees the end sees
        // that line as well.
        if (i == 0) outClosed_ = true;
      } else if (i == 1) {
        errors_.append(block, size_t(n));
        if (echo_) [[maybe_unused]]
          ssize_t w = write(2, block, size_t(n));
      } else {
        // A partial last line waits for its line feed.
        partial_.append(block, size_t(n));
        // With "ab" kept from before and "c\nde" read, "abc" becomes a line and "de" stays for the
        // next block.
        size_t start = 0;
        for (size_t nl; (nl = partial_.find('\n', start)) != std::string::npos; start = nl + 1)
          lines_.push_back(partial_.substr(start, nl - start));
        partial_.erase(0, start);
      }
      changed_.notify_all();
    }
  }
}

std::vector<std::string> Output::Lines() {
  std::lock_guard<std::mutex> lock(mutex_);
  return lines_;
}

std::string Output::Errors() {
  std::lock_guard<std::mutex> lock(mutex_);
  return errors_;
}

// Returns the line's index, or -1 at the timeout or when standard output ends without it. The
// whole line must match. Passing the index found plus one as from looks for a later one.
long Output::WaitForLine(const std::string& line, size_t from, int timeoutMs) {
  std::unique_lock<std::mutex> lock(mutex_);
  long found = -1;
  // The condition is tested before the first wait, so a line already there is found at once, even
  // with a timeout of 0.
  changed_.wait_until(lock, Deadline(timeoutMs), [&] {
    for (size_t i = from; i < lines_.size() && found < 0; ++i)
      if (lines_[i] == line) found = long(i);
    return found >= 0 || outClosed_;
  });
  return found;
}

}  // namespace fenster::drive
