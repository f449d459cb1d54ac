/*
 * Holds what the layer's callbacks saw in process-wide variables: EventProcedure and TickProcedure
 * fill them, tests read them, and a listener that main() registers clears the events and hooks
 * between tests.
 */
#include "tests/support/recording.h"

#include <gtest/gtest.h>

#include "gui/gui.h"
#include "tests/support/test_program.h"

std::vector<RecordedEvent> RecordedEvents;
std::function<void()> OnEventHook;
int TickCount;
std::function<void()> OnTickHook;

RecordedEvent CurrentEvent() {
  return {EventName, EventWindow, EventWidget, EventMenuItem, EventValue, EventActive};
}

std::vector<RecordedEvent> EventsNamed(const std::string& name) {
  std::vector<RecordedEvent> found;
  for (const RecordedEvent& e : RecordedEvents)
    if (e.name == name) found.push_back(e);
  return found;
}

// The layer's callbacks live in this file, beside main(), so that linking
// main() links them too.
void EventProcedure() {
  // Recorded before the hook runs, so the hook finds its own event last and events it causes line
  // up behind it.
  RecordedEvents.push_back(CurrentEvent());
  if (OnEventHook) OnEventHook();
}

void TickProcedure() {
  ++TickCount;
  if (OnTickHook) OnTickHook();
}

namespace {

class ResetRecording : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    RecordedEvents.clear();
    OnEventHook = nullptr;
    OnTickHook = nullptr;
  }
};

}  // namespace

int main(int argc, char** argv) {
  return RunTestProgram(argc, argv, true, [] {
    // GoogleTest's listener list takes ownership of the listener and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new ResetRecording);
  });
}
