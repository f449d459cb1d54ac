// Helpers shared by the sources of the layer; not part of its interface.
// All of them live in gui/core/, which calls nothing above it: a kind's own
// functions are reached only through its row (gui/core/kinds.h).
#pragma once

#include "gui/core/gtk_compat.h"
#include "gui/core/text.h"
#include "gui/gui.h"

#include <gtk/gtk.h>

#include <string>
#include <vector>

// ---- Checked access to the registry (registry.cpp) --------------------------
// Numbers come from callers; everything below refuses numbers outside the
// tables instead of indexing past them.

bool IsOpenWindow(int window);                        // 1..WindowCount
GtkWidget* RegisteredWidget(int window, int widget);  // null unless given out
const std::string& KindOf(int window, int widget);    // empty unless given out
WidgetPropsRecord* PropsOf(int window, int widget);   // null above MaxPropsWidget

// Hands out the next WindowId, with the window's rows of the tables, or
// reports the refusal and returns 0 when all windows are open.
int ClaimWindow(const char* operation);
// Hands out the next WidgetId / menu-bar entry / option-menu item number of
// the window, or reports the refusal and returns 0 when the window is not
// open or its table is full.
int ClaimWidgetId(int window, const char* operation);
int ClaimMenuItem(int window, const char* operation);
int ClaimOptionItem(int window, const char* operation);

// ---- Refusals (refusal.cpp) -------------------------------------------------

// Writes one line "fenster-gui: <operation>: <reason>" to stderr.
void ReportRefusal(const char* operation, const std::string& reason);

// ---- Placement (placement.cpp) ----------------------------------------------
// Sizes and positions from callers, clamped to what GTK and X accept before
// GTK sees them: X's coordinates have 16 bits, and GTK refuses sizes below -1.

inline constexpr int MaxCoordinate = 32767;

// -1 (natural size) and every other negative size give -1; above 32767, 32767.
int ClampedSize(int size);
// -32768..32767; beyond, X would wrap the coordinate round.
int ClampedPosition(int position);

// The size request, clamped.
void RequestSize(GtkWidget* widget, int width, int height);
// gtk_fixed_put on the window's fixed container at the clamped position.
void PutOnWindow(int window, GtkWidget* widget, int x, int y);
// Size request, then the place on the window's fixed container: the last
// steps of a creating operation whose placed widget is the registered one.
void PlaceWidget(int window, GtkWidget* widget, int x, int y, int width, int height);

// ---- Event dispatch (dispatch.cpp) ------------------------------------------
// Every signal the layer connects carries the source of its events, as the
// event variables name it; the dispatch reads it instead of searching.

struct EventSource {
  int window = 0;    // EventWindow
  int widget = 0;    // EventWidget
  int menuItem = 0;  // EventMenuItem
};

// The sources a connection can carry, one per window, widget and menu-bar
// entry of the registry; null for a number never given out.
const EventSource* WindowSource(int window);              // the window itself
const EventSource* WidgetSource(int window, int widget);  // also an option item's owner
const EventSource* MenuItemSource(int window, int menuItem);

// Connects the signal swapped, with source as the data: GTK calls
// handler(source, the signal's first value or else the object), and the
// handler passes both on to DispatchEvent.  A null source names nothing.
void ConnectEvent(gpointer object, const char* signal, GCallback handler,
                  const EventSource* source);

// The refresh of kinds whose events carry a value: EventValue becomes the
// signal's second value as an unsigned decimal (a grid list's selected row;
// "0" where the signal had none).
void RefreshEventValue(GtkWidget* handle, WidgetPropsRecord* props, gpointer second);

// ---- Main loop (main_loop.cpp) ----------------------------------------------

// Flushes standard output when something is buffered: after every tick and
// every dispatched event.
void FlushOutput();

// ---- Paths ------------------------------------------------------------------

// A path that holds a NUL byte names no file: the C library and GTK would read
// it only up to the NUL, which is another path.  Operations refuse such a
// path as one that does not exist.
inline bool HoldsNul(const std::string& path) { return path.find('\0') != std::string::npos; }

// ---- Pictures ---------------------------------------------------------------

// Decodes XPM lines after checking that the header is well formed and that
// the list holds every line it announces; null for a list that fails.  The
// caller owns a reference.  The last lines decoded are kept with their
// picture, so a program's icon, used for its window and its buttons, is
// decoded once.
GdkPixbuf* PixbufFromXpm(const std::vector<std::string>& lines);

// ---- Numbers ----------------------------------------------------------------

// Whole-number reading of check-box states and numeric widget values:
// leading blanks, then &H/&O/&B (either case) and digits of base 16/8/2, or
// an optional sign and decimal digits; no digits gives 0.  32-bit result.
int ReadWholeNumber(const std::string& text);

// Does text[at] begin an &H, &O or &B number?
bool HasRadixPrefix(const std::string& text, size_t at);
