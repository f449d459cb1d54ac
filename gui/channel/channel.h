// The driver channel's own declarations, shared by its sources: how the
// channel starts, how a request is served, what the dialogs showed, and the
// toolkit's part.
//
//   channel.cpp  the descriptor, its lines, one request after the other
//   serve.cpp    what each request does
//   answers.cpp  answers held for the next message box and file dialog
//   parts.cpp    where parts of widgets are: rows, items, menu entries
//   screen.cpp   places on the screen and the window's X id; what differs
//                per toolkit (its picture, its frames, a key's pending
//                click) in gtk2/screen.cpp and gtk3/screen.cpp
//   locators.cpp widgets and menu-bar entries by name
//   pictures.cpp a window's picture against one made before
//   recording.cpp  what a person does, as the requests that replay it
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

// What the `accessible` request reads of the accessible names, and the
// names that a widget is found by.
struct AccessibleTrees {
  bool (*loaded)();                        // a real accessibility implementation
  const char* hint;                        // what to do where there is none
  std::string (*text)(GtkWidget* window);  // the window's tree, one object a line
  // The names the layer gives the window's widgets, widget i at i - 1 ("":
  // none of its own), with or without an implementation.
  std::vector<std::string> (*names)(int window);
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
// opens.  result is a Result code; path "" cancels the file dialog.  An
// answer that the open message box shows no button for is not held: the
// reason, else "".
std::string HoldBoxAnswer(int result);
void HoldFileAnswer(const std::string& path);
// Why the last answer held was not given as asked (the box that came showed
// no button for it, and was closed instead), once; "" when it was.
std::string TakeMissedAnswer();
// The dialog that window is, while it waits for an answer: "the message box
// "Info", which waits for its answer (answer-box)"; "" for any other window.
std::string AwaitedDialog(GtkWidget* window);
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

// ---- Menu-bar entries (menu_entries.cpp) ----------------------------------------

// The widget that shows a registered entry of the window's menu bar: a
// header's in the bar, an item's in its header's menu; and the widget of the
// entry's header (a header's is its own).  Null where the entry has none
// (an item before the first header).
GtkWidget* MenuEntryWidget(int window, int entry);
GtkWidget* MenuHeaderWidget(int window, int entry);

// ---- Widgets and entries by name (locators.cpp) -------------------------------------

// The widget, or menu-bar entry, of the window that the name (in the
// program's encoding) names: the one whose own name or caption it is, a
// label or frame giving way to the widget that it names.  False, with the
// candidates in the reason, for an unknown or an ambiguous name.
bool FindWidgetNamed(int window, const std::string& name, int* widget, std::string* why);
bool FindEntryNamed(int window, const std::string& name, int* entry, std::string* why);
// The name (in the program's encoding) that finds just this widget, or
// entry; "" where none does.
std::string NameThatFinds(int window, int widget);
std::string EntryNameThatFinds(int window, int entry);

// ---- Pictures (pictures.cpp) ----------------------------------------------------

// The window's picture against a PNG file made before by `screenshot`: ""
// when at most tolerance per cent of its pixels differ, else the reason with
// the share that differs, and then a difference picture beside the file
// (its name with ".diff.png" for ".png").
std::string CompareWithPicture(GdkPixbuf* shown, const std::string& file, double tolerance);

// ---- Recording what a person does (recording.cpp) -------------------------------------

// From now on every input of a person (or of the kit) that the program
// handles is marked in its standard output, between token's marks, as the
// request that replays it: the kit takes the marks out of the output and
// writes the script, the program's lines between them as wait-lines.
void StartRecording(const std::string& token);
// A dialog about to run, while recording: its answer is recorded.
void RecordDialog(GtkWidget* dialog, bool isFileDialog);

// ---- The screen (screen.cpp, shown.cpp; gtk2/, gtk3/, gtk4/screen.cpp, frames.cpp,
// key_activation.cpp)

// The display the program runs on, which tells the kit how to give input:
// "x11" (XTest, at the points on the screen that AreaOfWidget gives) or
// "wayland" (through the compositor, at points in a window's surface).
const char* InputPath();
// True while what the last input began is still under way: a key's
// activation of a button, its click still to come (GTK 3, 4); a menu or list
// shown but not yet on screen (GTK 4, whose pop-ups come in a later frame).
// The first call starts watching for them.
bool ActivationPending();
// The first of those alone (gtk2/ or gtk3/key_activation.cpp).
bool KeyActivationPending();
// True, once, for the button a key activated last (whose click GTK 3 and 4
// give later, from a timeout).
bool TakeKeyActivation(GtkWidget* button);
// The toplevel that the last AreaOfWidget found its widget in (a window, an
// open menu's); null before.
GtkWidget* ToplevelLocatedLast();
// Whether the pointer, as the display server last told GTK, is in the
// toplevel (GTK 2, on X, whose XTest input is synchronous: always).
bool PointerIn(GtkWidget* toplevel);
// On Wayland, where no client knows where its windows are: the area, as
// AreaOfWidget gives it, in the pixels of the window's surface (which a
// list it opened hangs from).  On X it stays in the screen's pixels.
ScreenArea InWindowOf(GtkWidget* toplevel, const ScreenArea& area);
// The toplevel's window on the display (an X window id); 0 when it has none yet.
unsigned long DisplayWindowOf(GtkWidget* toplevel);
// The toplevel's pixels as GTK shows them; null when it is not on screen.
// Take it once FrameDrawn holds: GTK 3 lays out and draws a window that the
// last input changed in its next frame, and draws it blank before.
GdkPixbuf* PictureOfWindow(GtkWidget* toplevel);
// A predicate that holds once the toplevel has drawn a frame after this
// call, which asks for one (GTK 2 draws at once: always true).
std::function<bool()> FrameDrawn(GtkWidget* toplevel);
// Whether the toplevel is on screen, mapped by the display server.
bool OnScreen(GtkWidget* toplevel);
// A rectangle in a widget's own pixels (a negative width: all of it) on the
// screen, clipped to its toplevel, as AreaOfWidget gives the widget's.
bool AreaInWidget(GtkWidget* widget, const GdkRectangle& within, ScreenArea* area);
// What a widget shows as its caption (UTF-8), as its kind's row tells it, or
// a window's title for widget 0; none for a widget that shows none.
std::optional<std::string> CaptionShown(int window, int widget);
