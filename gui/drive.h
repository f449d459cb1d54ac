// fenster-drive: the test kit for programs on fenster-gui.  It starts a real,
// unchanged program and drives it from outside, as a user would, by the
// window and widget numbers the program's own calls handed out or by the
// widgets' names: clicks and keys go through the display server at the
// widget's own place, which the program tells the kit over a channel that
// only the kit holds (gui.h, "The driver channel").  Every operation
// returns once the program has handled what it caused and waits again, so
// a test needs no sleeps.
//
//   fenster::drive::Program hallo("./hallo");  // on a private Xvfb without DISPLAY
//   hallo.Type(1, 4, "Anna");                  // or hallo.Type(1, "Name", "Anna")
//   hallo.AnswerBox(ResultNo);                 // the next message box
//   hallo.Click(1, "Grüßen");                  // widget 5, by its caption
//   hallo.WaitLine("Hallo, Anna!");
//
// Texts are in the program's encoding (SetTextEncoding), as its own calls
// write them.  A request the program refuses, a wait that runs out and a
// program that ends too early throw Failure, whose message names the request
// and its cause and ends with what the program wrote to stderr.  The same
// requests, one a line, are what the command-line driver `fenster-drive
// PROGRAM [ARGS...]` reads on its standard input (Program::Request says how
// they read, fenster-drive(1) how the driver records them).  The header
// asks for C++11 or later; the library is built as C++17.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace fenster {
namespace drive {

class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A widget of a window, or a menu-bar entry: its number, or its name, in
// the program's encoding: the accessible name the layer gives it (gui.h,
// "Accessibility": the program's own, the label's that names it) or the
// caption it shows, without the mnemonic's "_".  A name that none or
// several have throws Failure listing the candidates; a label gives way to
// the widget it names.  0 is the window itself where a request takes it.
class Locator {
 public:
  // Not explicit: a number or a name stands where a request asks for one.
  Locator(int number) : number_(number) {}
  Locator(const char* name) : name_(name) {}
  Locator(const std::string& name) : name_(name) {}
  int Number() const { return number_; }
  const std::string& Name() const { return name_; }  // "" for a number

 private:
  int number_ = 0;
  std::string name_;
};

struct Options {
  std::vector<std::string> arguments;    // after the program's path
  std::string directory;                 // its working directory; "" the caller's
  std::vector<std::string> environment;  // NAME=VALUE, beside the caller's own
  int timeoutMs = 10000;                 // the bound of the start and of every request
  bool echoErrors = false;               // the program's stderr also on ours, as it comes
  // Where not "": everything done in the program from its start (by a person
  // at its display, or by the requests) is written to this file as the
  // script of requests that replays it, by name where a widget has one,
  // with wait-lines for what the program wrote in answer, once the Program
  // ends (fenster-drive --record).
  std::string recordScript;
  // The program's accessible tree is to be read (AccessibleTree): a GTK 4
  // program, whose accessible objects go to AT-SPI alone, then joins a
  // private accessibility session (a session bus and an AT-SPI bus, ended
  // with the program) where the kit reads it (fenster-drive --accessible).
  // GTK 2 and GTK 3 programs read their own, and nothing is started.
  bool accessible = false;
};

class Program {
 public:
  // Starts the program and returns once its main loop runs and it has
  // settled.  Where: with FENSTER_DRIVE_DISPLAY=wayland on a private
  // headless Wayland compositor (sway, run as "nobody" when the caller is
  // root; GTK 3 and 4 builds); else on DISPLAY; else on WAYLAND_DISPLAY;
  // else on a private Xvfb.  A private display has no session or
  // accessibility bus, so the program gets GSETTINGS_BACKEND=memory,
  // NO_AT_BRIDGE=1 and DBUS_SESSION_BUS_ADDRESS=disabled: there (GTK 3
  // would try to start dconf through D-Bus and warn, and where dbus-x11 is
  // installed GIO would start a session bus through dbus-launch that
  // outlives the program: nothing the program starts that way outlives the
  // kit's run of it; a GTK 4 program to be read, Options::accessible, gets
  // an accessibility session of the kit's instead).  On X the kit gives input through XTest; on Wayland, where no
  // client may send input to another, through a keyboard and a pointer of
  // its own in the compositor's seat (sway's, whose IPC tells where the
  // program's window is): either way the program gets it as a person's.  It
  // draws without animations and with a cursor that does not blink, so that
  // its pictures compare.  The destructor ends the program (if it still
  // runs), writes the recording (Options::recordScript) and ends its display.
  explicit Program(const std::string& path, Options options = {});
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // ---- Input, as a user gives it --------------------------------------------
  // Each returns once the program has handled what the input caused: its
  // event procedure has run, a dialog that it opened waits for an answer (or
  // got the one held for it), or the program has ended.

  void Click(int window, const Locator& widget);  // the widget's centre, left button
  // Gives the widget the keyboard focus as Tab does (a text field's text is
  // then selected, so the typed text replaces it), unless it has it already,
  // and types the text key by key; "\n" is Return.  A widget that takes no
  // text (a button, a read-only field) is refused.  Characters the keyboard
  // lacks are bound to spare keys for as long as the Program lives.
  void Type(int window, const Locator& widget, const std::string& text);
  // The same focus, then keys by their X names with + for modifiers,
  // separated by spaces: "Return", "ctrl+a BackSpace", "alt+g" (a mnemonic;
  // widget 0 presses it in the window itself).
  void Key(int window, const Locator& widget, const std::string& keys);
  // The header, then its item (gui.h's numbering, or the item's text).
  void Menu(int window, const Locator& entry);
  // Opens the list, clicks item index (from 0).
  void Option(int window, const Locator& widget, int index);
  void Row(int window, const Locator& widget, int row);  // a grid list's row (from 0), scrolled to
  void Check(int window, const Locator& widget);         // toggles a check box
  void Close(int window);                                // the window manager's close request
  // Input to a window that a modal dialog or window blocks is refused, as
  // it cannot reach the window.

