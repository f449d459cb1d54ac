// The application side of an in-process GUI test program: EventProcedure
// records a copy of the event variables at every call, TickProcedure counts,
// and hooks let a test act from inside either, as an application would.
// Recording and hooks are reset before every test.  The program's main()
// comes with it and runs the tests on a private display.
#pragma once

#include <functional>
#include <string>
#include <vector>

// A copy of every event variable at one moment.
struct RecordedEvent {
  std::string name;
  int window = 0;
  int widget = 0;
  int menuItem = 0;
  std::string value;
  int active = 0;
};

extern std::vector<RecordedEvent> RecordedEvents;

// Runs inside EventProcedure after the event was recorded (e.g. to open a
// dialog from an event, as an application would).
extern std::function<void()> OnEventHook;

// Counts TickProcedure calls; OnTickHook runs inside each.
extern int TickCount;
extern std::function<void()> OnTickHook;

// The event variables as they are now.
RecordedEvent CurrentEvent();

// The events recorded with the given name.
std::vector<RecordedEvent> EventsNamed(const std::string& name);
