/*
 * Starts a program on a display and reports success only once its titled window turns up; also
 * writes, checks and compares times of day as hh:mm:ss text.
 */
#include "tests/e2e/demo_process.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

bool DemoProcess::Start() { return Start(FENSTER_DEMO_PATH, "Mein 1.Fenster"); }

bool DemoProcess::Start(const std::string& program, const std::string& windowTitle) {
  return ProgramOnDisplay::Start(program) && WaitForWindow(X(), windowTitle, 10000) != 0;
}

bool DemoProcess::StartThroughShell(const std::string& command) {
  // sh takes the argument after the command as $0, so the command can name the demo without its
  // path being pasted into the shell text.
  return ProgramOnDisplay::Start({"sh", "-c", command, FENSTER_DEMO_PATH}) &&
         WaitForWindow(X(), "Mein 1.Fenster", 10000) != 0;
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
  // The length is tested first, so that no index runs past a shorter line.
  return line.size() == 8 && line[2] == ':' && line[5] == ':' && twoDigits(0, 24) &&
         twoDigits(3, 60) && twoDigits(6, 60);
}

int SecondsApart(const std::string& a, const std::string& b) {
  // Expects hh:mm:ss: stoi throws where a part holds no number.
  auto seconds = [](const std::string& t) {
    return std::stoi(t.substr(0, 2)) * 3600 + std::stoi(t.substr(3, 2)) * 60 +
           std::stoi(t.substr(6, 2));
  };
  int apart = std::abs(seconds(a) - seconds(b));
  // 23:59:59 and 00:00:01 differ by 86398 seconds; 86400 - 86398 gives 2, the way across midnight.
  return std::min(apart, 24 * 3600 - apart);
}