  // ---- Dialogs -----------------------------------------------------------------
  // An answer holds for the dialog of its sort that is open, or else for the
  // next one that opens, and is given as soon as that dialog is on screen.
  // An answer the open message box shows no button for is refused; one held
  // for a box that then shows none makes the input that opened it fail.

  void AnswerBox(int result);                // a Result code: the button pressed
  void AnswerFile(const std::string& path);  // typed into the name field, then OK; "" Cancel
  std::string BoxTitle();                    // of the last message box shown
  std::string BoxText();

  // ---- Reading -----------------------------------------------------------------

  std::string Value(int window, const Locator& widget);  // what GetWidgetValue gives
  // The shown caption; widget 0: the window's title.
  std::string Caption(int window, const Locator& widget);
  bool Shown(int window, const Locator& widget);  // widget 0: the window
  // The window's accessible tree, what a screen reader reads: one object a
  // line, indented by two spaces a level, its role, its name and description
  // in quotes and its states in brackets, in UTF-8 whatever the program's
  // encoding:
  //   frame "Mein 1.Fenster" "" [active enabled focusable resizable ...]
  //     panel "" "" [enabled sensitive showing visible]
  //       push button "Fenster2" "Drück mich!" [enabled focusable ...]
  // A quote or backslash in a name or description follows a backslash.
  // Failure unless the program has an accessibility implementation (GTK 2:
  // started with GTK_MODULES=gail in Options::environment or the caller's;
  // GTK 4: with Options::accessible, and the tree is read over AT-SPI, as a
  // screen reader reads it, the window found there by its title).
  std::string AccessibleTree(int window);

  // ---- Waiting for a condition -------------------------------------------------
  // Each returns as soon as the condition holds, polling; Failure naming
  // what there was instead when timeoutMs pass first.  A window or widget
  // that is not there yet may come meanwhile.

  void WaitCaption(int window, const Locator& widget, const std::string& caption,
                   int timeoutMs = 5000);
  void WaitValue(int window, const Locator& widget, const std::string& value, int timeoutMs = 5000);
  void WaitShown(int window, const Locator& widget, bool shown = true, int timeoutMs = 5000);

  // ---- Output and the end ------------------------------------------------------

  // Waits for a line of standard output equal to `line`, after the one the
  // last WaitLine found; Failure, with the last lines there were, when it
  // does not come in time.
  void WaitLine(const std::string& line, int timeoutMs = 5000);
  std::vector<std::string> Lines() const;  // every line so far
  std::string Errors() const;              // standard error so far
  // The exit status (128 + the signal's number for a program killed by one);
  // Failure when it still runs after timeoutMs.
  int WaitExit(int timeoutMs = 5000);

  // ---- Pictures ----------------------------------------------------------------
  // The window drawn anew by the program (on Wayland too), so without
  // windows that lie over it, once it shows what the last input changed.

  void Screenshot(int window, const std::string& pngFile);  // as PNG
  // Compares it with a PNG that Screenshot made before: Failure when more
  // than tolerance per cent of its pixels differ (or its size does), naming
  // the share and a difference picture written beside the file
  // ("h.png": "h.diff.png"), the differing pixels red.
  void ExpectPicture(int window, const std::string& pngFile, double tolerance = 0);

  // ---- Requests as text --------------------------------------------------------
  // One request line, the way fenster-drive reads them, and its reply line:
  //   click W I          type W I TEXT      key W I KEYS       menu W ENTRY
  //   option W I INDEX   row W I ROW        check W I          close W
  //   answer-box RESULT  answer-file [PATH] box-title          box-text
  //   value W I          caption W I        shown W I          accessible W
  //   wait-line MS TEXT  wait-exit MS       wait-caption W I MS TEXT
  //   wait-value W I MS TEXT                wait-shown W I MS 1|0
  //   screenshot W FILE  expect-picture W FILE [TOLERANCE]
  // I (and ENTRY) may be a name in double quotes: click 1 "Grüßen", with \"
  // for a quote in it.  A text runs to the end of the line; "\\", "\n" and
  // "\r" stand for a backslash, a line feed and a carriage return there and
  // in replies.  The reply is "ok", "ok TEXT" (shown: 1 or 0; wait-exit: the
  // status; accessible: the tree's lines, each but the last ending in "\n")
  // or "error REASON"; an error changes nothing but what the input did.
  std::string Request(const std::string& line);

  int Pid() const;
  const std::string& DisplayName() const;  // ":N", or the Wayland socket's name

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Runs a test: 0 when it returns, 1 after printing the Failure (or other
// exception) that it throws.  For a main() of its own:
//   int main(int, char** argv) { return fenster::drive::RunTest([&] { ... }); }
int RunTest(const std::function<void()>& test);

// Throws Failure naming `what` unless it holds; the second form shows both texts.
void Expect(bool holds, const std::string& what);
void ExpectEqual(const std::string& actual, const std::string& expected, const std::string& what);

}  // namespace drive
}  // namespace fenster
