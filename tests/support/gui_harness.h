// In-process GUI tests: the layer on real GTK, on the program's private Xvfb
// display.  Besides the recording of events, the driving of GTK and the
// snapshot of the layer's state, helpers that reach into the registry.
//
// A test program shares one registry for its whole run, repeated runs of
// its tests included (windows are never destroyed), so a program has at most
// 50 windows: tests share them through SharedWindow rather than opening one
// per test, and never count on numbers that an earlier test could have used.
#pragma once

#include <gtk/gtk.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "gui/gui.h"
#include "tests/support/gtk_driving.h"
#include "tests/support/layer_snapshot.h"
#include "tests/support/recording.h"
#include "tests/support/refusals.h"
#include "tests/support/toolkit.h"

// After GoogleTest's headers (toolkit.h), as it brings X11's, whose macros
// (None, Bool) break them: the layer's calls under one name for every GTK.
#include "gui/core/gtk_compat.h"

// A window of that title, opened at the first call and shared from then on;
// once it holds half of MaxPropsWidget widgets a new one takes its place, so
// that a test's widgets, however often the tests repeat, still get records.
int SharedWindow(const std::string& title, int width = 600, int height = 400);

// Shows the window with ShowWindow and waits (bounded) until it is on screen
// and GTK has handled what followed (on Wayland, the focus it gets); false if
// it never appeared.
bool ShowOnScreen(int window);
// Hides the window with HideWindow and lets GTK handle what follows (its
// focus change), so that it reaches no later test.
void HideAndSettle(int window);

// The 100 ms tick, installed as RunMainLoop installs it, once for the run.
void StartTickOnce();

// A plain GTK button registered in the window by hand and wired like a layer
// button ("clicked" to OnClick), for tests of the dispatch.
int AddRawButton(int window);

// Where a widget sits on its window's fixed container, and its size request.
std::pair<int, int> PositionOnFixed(int window, GtkWidget* child);
std::pair<int, int> SizeRequestOf(GtkWidget* widget);
// Checks that the widget is on the window's fixed container at (x, y) with
// the size request width x height.
void ExpectPlaced(int window, GtkWidget* placed, int x, int y, int width, int height);

// Whether the keyboard focus of the window is in the widget: the widget
// itself, or one inside it (GTK 4's text field hands it to its text).
bool HasFocusIn(GtkWidget* window, GtkWidget* widget);

// The first label inside the widget, depth first, among the children it
// keeps for itself too (a check box's caption); null for none.
GtkWidget* LabelIn(GtkWidget* widget);

// The whole text of a text buffer.
std::string TextOf(GtkTextBuffer* buffer);

// Window and widget numbers that were never given out, beside the given open
// window: widget 0 and below, one past its last widget, past the table, and
// windows that are not open; each with the reason of its refusal.
struct NeverGivenOut {
  int window, widget;
  std::string reason;  // "window 0 is not open", "window 3 has no widget 201"
};
std::vector<NeverGivenOut> NumbersNeverGivenOut(int window);

// Calls call(w, i) with each of NumbersNeverGivenOut(window): every call must
// write the one refusal line of the operation, and none may change anything.
void ExpectNumbersNeverGivenOutRefused(int window, const std::string& operation,
                                       const std::function<void(int w, int i)>& call);
// Calls call(window, widget) for a widget of another kind than the operation
// takes: it must write the one line "widget N of window W is <isA>, not
// <wanted>" ("a MENU", "a GRIDLIST") and change nothing.
void ExpectOtherKindRefused(int window, int widget, const std::string& operation,
                            const std::string& isA, const std::string& wanted,
                            const std::function<void(int w, int i)>& call);
