// Helpers that the core (gui/core/) shares with the layers above it; not
// part of the layer's interface.  The core calls nothing above it: a kind's
// own functions are reached only through its row (gui/core/kinds.h), and the
// driver channel and the accessible names hear of the loop, a shown window
// and a dialog through the calls of "The layers above".  They declare their
// own in gui/channel/channel.h and gui/accessible/accessible.h; the last
// section holds the few that they define for others.
#pragma once

#include "gui/core/gtk_compat.h"
#include "gui/core/text.h"
#include "gui/gui.h"

#include <gtk/gtk.h>
#include <sys/stat.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// ---- The registry, read by the layer itself (registry.cpp) ------------------
// For numbers the layer made itself (a dispatch's source, the number a
// creating operation has just claimed): nothing is reported.  Numbers outside
// the tables are refused, never used as an index.

bool IsOpenWindow(int window);                       // 1..WindowCount, not destroyed
const std::string& KindOf(int window, int widget);   // empty unless given out
GtkWidget* GivenOutWidget(int window, int widget);   // null unless given out
WidgetPropsRecord* PropsOf(int window, int widget);  // null above MaxPropsWidget

// ---- Checked access for an operation (registry.cpp) -------------------------
// The first step of every operation given a number by the program: each
// checks that the call comes from the layer's thread (OnLayerThread) and
// that the number names what the operation needs.  When not, it reports the
// refusal under the operation's name and gives false or null, and the
// operation touches nothing.  (kinds.h adds WidgetOfKind.)

// "window 3 is not open", or "window 3 was destroyed".
std::string NotOpenReason(int window);
bool CheckWindow(int window, const char* operation);                         // an open window
GtkWidget* RegisteredWidget(int window, int widget, const char* operation);  // one given out

// "widget 3 of window 1 is a BUTTON", for refusals that name a widget's kind.
std::string WidgetIs(int window, int widget);
// The item that value chooses among the count items of the widget (an
// option menu's, for SetWidgetValue): its whole number, as ReadWholeNumber
// reads it; none, with the refusal reported, when no item has that index.
std::optional<int> ItemIndexIn(const std::string& value, int count, int window, int widget,
                               const char* operation);

// Hands out the next WindowId, with the window's rows of the tables, or
// reports the refusal and returns 0 when all windows are open.
int ClaimWindow(const char* operation);
// Hands out the next WidgetId / menu-bar entry / option-menu item number of
// the window, or reports the refusal and returns 0 when the window is not
// open or its table is full.  All four check the thread too.
int ClaimWidgetId(int window, const char* operation);
int ClaimMenuItem(int window, const char* operation);
int ClaimOptionItem(int window, const char* operation);

// Clears every table's entries of a window that GTK destroyed: its handles,
// widgets, kinds, records, menu-bar entries and option-menu items.
void ForgetWindow(int window);

// ---- Windows (windows.cpp) ---------------------------------------------------

// Initialises GTK unless that was done: the first window, the screen's size
// and both dialogs need it.
void StartGtk();

// ---- Recent files (recent_files.cpp) -----------------------------------------

// Once, before GTK starts: where the toolkit keeps the user's list of recent
// files (GTK 3) and the list cannot be written there, GLib is given a data
// directory of the run's own, removed as the program ends.
void KeepRecentFilesWritable();

// ---- Destroyed windows (destroyed_windows.cpp) -------------------------------

// Once, as GTK starts: notices another X client destroying a window's X
// window before GDK does, and lets GTK destroy the window.
void WatchForDestroyedWindows();
// As the window opens: when GTK destroys it, for whatever reason, its
// CloseEvent is dispatched and then the registry forgets it.
void WatchForDestruction(int window);
// Once, as GTK starts: the connection to the X server lost under the program
// ends it at once with status 1, after a line on stderr that says so
// (lost_x_server.cpp).
void WatchForLostXServer();
// While a dialog runs (RunningDialog): another X client destroying its X
// window is noticed as a window's is, and GTK destroys the dialog.
void WatchDialog(GtkWidget* dialog);
void ForgetDialog(GtkWidget* dialog);

// ---- Refusals and the thread rule (refusal.cpp) -----------------------------

// Writes one line "fenster-gui: <operation>: <reason>" to stderr; with
// FENSTER_GUI_FATAL set (to anything but "" and "0") it then aborts.
void ReportRefusal(const char* operation, const std::string& reason);
// A program's text in a refusal: in double quotes, bytes outside printable
// ASCII (and the quote and backslash) as \xNN, cut after 40 bytes ("...").
std::string InQuotes(const std::string& text);

