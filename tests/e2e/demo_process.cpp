#include "tests/e2e/demo_process.h"

#include <signal.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

bool DemoProcess::Start() { return Start(FENSTER_DEMO_PATH, "Mein 1.Fenster"); }

bool DemoProcess::Start(const std::string& program, const std::string& windowTitle) {
  return ProgramOnDisplay::Start(program) && WaitForWindow(X(), windowTitle, 10000) != 0;
}

bool DemoProcess::StartThroughShell(const std::string& command) {
  return ProgramOnDisplay::Start({"sh", "-c", command, FENSTER_DEMO_PATH}) &&
         WaitForWindow(X(), "Mein 1.Fenster", 10000) != 0;
}

// ---- Input --------------------------------------------------------------------

std::vector<std::string> ClickArgs(Window w, Point at) {
  // No --sync: it would wait for ever when the pointer is already there.  The
  // server delivers the motion before the click all the same.
  return {"mousemove", "--window", std::to_string(w), std::to_string(at.x), std::to_string(at.y),
          "click",     "1"};
}

std::vector<std::string> FocusArgs(Window w) {
  return {"windowfocus", "--sync", std::to_string(w)};
}

std::vector<std::string> TypeArgs(const std::string& utf8) {
  return {"type", "--delay", "30", utf8};
}

std::vector<std::string> KeyArgs(const std::vector<std::string>& keys) {
  std::vector<std::string> args{"key", "--delay", "60"};
  args.insert(args.end(), keys.begin(), keys.end());
  return args;
}

// xdotool reads the text to type through the C library's multibyte
// functions, so it runs under a UTF-8 locale whatever the caller's is; the
// text's characters are bound to keys before (BindCharacters says why).
pid_t StartXdotool(const std::string& display, const std::vector<std::string>& args) {
  if (args.size() > 1 && args[0] == "type") BindCharacters(display, args.back());
  std::vector<std::string> argv{"env", "LC_ALL=C.UTF-8", "xdotool"};
  argv.insert(argv.end(), args.begin(), args.end());
  return SpawnOnDisplay(display, argv);
}

bool XdotoolEnded(pid_t pid, bool* ok) {
  int status = 0;
  if (waitpid(pid, &status, WNOHANG) != pid) return false;
  *ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return true;
}

bool Xdotool(const std::string& display, const std::vector<std::string>& args) {
  pid_t pid = StartXdotool(display, args);
  if (pid < 0) return false;
  int status = 0;
  if (!WaitForChild(pid, 10000, &status)) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// ---- Times of day -------------------------------------------------------------

std::string TimeOfDayNow() {
  std::time_t now = std::time(nullptr);
  std::tm local = *std::localtime(&now);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
  return text;
}

// hh:mm:ss, 00:00:00 to 23:59:59.
bool LooksLikeTimeOfDay(const std::string& line) {
  auto twoDigits = [&](size_t at, int below) {
    auto digit = [&](size_t i) { return line[i] >= '0' && line[i] <= '9'; };
    return digit(at) && digit(at + 1) && (line[at] - '0') * 10 + (line[at + 1] - '0') < below;
  };
  return line.size() == 8 && line[2] == ':' && line[5] == ':' && twoDigits(0, 24) &&
         twoDigits(3, 60) && twoDigits(6, 60);
}

int SecondsApart(const std::string& a, const std::string& b) {
  auto seconds = [](const std::string& t) {
    return std::stoi(t.substr(0, 2)) * 3600 + std::stoi(t.substr(3, 2)) * 60 +
           std::stoi(t.substr(6, 2));
  };
  int apart = std::abs(seconds(a) - seconds(b));
  return std::min(apart, 24 * 3600 - apart);
}
