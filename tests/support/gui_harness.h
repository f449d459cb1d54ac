// In-process GUI tests: the layer on real GTK, on the program's private Xvfb
// display.  Besides the recording of events and the driving of GTK, helpers
// that reach into the registry.
//
// Every test program shares one registry for its whole run (windows are never
// destroyed), so a program has at most 50 windows: share them through
// fixtures rather than opening one per test case.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "gui/gui.h"
#include "tests/support/gtk_driving.h"
#include "tests/support/recording.h"

// A plain GTK button registered in the window by hand and wired like a layer
// button ("clicked" to OnClick), for tests of the dispatch.
int AddRawButton(int window);

// Where a widget sits on its window's fixed container, and its size request.
std::pair<int, int> PositionOnFixed(int window, GtkWidget* child);
std::pair<int, int> SizeRequestOf(GtkWidget* widget);
