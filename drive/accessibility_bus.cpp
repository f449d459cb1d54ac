#include "drive/accessibility_bus.h"

#include <fcntl.h>
#include <gio/gio.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "drive/environment.h"
#include "drive/process.h"

namespace fenster::drive {

namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point Deadline(int timeoutMs) {
  return Clock::now() + std::chrono::milliseconds(timeoutMs);
}

// Where Debian and others keep the launcher, which is no command on PATH.
std::string LauncherPath() {
  for (const char* path : {"/usr/libexec/at-spi-bus-launcher",
                           "/usr/lib/at-spi2-core/at-spi-bus-launcher",
                           "/usr/lib/x86_64-linux-gnu/at-spi2-core/at-spi-bus-launcher"})
    if (access(path, X_OK) == 0) return path;
  return "at-spi-bus-launcher";
}

// Starts argv[0] (looked up in PATH) in the process group `group` (0: a new
// one, its own), with the environment changes, /dev/null as stdin and
// stderr, and `out` (or /dev/null) as stdout.  It ends with its starter.
pid_t StartInGroup(const std::vector<std::string>& arguments, pid_t group,
                   const std::vector<std::string>& changes, int out) {
  std::vector<std::string> environment = ChangedEnvironment(changes), argv = arguments;
  auto pointers = [](std::vector<std::string>& texts) {
    std::vector<char*> p;
    for (std::string& t : texts) p.push_back(&t[0]);
    p.push_back(nullptr);
    return p;
  };
  std::vector<char*> args = pointers(argv), envp = pointers(environment);
  pid_t parent = getpid();
  pid_t pid = fork();
  if (pid == 0) {
    setpgid(0, group);
    DieWithParent(parent, SIGTERM);
    int devNull = open("/dev/null", O_RDWR);
    dup2(devNull, 0);
    dup2(out >= 0 ? out : devNull, 1);
    dup2(devNull, 2);  // the daemons' chatter is nobody's output
    close_range(3, ~0U, 0);
    execvpe(args[0], args.data(), envp.data());
    _exit(127);
  }
  if (pid > 0) setpgid(pid, group ? group : pid);  // either side may come first
  return pid;
}

// The first line written to fd, without its line break; "" when none came
// in time.
std::string FirstLine(int fd, int timeoutMs) {
  std::string line;
  auto deadline = Deadline(timeoutMs);
  while (Clock::now() < deadline) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 20) <= 0) continue;
    char c;
    if (read(fd, &c, 1) != 1) break;
    if (c == '\n') return line;
    line += c;
  }
  return "";
}

// The launcher's answer on the session bus, once it owns its name; "" while
// it does not.  No auto-start: the session bus would start a second one.
std::string AskForAtspiBus(GDBusConnection* session) {
  GVariant* reply = g_dbus_connection_call_sync(
      session, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", nullptr,
      G_VARIANT_TYPE("(s)"), G_DBUS_CALL_FLAGS_NO_AUTO_START, 1000, nullptr, nullptr);
  if (!reply) return "";
  const char* address = nullptr;
  g_variant_get(reply, "(&s)", &address);
  std::string found = address;
  g_variant_unref(reply);
  return found;
}

// The processes of the group that still run (a zombie has ended).
std::vector<pid_t> Running(pid_t group) {
  std::vector<pid_t> found;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    size_t close = line.rfind(')');  // the command may hold blanks and parentheses
    if (close == std::string::npos || close + 2 >= line.size()) continue;
    char state = 0;
    int parent = 0, processGroup = 0;
    if (std::sscanf(line.c_str() + close + 2, "%c %d %d", &state, &parent, &processGroup) != 3)
      continue;
    if (processGroup == group && state != 'Z') found.push_back(std::atoi(line.c_str()));
  }
  return found;
}

}  // namespace

bool AccessibilityBus::Start(int timeoutMs) {
  Stop();
  char temporary[] = "/tmp/fenster-atspi-XXXXXX";
  if (!mkdtemp(temporary)) return Fail("cannot make a directory for the buses");
  directory_ = temporary;
  return StartSessionBus(timeoutMs) && StartLauncher(timeoutMs);
}

bool AccessibilityBus::StartSessionBus(int timeoutMs) {
  int address[2];
  if (pipe2(address, O_CLOEXEC) != 0) return Fail("cannot make a pipe");
  daemon_ = StartInGroup({"dbus-daemon", "--session", "--nofork", "--print-address=1",
                          "--address=unix:dir=" + directory_},
                         0, {}, address[1]);
  close(address[1]);
  group_ = daemon_ > 0 ? daemon_ : 0;
  session_ = daemon_ > 0 ? FirstLine(address[0], timeoutMs) : "";
  close(address[0]);
  if (session_.empty())
    return Fail("dbus-daemon did not start (Debian: apt-get install dbus-daemon)");
  return true;
}

// The launcher keeps its runtime directory (its bus's socket) in ours, so
// that sessions side by side never share one, and reads its settings from
// memory; it gets no display to announce the bus on.
bool AccessibilityBus::StartLauncher(int timeoutMs) {
  launcher_ = StartInGroup({LauncherPath(), "--launch-immediately"}, group_,
                           {"DBUS_SESSION_BUS_ADDRESS=" + session_, "XDG_RUNTIME_DIR=" + directory_,
                            "GSETTINGS_BACKEND=memory", "DISPLAY", "WAYLAND_DISPLAY"},
                           -1);
  GDBusConnection* session = g_dbus_connection_new_for_address_sync(
      session_.c_str(),
      GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                           G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, nullptr);
  if (!session) return Fail("cannot reach the session bus at " + session_);
  auto deadline = Deadline(timeoutMs);
  while (launcher_ > 0 && atspi_.empty() && Clock::now() < deadline) {
    atspi_ = AskForAtspiBus(session);
    if (atspi_.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  g_dbus_connection_close_sync(session, nullptr, nullptr);
  g_object_unref(session);
  if (atspi_.empty())
    return Fail("at-spi-bus-launcher did not answer (Debian: apt-get install at-spi2-core)");
  return true;
}

bool AccessibilityBus::Fail(const std::string& reason) {
  failure_ = reason;
  Stop();
  return false;
}

// The whole group gets SIGTERM (each daemon removes what it made), and
// SIGKILL what still runs after 5 s; the two started here are reaped, the
// rest by whoever inherited them.
void AccessibilityBus::Stop() {
  if (group_ > 0) {
    kill(-group_, SIGTERM);
    auto deadline = Deadline(5000);
    while (!Running(group_).empty() && Clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    kill(-group_, SIGKILL);
  }
  int status = 0;
  for (pid_t* pid : {&daemon_, &launcher_}) {
    if (*pid > 0) WaitForChild(*pid, 5000, &status);
    *pid = -1;
  }
  group_ = 0;
  session_.clear();
  atspi_.clear();
  if (!directory_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
    directory_.clear();
  }
}

std::vector<std::string> AccessibilityBus::ClientEnvironment() const {
  return {"DBUS_SESSION_BUS_ADDRESS=" + session_, "NO_AT_BRIDGE", "GTK_A11Y"};
}

}  // namespace fenster::drive
