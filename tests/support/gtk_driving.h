// Driving real GTK from a test: its main loop, the window manager's close
// request, and looking up toplevels and children, with calls that GTK 2 and
// GTK 3 both have (tests/support/toolkit.h holds the rest).
#pragma once

#include <gtk/gtk.h>

#include <functional>
#include <string>
#include <vector>

// Iterates GTK's main loop until done() holds or timeoutMs passes; returns
// done()'s last value.
bool RunUntil(const std::function<bool()>& done, int timeoutMs = 5000);

// Makes a round trip to the display server, so that the events that follow
// from everything sent so far (a hidden window's focus change, say) have
// arrived, then processes every pending GTK event.
void DrainEvents();

// Runs action once from GTK's main loop after delayMs, e.g. to answer a modal
// dialog that the test's call is blocked in.
void RunLater(int delayMs, std::function<void()> action);
// Runs action from GTK's main loop every intervalMs until it returns true,
// or until timeoutMs have passed, when it runs a last time with timedOut set:
// e.g. to answer a dialog once it has shown what a test waits for.
void RunWhenReady(int intervalMs, std::function<bool(bool timedOut)> action, int timeoutMs = 5000);

// The window manager's close request: a delete event on a shown toplevel.
void SendDeleteEvent(GtkWidget* toplevel);

// Another X client destroys the shown toplevel's X window, as `xdotool
// windowclose` does; GTK hears of it from the X server.  Not on Wayland.
void DestroyFromOutside(GtkWidget* toplevel);
// Another X client has the X server close the program's connection, the one
// that made the realized toplevel's X window, as `xkill` does.  Not on
// Wayland.
void KillClientFromOutside(GtkWidget* toplevel);

// Confirms the open file dialog with the path (as on disk) in its field, as
// a user types it and presses OK; false when no file dialog is open.
bool ConfirmFileDialog(const std::string& path);

// The X server's keyboard focus goes to the shown toplevel (in), or away
// from it to the root window, as a window manager moves it; returns once the
// toplevel is the active window or not, and GTK has handled what followed
// (bounded: false when it did not happen).  Not on Wayland.
bool GiveKeyboardFocus(GtkWidget* toplevel, bool in);

// A user's click, through the X server (XTest): the pointer moves to the
// middle of the widget's place on screen (shown or not) and the first button
// goes down and up; then GTK handles what follows.  Not on Wayland.
void ClickWithPointer(GtkWidget* widget);

// What GTK shows of a widget: visible itself, and sensitive to input with
// its parents.
bool IsShown(GtkWidget* widget);
bool IsSensitive(GtkWidget* widget);

// The last shown toplevel of the given type (a dialog the layer opened), or
// null.
GtkWidget* ShownToplevelOfType(GType type);

GtkAllocation AllocationOf(GtkWidget* widget);

// A dialog's buttons, by the responses GTK's dialogs give them.
std::vector<GtkWidget*> DialogButtons(GtkWidget* dialog);
// Presses the dialog's button of that response, as a user's click does.
void PressDialogButton(GtkWidget* dialog, int response);

// Whether the widget is a box that stacks its children, or one that lines
// them up.
bool IsVerticalBox(GtkWidget* widget);
bool IsHorizontalBox(GtkWidget* widget);

// A container's children, first to last.
std::vector<GtkWidget*> ChildrenOf(GtkWidget* container);
