// The driver channel's own declarations, shared by its sources: how the
// channel starts, how a request is served, what the dialogs showed, and the
// toolkit's part.
//
//   channel.cpp  the descriptor, its lines, one request after the other
//   serve.cpp    what each request does
//   answers.cpp  answers held for the next message box and file dialog
//   parts.cpp    where parts of widgets are: rows, items, menu entries
//   screen.cpp   places on the screen and the window's X id; what differs
//                per toolkit (its picture, a key's pending click) in
//                gtk2/screen.cpp and gtk3/screen.cpp
//   gtk_input.cpp  input the program delivers itself (GTK 3 on Wayland)
//
// The channel stands above the core and beside the accessible names, whose
// headers it does not include: the top of the layer (gui/top/wiring.cpp)
// starts it and lends it what it reads of the names.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "gui/channel/request.h"
#include "gui/core/internal.h"

// A rectangle on the root window, in pixels.
struct ScreenArea {
  int x = 0, y = 0, width = 0, height = 0;
};
// Where the widget is on screen, clipped to its toplevel; false when it is
// not on screen (hidden, unmapped, or outside its window).
bool AreaOfWidget(GtkWidget* widget, ScreenArea* area);

// ---- The channel (channel.cpp) ------------------------------------------------
// Only a program that the test kit started has one; without it nothing here
// does anything.

// What the `accessible` request reads of the accessible names.
struct AccessibleTrees {
  bool (*loaded)();                        // a real accessibility implementation
  const char* hint;                        // what to do where there is none
  std::string (*text)(GtkWidget* window);  // the window's tree, one object a line
};

// Looks for the channel the kit handed down and serves it from GTK's loop,
// with the accessible trees it is lent: called once, as RunMainLoop starts.
// From then on the channel hears of every dialog about to run.
void StartDriverChannel(const AccessibleTrees& trees);
// True once the kit's channel is served, until the kit closes it.
bool DriverChannelOpen();
// What StartDriverChannel was lent.
const AccessibleTrees& TreesLent();

// ---- Serving (serve.cpp) ------------------------------------------------------

// A request that must wait for the program (to settle, for a window to be on
// screen) is polled from GTK's loop: Again as soon as GTK has handled what is
// pending, Wait after a millisecond, Done with the reply.
enum class Poll { Done, Again, Wait };

struct Outcome {
  std::string reply;                             // the reply, unless there is a poll
  std::function<Poll(std::string* reply)> poll;  // else asked until Done
  int timeoutMs = 0;                             // then the poll's bound
  std::string timeoutReply;                      // and the reply when it runs out
};

Outcome Serve(const fenster::channel::Request& request);

// ---- Dialogs (answers.cpp) ------------------------------------------------------

// A dialog about to run (AnnounceDialog), so that an answer the kit holds for
// it is given once it is on screen.
void OfferDialogToDriver(GtkWidget* dialog, NameEntry enterName);
// Holds the answer for the dialog that is open, or else the next one that
// opens.  result is a Result code; path "" cancels the file dialog.
void HoldBoxAnswer(int result);
void HoldFileAnswer(const std::string& path);
// The title and text of the last message box shown, in the program's
// encoding; false when none was shown.
bool LastMessageBox(std::string* title, std::string* text);
// True while a dialog that the kit answers is open and not yet answered,
// or answered and not yet gone.
bool AnswerOutstanding();

// ---- Parts of widgets (parts.cpp) -----------------------------------------------

// Part `part` of the widget, of the parts its kind names ("rows", "items").
bool AreaOfPart(int window, int widget, const std::string& parts, int part, ScreenArea* area,
                std::string* why);
// A menu-bar entry: its header in the bar, and the item in the header's open
// menu.  Both false with the reason for an entry that is not there.
bool AreaOfMenuHeader(int window, int entry, ScreenArea* area, std::string* why);
bool AreaOfMenuEntry(int window, int entry, ScreenArea* area, std::string* why);

// ---- Menu-bar entries (gtk2/menu_entries.cpp, gtk4/menu_entries.cpp) ----------------

// The widget that shows a registered entry of the window's menu bar: a
// header's in the bar, an item's in its header's menu; and the widget of the
// entry's header (a header's is its own).  Null where the entry has none
// (an item before the first header).
GtkWidget* MenuEntryWidget(int window, int entry);
GtkWidget* MenuHeaderWidget(int window, int entry);

// ---- Input the program delivers itself (gtk_input.cpp) ----------------------------

// gtk-click X Y, gtk-keys KEYS, gtk-type UTF8, gtk-close W: replied to at
// once, the events delivered through gtk_main_do_event from GTK's loop
// right after.  A click goes to the toplevel of the last point located.
Outcome DeliverInput(const fenster::channel::Request& request);
// True while events of such a request are still to be delivered.
bool DeliveryPending();

// ---- The screen (screen.cpp, shown.cpp; gtk2/ and gtk3/screen.cpp) ------------

// "x11": the kit gives input through the X server (XTest); "gtk": the
// program delivers it (DeliverInput).
const char* InputPath();
// True while what the last input began is still under way: a key's
// activation of a button, its click still to come (GTK 3); a menu or list
// shown but not yet on screen (GTK 4, whose pop-ups come in a later frame).
// The first call starts watching for them.
bool ActivationPending();
// The toplevel that the last AreaOfWidget found its widget in; null before.
GtkWidget* ToplevelLocatedLast();
// The toplevel's window on the display (an X window id); 0 when it has none yet.
unsigned long DisplayWindowOf(GtkWidget* toplevel);
// The toplevel's pixels as GTK shows them; null when it is not on screen.
GdkPixbuf* PictureOfWindow(GtkWidget* toplevel);
// Whether the toplevel is on screen, mapped by the display server.
bool OnScreen(GtkWidget* toplevel);
// A rectangle in a widget's own pixels (a negative width: all of it) on the
// screen, clipped to its toplevel, as AreaOfWidget gives the widget's.
bool AreaInWidget(GtkWidget* widget, const GdkRectangle& within, ScreenArea* area);
// What a widget shows as its caption (UTF-8), as its kind's row tells it, or
// a window's title for widget 0; none for a widget that shows none.
std::optional<std::string> CaptionShown(int window, int widget);
