// The demo's clock in this process under a clock the test sets: what the
// label "Zeit" shows and which lines reach standard output, tick by tick,
// around minute changes.  The time zone is UTC, so the faked seconds since
// the epoch name the times of day below.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cstdlib>
#include <ctime>

#include "app/demo.h"
#include "gui/gui.h"
#include "tests/support/stdout_pipe.h"
#include "tests/support/test_program.h"

namespace {

std::time_t FakeNow;

constexpr std::time_t Midnight = 1711843200;  // 2024-03-31 00:00:00 UTC
constexpr std::time_t At(int hours, int minutes, int seconds) {
  return Midnight + hours * 3600 + minutes * 60 + seconds;
}

std::string ClockLabelText() {
  return gtk_label_get_text(GTK_LABEL(WidgetHandle[MainWindow][ClockLabel]));
}

TEST(Clock, ShowsEachNewMinuteOnceAndKeepsCounterValues) {
  ClockTime = [] { return FakeNow; };
  const struct {
    std::time_t now;
    const char* counter;  // made pending before the tick, unless null
    const char* lines;    // what the tick writes
    const char* label;
  } ticks[] = {
      {At(12, 34, 58), nullptr, "12:34:58\n", "12:34"},  // the first tick always writes
      {At(12, 34, 59), nullptr, "", "12:34"},
      {At(12, 35, 0), nullptr, "12:35:00\n", "12:35"},
      {At(12, 35, 0), nullptr, "", "12:35"},
      {At(12, 36, 0), nullptr, "12:36:00\n", "12:36"},  // same second, next minute
      {At(12, 36, 1), "7", "7\n", "7"},
      {At(12, 36, 2), nullptr, "", "7"},
      {At(12, 37, 0), "8", "12:37:00\n8\n", "8"},        // the counter value keeps the label
      {At(12, 36, 59), nullptr, "12:36:59\n", "12:36"},  // backwards, as at the end of DST
      {At(13, 36, 59), nullptr, "13:36:59\n", "13:36"},  // same minute, next hour
      {At(24, 0, 0), nullptr, "00:00:00\n", "00:00"},
  };
  for (const auto& t : ticks) {
    FakeNow = t.now;
    if (t.counter) CounterText = t.counter;
    EXPECT_EQ(PipedOutputOf([] { OnTick(nullptr); }), t.lines) << t.now - Midnight;
    EXPECT_EQ(ClockLabelText(), t.label) << t.now - Midnight;
  }
  EXPECT_EQ(LastTime, "00:00:00");
}

}  // namespace

int main(int argc, char** argv) {
  return RunTestProgram(argc, argv, true, [] {
    setenv("TZ", "UTC", 1);
    tzset();
    StartDemo();  // the real clock label; the menu listing goes to standard output
  });
}