// True on the layer's thread: the one that made the first call to claim it.
// Any other thread is reported under the operation's name (false): every
// operation that touches GTK, the registry or the layer's settings asks
// first, through the checked access above or directly.
bool OnLayerThread(const char* operation);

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

// An event of the layer's own, not a signal's (UserEvent, TimerEvent): the
// event procedure runs with these variables, nothing refreshed.  On the
// layer's thread only.
void DispatchLayerEvent(std::string_view name, int window, int widget, const std::string& value);

// The refresh of kinds whose events carry a value: EventValue becomes the
// signal's second value as an unsigned decimal (a grid list's selected row;
// "0" where the signal had none).
void RefreshEventValue(GtkWidget* handle, WidgetPropsRecord* props, gpointer second);

// ---- Widget state (widget_state.cpp) ----------------------------------------

// True for a widget that HideWidget hid and ShowWidget has not shown again:
// ShowWindow leaves it hidden.
bool IsHiddenByProgram(int window, int widget);

// ---- Main loop (main_loop.cpp) ----------------------------------------------

// Flushes standard output when something is buffered: after every tick and
// every dispatched event.  The first write or flush of it that fails is
// reported on stderr.
void FlushOutput();
// Once, as GTK starts: a program that ends with status 0 after standard
// output failed ends with status 1, and its last output is flushed first.
void WatchOutput();

// ---- The layers above -------------------------------------------------------
// The driver channel (gui/channel/) and the accessible names
// (gui/accessible/) stand above the core, beside each other, and the core
// names neither.  The top of the layer (gui/top/wiring.cpp) defines
// RunMainLoop and ShowWindow over the two calls below, with the channel's
// start and the accessible names as their steps; a dialog, which stands below
// the channel, announces itself here, and the channel listens.

// RunMainLoop's work (main_loop.cpp): started() runs once the loop is sure to
// run, before its first iteration.
int RunMainLoopWith(void (*started)());
// ShowWindow's work (windows.cpp): the window's widgets are shown, but those
// that HideWidget hid, then beforeShown(window) runs, then the window shows.
int ShowWindowWith(int window, void (*beforeShown)(int window));

// Writes a path (UTF-8) into a file dialog's name field.
using NameEntry = void (*)(GtkWidget* dialog, const char* utf8);
using DialogListener = void (*)(GtkWidget* dialog, NameEntry enterName);

// A dialog of the layer about to run (windows.cpp): the listener hears of it
// (the driver channel, which gives it an answer the kit holds once it is on
// screen).  enterName is null for a message box.
void AnnounceDialog(GtkWidget* dialog, NameEntry enterName);
// The one listener from now on; null for none.
void ListenForDialogs(DialogListener listener);

// Every dispatch as it runs the event procedure, with the event variables
// filled (begins), and once it is done, its output flushed: the listener
// (the driver channel, which records what a person does) hears both.
// Dispatches nest.
using DispatchListener = void (*)(bool begins);
void ListenForDispatches(DispatchListener listener);  // the one from now on; null for none

// A dialog of the layer for as long as it runs (running_dialog.cpp): made
// before the dialog's loop runs, it announces the dialog and holds it, so
// that GTK destroying it under the loop (with its parent, or because another
// X client destroyed its X window) ends the loop but frees nothing the
// caller still reads; at its end it destroys the dialog unless GTK did.
class RunningDialog {
 public:
  RunningDialog(GtkWidget* dialog, NameEntry enterName);
  ~RunningDialog();
  RunningDialog(const RunningDialog&) = delete;
  RunningDialog& operator=(const RunningDialog&) = delete;

  // True once GTK destroyed the dialog: it answers as cancelled, and
  // nothing of it may be read.
  bool Gone() const { return gone_; }

 private:
  GtkWidget* dialog_;
  bool gone_ = false;
};

// ---- Paths ------------------------------------------------------------------

// A path that holds a NUL byte names no file: the C library and GTK would read
// it only up to the NUL, which is another path.  Operations refuse such a
// path as one that does not exist.
inline bool HoldsNul(const std::string& path) { return path.find('\0') != std::string::npos; }

// Picture files are read only when they are regular files: GTK would wait
// for ever on a FIFO's writer, or read a device without end.  A name holding
// a NUL names none.
inline bool IsRegularFile(const std::string& path) {
  struct stat status;
  return !HoldsNul(path) && stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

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
// an optional sign and decimal digits.  32-bit result; none when no digit
// follows the blanks, sign or prefix.
std::optional<int> WholeNumberIn(const std::string& text);
// The same for an operation that reads a number: a text that holds none is 0,
// and reported under the operation's name.
int ReadWholeNumber(const std::string& text, const char* operation);

// Does text[at] begin an &H, &O or &B number?
bool HasRadixPrefix(const std::string& text, size_t at);
