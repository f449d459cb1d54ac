// The clock in the label "Zeit": every 100 ms tick shows the time of day when
// its minute changed, and a counter value when one is pending.  Each value
// shown is also a line on standard output.
#include <cstdio>
#include <ctime>

#include "app/demo.h"
#include "gui/gui.h"

std::string LastTime;
std::string CounterText;
std::string CounterShown;

std::time_t (*ClockTime)() = [] { return std::time(nullptr); };

namespace {

// A counter run asks for the time 10000 times within milliseconds, so it is
// formatted only when the second has changed; localtime_r, unlike localtime,
// does not look at /etc/localtime again on every call.
const std::string& TimeOfDay() {
  static std::time_t formatted;
  static std::string text;
  std::time_t now = ClockTime();
  if (text.empty() || now != formatted) {
    std::tm local;
    localtime_r(&now, &local);
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d:%02d:%02d", local.tm_hour, local.tm_min,
                  local.tm_sec);
    text = digits;
    formatted = now;
  }
  return text;
}

// The layer flushes standard output after every tick and every event, so a
// reader of a pipe has each line when the tick or event that wrote it ends.
void WriteLine(const std::string& line) {
  std::fputs(line.c_str(), stdout);
  std::fputc('\n', stdout);
}

}  // namespace

void TickProcedure() {
  const std::string& now = TimeOfDay();
  if (now.compare(0, 5, LastTime, 0, 5) != 0) {
    WriteLine(now);
    SetWidgetValue(MainWindow, ClockLabel, now.substr(0, 5));
    LastTime = now;
  }
  if (CounterText != CounterShown) {
    WriteLine(CounterText);
    SetWidgetValue(MainWindow, ClockLabel, CounterText);
    CounterShown = CounterText;
  }
}

// Runs inside the event procedure without giving control back to GTK: the
// label shows 10000 when it returns.
void RunCounter() {
  for (int i = 1; i <= 10000; ++i) {
    CounterText = std::to_string(i);
    TickProcedure();
  }
}
