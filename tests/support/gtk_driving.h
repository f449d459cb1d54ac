// Driving real GTK from a test: its main loop, the window manager's close
// request, and looking up toplevels and children, with calls that GTK 2 and
// GTK 3 both have (tests/support/toolkit.h holds the rest).
#pragma once

#include <gtk/gtk.h>

#include <functional>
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

// The window manager's close request: a delete event on a shown toplevel.
void SendDeleteEvent(GtkWidget* toplevel);

// The last shown toplevel of the given type (a dialog the layer opened), or
// null.
GtkWidget* ShownToplevelOfType(GType type);

GtkAllocation AllocationOf(GtkWidget* widget);

// A dialog's buttons, by the responses GTK's dialogs give them.
std::vector<GtkWidget*> DialogButtons(GtkWidget* dialog);

// Whether the widget is a box that stacks its children, or one that lines
// them up.
bool IsVerticalBox(GtkWidget* widget);
bool IsHorizontalBox(GtkWidget* widget);

// A container's children, first to last.
std::vector<GtkWidget*> ChildrenOf(GtkWidget* container);
