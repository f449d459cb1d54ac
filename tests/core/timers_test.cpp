// Timers on real GTK's loop: numbers handed out once, a TimerEvent with the
// number at each expiry, none after RemoveTimer, and the refusals.
#include <gtest/gtest.h>

#include <chrono>

#include "gui/core/internal.h"
#include "tests/support/gui_harness.h"
#include "tests/support/test_program.h"

namespace {

std::vector<RecordedEvent> EventsOfTimer(int timer) {
  std::vector<RecordedEvent> found;
  for (const RecordedEvent& e : EventsNamed(TimerEvent))
    if (e.widget == timer) found.push_back(e);
  return found;
}

// Lets the loop run for the time given, dispatching what comes.
void RunFor(int milliseconds) {
  RunUntil([] { return false; }, milliseconds);
}

TEST(Timers, NumbersFromOneEachHandedOutOnce) {
  InFreshRun([] {
    EXPECT_EQ(AddTimer(1000), 1);
    EXPECT_EQ(AddTimer(1000), 2);
    RemoveTimer(1);
    EXPECT_EQ(AddTimer(1000), 3);
    RemoveTimer(2);
    RemoveTimer(3);
  });
}

// Each expiry is one TimerEvent naming the timer alone; two timers keep
// their own intervals.
TEST(Timers, EachExpiryIsATimerEventWithItsNumber) {
  int fast = AddTimer(20);
  int slow = AddTimer(90);
  auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(RunUntil([&] { return EventsOfTimer(fast).size() >= 9; }));
  double elapsed =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  RemoveTimer(fast);
  RemoveTimer(slow);
  EXPECT_GE(elapsed, 9 * 20 * 0.9);
  std::vector<RecordedEvent> slowEvents = EventsOfTimer(slow);
  EXPECT_GE(slowEvents.size(), 1u);
  EXPECT_LE(double(slowEvents.size()), elapsed / 90 + 1);
  for (const RecordedEvent& e : EventsNamed(TimerEvent)) {
    EXPECT_EQ(e.window, 0);
    EXPECT_EQ(e.menuItem, 0);
    EXPECT_EQ(e.value, "");
    EXPECT_EQ(e.active, 1);
  }
  EXPECT_EQ(EventName, "");
  EXPECT_EQ(EventWidget, 0);
}

// RemoveTimer stops the timer at once, also from inside its own event.
TEST(Timers, RemovedTimersExpireNoMore) {
  int removed = AddTimer(10);
  int removesItself = AddTimer(10);
  OnEventHook = [&] {
    if (EventName == TimerEvent && EventWidget == removesItself) RemoveTimer(removesItself);
  };
  RemoveTimer(removed);
  RunFor(150);
  EXPECT_TRUE(EventsOfTimer(removed).empty());
  EXPECT_EQ(EventsOfTimer(removesItself).size(), 1u);
}

// A timer expires while a dialog waits for its answer, in the dialog's loop.
TEST(Timers, ExpireWhileADialogIsOpen) {
  int window = SharedWindow("Uhr");
  int timer = AddTimer(20);
  size_t atSight = 0, duringDialog = 0;
  RunWhenReady(10, [&, timer](bool timedOut) {
    GtkWidget* dialog = ShownToplevelOfType(GTK_TYPE_MESSAGE_DIALOG);
    if (!dialog) return false;
    if (atSight == 0) atSight = EventsOfTimer(timer).size() + 1;
    duringDialog = EventsOfTimer(timer).size() + 1 - atSight;
    if (duringDialog < 3 && !timedOut) return false;
    gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
    return true;
  });
  ShowMessageBox(window, MessageInfo, ButtonsOk, "Warten", "Die Zeit l\xE4uft.");
  RemoveTimer(timer);
  EXPECT_GE(duringDialog, 3u);
}

TEST(Timers, RefusalsSayWhy) {
  for (int interval : {0, -5}) {
    int timer = -1;
    EXPECT_EQ(StderrLinesOf([&] { timer = AddTimer(interval); }),
              std::vector<std::string>{RefusalLine(
                  "AddTimer", std::to_string(interval) + " ms is no interval (1 or more)")});
    EXPECT_EQ(timer, 0);
  }
  int timer = AddTimer(1000);
  RemoveTimer(timer);
  for (int gone : {timer, timer + 1000, 0, -1})
    EXPECT_EQ(StderrLinesOf([&] { RemoveTimer(gone); }),
              std::vector<std::string>{
                  RefusalLine("RemoveTimer", "timer " + std::to_string(gone) + " is not running")});
}

// MaxTimers run at once; the next is refused until one is removed.
TEST(Timers, AtMostMaxTimersRunAtOnce) {
  std::vector<int> running;
  for (int n = 0; n < MaxTimers; ++n) running.push_back(AddTimer(60000));
  for (int timer : running) ASSERT_GT(timer, 0);
  int refused = -1;
  EXPECT_EQ(StderrLinesOf([&] { refused = AddTimer(60000); }),
            std::vector<std::string>{RefusalLine("AddTimer", "all 100 timers run")});
  EXPECT_EQ(refused, 0);
  RemoveTimer(running.back());
  running.back() = AddTimer(60000);
  EXPECT_GT(running.back(), 0);
  for (int timer : running) RemoveTimer(timer);
}

}  // namespace
