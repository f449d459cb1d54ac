// Helpers shared by the sources of the layer; not part of its interface.
#pragma once

#include "gui/core/text.h"
#include "gui/gui.h"

#include <gtk/gtk.h>

#include <string>
#include <vector>

// ---- Checked access to the registry ----------------------------------------
// Numbers come from callers; everything below refuses numbers outside the
// tables instead of indexing past them.

bool IsOpenWindow(int window);                        // 1..WindowCount
GtkWidget* RegisteredWidget(int window, int widget);  // null unless given out
const std::string& KindOf(int window, int widget);    // empty unless given out
// The widget when it was given out with that kind keyword, else null.
GtkWidget* WidgetOfKind(int window, int widget, const char* kind);
WidgetPropsRecord* PropsOf(int window, int widget);  // null above MaxPropsWidget

// Writes one line "fenster-gui: <operation>: <reason>" to stderr.
void ReportRefusal(const char* operation, const std::string& reason);

// Hands out the next WidgetId / menu-bar entry / option-menu item number of
// the window, or reports the refusal and returns 0 when the window is not
// open or its table is full.
int ClaimWidgetId(int window, const char* operation);
int ClaimMenuItem(int window, const char* operation);
int ClaimOptionItem(int window, const char* operation);

// ---- Geometry ---------------------------------------------------------------
// Sizes and positions from callers, clamped to what GTK and X accept before
// GTK sees them: X's coordinates have 16 bits, and GTK refuses sizes below -1.

inline constexpr int MaxCoordinate = 32767;

// -1 (natural size) and every other negative size give -1; above 32767, 32767.
int ClampedSize(int size);
// -32768..32767; beyond, X would wrap the coordinate round.
int ClampedPosition(int position);

// gtk_widget_set_usize with clamped sizes.
void RequestSize(GtkWidget* widget, int width, int height);
// gtk_fixed_put on the window's fixed container at the clamped position.
void PutOnWindow(int window, GtkWidget* widget, int x, int y);
// Size request, then the place on the window's fixed container: the last
// steps of a creating operation whose placed widget is the registered one.
void PlaceWidget(int window, GtkWidget* widget, int x, int y, int width, int height);

// gtk_signal_connect_full with no user data and no destroy notification,
// never after the default handler.
void ConnectSignal(gpointer object, const char* signal, GCallback handler, bool swapped = false,
                   gpointer data = nullptr);

// ---- Event dispatch ---------------------------------------------------------

// The refresh of kinds whose events carry a value: EventValue becomes the
// signal's second value as an unsigned decimal (a grid list's selected row;
// "0" where the signal had none).
void RefreshEventValue(GtkWidget* handle, WidgetPropsRecord* props, gpointer second);

// ---- Main loop --------------------------------------------------------------

// Flushes standard output when something is buffered: after every tick and
// every dispatched event.
void FlushOutput();

// ---- Paths ------------------------------------------------------------------

// A path that holds a NUL byte names no file: the C library and GTK would read
// it only up to the NUL, which is another path.  Operations refuse such a
// path as one that does not exist.
bool HoldsNul(const std::string& path);

// ---- Pictures ---------------------------------------------------------------

// Decodes XPM lines after checking that the header is well formed and that
// the list holds every line it announces; null for a list that fails.
GdkPixbuf* PixbufFromXpm(const std::vector<std::string>& lines);

// gtk_image_set_from_file: a file that cannot be loaded, or whose name holds
// a NUL, shows GTK's broken-image picture.
void SetImageFromFile(GtkImage* image, const std::string& file);

// ---- Numbers ----------------------------------------------------------------

// Whole-number reading of check-box states and numeric widget values:
// leading blanks, then &H/&O/&B (either case) and digits of base 16/8/2, or
// an optional sign and decimal digits; no digits gives 0.  32-bit result.
int ReadWholeNumber(const std::string& text);

// Does text[at] begin an &H, &O or &B number?
bool HasRadixPrefix(const std::string& text, size_t at);
