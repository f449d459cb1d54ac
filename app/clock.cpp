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

namespace {

std::string TimeOfDay() {
  std::time_t now = std::time(nullptr);
  const std::tm* local = std::localtime(&now);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", local->tm_hour, local->tm_min,
                local->tm_sec);
  return text;
}

// The layer flushes standard output after every tick, so a reader of a pipe
// sees each line within a tick.
void WriteLine(const std::string& line) {
  std::fputs(line.c_str(), stdout);
  std::fputc('\n', stdout);
}

}  // namespace

void TickProcedure() {
  std::string now = TimeOfDay();
  if (now.substr(0, 5) != LastTime.substr(0, 5)) {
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
