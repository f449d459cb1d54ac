// In-process GUI tests: real GTK on a private Xvfb display.  The harness
// provides main(), the application callbacks and helpers to run GTK's loop.
//
// Every test program shares one registry for its whole run (windows are never
// destroyed), so a program has at most 50 windows: share them through
// fixtures rather than opening one per test case.
#pragma once

#include <gtk/gtk.h>

#include "gui/gui.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

// A copy of every event variable at the moment EventProcedure was called.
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
// dialog from an event, as an application would); reset before every test.
extern std::function<void()> OnEventHook;

// Counts TickProcedure calls; OnTickHook runs inside each.
extern int TickCount;
extern std::function<void()> OnTickHook;

// Iterates GTK's main loop until done() holds or timeoutMs passes; returns
// done()'s last value.
bool RunUntil(const std::function<bool()>& done, int timeoutMs = 3000);

// Processes every pending GTK event.
void DrainEvents();

// Runs action once from GTK's main loop after delayMs, e.g. to answer a modal
// dialog that the test's call is blocked in.
void RunLater(int delayMs, std::function<void()> action);

// The window manager's close request: a delete event on a shown toplevel.
void SendDeleteEvent(GtkWidget* toplevel);

// The last shown toplevel of the given type (a dialog the layer opened), or
// null.
GtkWidget* ShownToplevelOfType(GType type);

// A plain GTK button registered in the window by hand and wired like a layer
// button ("clicked" to OnClick), for tests of the dispatch.
int AddRawButton(int window);

// A container's children, first to last.
std::vector<GtkWidget*> ChildrenOf(GtkWidget* container);

// Where a widget sits on its window's fixed container, and its size request.
std::pair<int, int> PositionOnFixed(int window, GtkWidget* child);
std::pair<int, int> SizeRequestOf(GtkWidget* widget);

// The events recorded with the given name.
std::vector<RecordedEvent> EventsNamed(const std::string& name);
