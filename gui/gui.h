// fenster-gui: a compact GUI layer over GTK+ 2, or GTK 3 when it is built
// with -DFENSTER_GTK=3, or GTK 4 with -DFENSTER_GTK=4.  This header is its
// whole interface and its contract on all three; it needs no GTK header, and
// a program compiles unchanged against any build, as C++11 or any later
// standard (the library is built as C++17).  What a GTK 3 or GTK 4 build does
// differently is listed in a section of its own, "On GTK 3" and "On GTK 4".
//
// Index
//   Version, GTK's types                  Texts and their encoding
//   The application's two procedures      Windows and the main loop
//   Widgets: common rules, one group per kind, attributes, state
//   Accessibility
//   Dialogs and file tests                Widget values and numbers
//   Events, posted events, timers         The registry and the dispatch
//   The driver channel (the test kit's)   On GTK 3, On GTK 4
//   Global names                          Refusal lines
//
// Rules for every operation:
// - A window is a WindowId (1..50), a widget a WidgetId (1..200) within its
//   window; both are handed out in creation order, from 1, and stay valid as
//   long as the window: the layer hides windows and never destroys them.  0
//   means "no window" or "the window itself / no widget".
// - A window that GTK destroys all the same (another X client destroyed it,
//   as `xdotool windowclose` does, or the program did through GTK) first
//   gets its CloseEvent, while its widgets still answer.  Then its number and
//   those of its widgets, menu-bar entries and option-menu items are
//   forgotten and never handed out again: requests on them are refused like
//   those for a window that is not open.
// - Creating operations return the new number.  Every other operation
//   returns 0 unless its comment gives another result.
// - Every refusal says so.  An operation that refuses a request writes one
//   line "fenster-gui: <operation>: <reason>" to stderr and returns what it
//   returns anyway: 0, "" from reading operations, or what its comment
//   says.  Refused are a number never handed out (a window that is not
//   open, a widget not in its window, a timer not running), a widget of
//   another kind than the operation takes, a keyword or word it does not
//   know, a text that is no number where a number is read, a full table,
//   and a call from another thread.  Bad numbers are never used as an
//   index and leave everything as it was; for the other refusals the
//   operation's comment says what it still does ("... with a line on
//   stderr").  What an operation gives as a kind's plain result
//   (GetWidgetValue of a LABEL is "") is no refusal.  Every line, by
//   operation, is listed in the last section.
// - FENSTER_GUI_FATAL set in the environment (to anything but "" and "0")
//   makes the first such line abort the program (abort(), after flushing
//   standard output): for a debugger, or a test that no line may pass.
// - Threads: the layer belongs to one thread, the one that makes its first
//   call (normally main's, which goes on to RunMainLoop).  From any other
//   thread only PostEvent and the functions that touch neither GTK nor the
//   registry may be called: ConvertText, ReplaceAll, NumberToText,
//   TextToNumber, FileExists, DirectoryExists.  Every other operation, and
//   every callback of the last sections (On..., DispatchEvent), is refused
//   there: it touches nothing and returns as a refused call does.  The
//   registry's tables and the event variables are that thread's too.
// - Keywords (kinds, event names, encodings, styles, position words) are
//   compared byte for byte with the whole text; use the names below.
// - Truth values that the layer returns are -1 (true) and 0 (false).
// - Names: every name here is global (no namespace); see the last section.
#pragma once

#include <string>
#include <vector>

// ---- Version, GTK's types -----------------------------------------------------

#define FENSTER_GUI_VERSION_MAJOR 1
#define FENSTER_GUI_VERSION_MINOR 0
#define FENSTER_GUI_VERSION_PATCH 0
#define FENSTER_GUI_VERSION "1.0.0"

// The registry and the handlers name these; they are declared as GTK and GLib
// declare them, so a source may include <gtk/gtk.h> before or after this one.
struct _GtkWidget;
typedef struct _GtkWidget GtkWidget;
typedef void* gpointer;
typedef int gint;

// ---- Texts and their encoding -------------------------------------------------
// Texts are byte strings, the empty text included.  The program's texts are
// ISO-8859-15 until SetTextEncoding(EncodingUtf8); from then on UTF-8, which
// reaches GTK unchanged (a byte that begins no valid UTF-8 sequence is taken
// as the ISO-8859-15 character it would be, so GTK never gets bad UTF-8), and
// every text the layer hands back is UTF-8: GetWidgetValue of TEXT and
// TEXTBLOCK, the path of ChooseFile, the menu-bar listing on stdout.
// File names the program passes (picture files, ChooseFile's start
// directory, FileExists) and XPM lines pass unconverted.  ChooseFile's path
// comes back in the program's encoding: in ISO8859 with the eight characters
// of ConvertText converted from UTF-8, so a name whose bytes on disk are
// ISO-8859-15 comes back as it is, but one written in UTF-8 on disk (as most
// are: "Grüße.txt") comes back as a name that does not exist; a program that
// meets such names needs UTF-8 mode.
// GTK reads texts as C strings: a text holding a NUL byte reaches GTK only up
// to it (a file name holding one names no file).  ConvertText and ReplaceAll
// keep NUL bytes.

constexpr char EncodingIso8859[] = "ISO8859";  // ISO-8859-15, the default
constexpr char EncodingUtf8[] = "UTF8";        // UTF-8
constexpr char EncodingCp437[] = "437";        // code page 437 (ConvertText only)

// EncodingIso8859 or EncodingUtf8 for the texts of every later call; call it
// first.  -1 when set; any other text (also "UTF-8", "utf8") is refused with
// a line on stderr, changes nothing and gives 0.
int SetTextEncoding(const std::string& encoding);

// Translates only the eight characters ä ö ü Ä Ö Ü ß € between "ISO8859",
// "437" and "UTF8" (€ not with "437"); every other byte passes.  An equal pair
// of names returns the text as it is, and so does an unknown name, with a
// line on stderr.  Not affected by SetTextEncoding.  Any thread.
std::string ConvertText(std::string text, const std::string& from, const std::string& to);
// Replaces every search text, scanning inserted bytes again ("ab" -> "a" makes
// "abb" "a"); an empty search text changes nothing.  When the replacement
// contains the search text, each original occurrence is replaced once.  Any
// thread.
std::string ReplaceAll(std::string text, const std::string& search, const std::string& replacement);

// ---- The application's two procedures ----------------------------------------
// The program defines them; the layer calls them, on its thread, with no
// arguments.  For one the program leaves out, the library has its own,
// which does nothing.  The linker takes the library's whenever it has not
// met the program's by the time it reaches the layer's library: define them
// in the program's own object files, not alone in a static library of its
// own.

// The first tick runs as soon as RunMainLoop's loop starts, before the first
// frame is drawn, then every 100 ms, also while a dialog is open, one that a
// tick opened too: TickProcedure then runs nested in the call that waits in
// the dialog (a tick that opens a dialog when something holds keeps a note
// that it did, or it opens the next one over the first).  Standard
// output is flushed, when anything is buffered, after every tick and whenever
// EventProcedure returns: a reader of a pipe has each line by the end of the
// tick or event that wrote it.
// The first write or flush of standard output that fails (a full disk; a
// reader that went away, since GTK ignores SIGPIPE) writes one line
// "fenster-gui: standard output: <cause>" to stderr ("write error" when the
// program's own flush failed), and the program goes on; when it then ends
// with status 0 (exit or the end of main), the status is 1.  A reader of a
// pipe that stops reading without closing it blocks the program at its next
// flush, as it blocks any program that writes standard output.

void EventProcedure();  // for every signal the layer connected: read the Event* variables
void TickProcedure();   // at the loop's start, then every 100 ms

// ---- Windows and the main loop ------------------------------------------------
// x, y: screen position in pixels (both negative: where the window manager
// puts it); width, height: default size.  The first OpenWindow (or
// GetScreenSize, ShowMessageBox, ChooseFile) initialises GTK, after opening
// each of the standard descriptors 0, 1 and 2 that is closed on /dev/null, so
// that the X connection never takes one of them.  Windows open hidden.
// Sizes and positions are clamped to what X and GTK accept: -1 and any other
// negative size mean the natural size, sizes stop at 32767, positions at
// -32768..32767.

int OpenWindow(int x, int y, int width, int height, const std::string& title);  // 0 past 50
int SetWindowTitle(int window, const std::string& title);
int SetWindowFullscreen(int window);
// The icon from an image file; with file "" from XPM lines.  A file that
// cannot be read or malformed lines leave the window without that icon.
// Picture files (here, in AddButton, AddImage and SetImage) are read only
// when they are regular files: a FIFO, a device or a directory counts as a
// file that cannot be read, and is not even opened; a name holding a NUL
// byte names none.
int SetWindowIcon(int window, const std::string& file, const std::vector<std::string>& lines);
int SetWindowModal(int window);
int ShowWindow(int window);  // shows every widget of the window, then the window
int HideWindow(int window);  // the window and its widgets stay registered
// Gives widget the keyboard focus; widget 0 takes it from every widget, and
// one that cannot hold it (a label, a frame) leaves the focus where it is.
int FocusWidget(int window, int widget);
int GetScreenSize(int& height, int& width);  // the screen's size in pixels, height first
// Runs GTK's loop with the tick until EndMainLoop, and returns EndMainLoop's
// status; the tick runs while RunMainLoop does.  Called again after it
// returned, it runs the loop again, starting with a tick.  Refused while it
// runs.
int RunMainLoop();
// Ends RunMainLoop's loop with status for RunMainLoop to return: the event or
// tick that calls it runs to its end, then RunMainLoop returns, and a main()
// that returns its result ends the program with destructors run.  Called
// while a dialog is open (in the nested loop of ShowMessageBox or
// ChooseFile), the dialog stays until answered, ticks and events go on
// meanwhile, and RunMainLoop returns once the event procedure that opened the
// dialog has returned.  The last status given counts.  Refused when no
// RunMainLoop runs.  An exit status carries 0..255: any other status (256
// would reach the parent as 0, success) ends the loop with 1, with a line on
// stderr.
int EndMainLoop(int status);

// A program on X whose connection to the X server is lost (the server ended,
// or another client had it closed, as `xkill` does) ends at once with status
// 1, after its standard output is flushed and one line on stderr:
// "fenster-gui: X server: the connection to :0 is lost (Broken pipe): status
// 1" (the cause where the system names one).  No exit handler runs.

// ---- Widgets: common rules ----------------------------------------------------
// x, y: the widget's top-left corner in pixels on the window; width, height:
// its size request, clamped like a window's (negative: natural size, at most
// 32767).  A window never asks for more than 32767 x 32767 pixels: widgets
// beyond are cut off at its edge.  A new widget stays hidden until the next
// ShowWindow of its window (or its ShowWidget), except a text block, an
// option menu and the tree demo, which show with their window at once.  Each
// returns the new WidgetId, or 0 when refused (window not open, 200 widgets
// in it).

// Text field (KindText): one editable line.  maxLength counts characters, at
// most 65 535 (a larger one counts as that); 0 sets no limit of its own, which
// leaves GTK's: a field holds at most 65 534 bytes of UTF-8 (32 767 umlauts),
// and a longer text is cut there.
// Events: KeyEnterEvent (Enter), GotFocusEvent, LostFocusEvent.
int AddTextField(int window, int x, int y, int width, int height, int maxLength,
                 const std::string& text);

// Label (KindLabel): text at the top right of its box; no events.
int AddLabel(int window, int x, int y, int width, int height, const std::string& text);

// Button (KindButton): ClickEvent when pressed; "_" in the caption marks the
// mnemonic.  A picture from imageFile when it is not "", else from xpmLines
// when they hold more than one line, with the caption to its right; pass
// NoPicture for a caption alone.
int AddButton(int window, int x, int y, int width, int height, const std::string& text,
              const std::string& imageFile, const std::vector<std::string>& xpmLines);

// Border box (KindBorderBox): a frame drawn around a rectangle, holding
// nothing; no events.  text is its title, or one of these untitled styles
// ("$STYLE:" followed by anything else: untitled, GTK's default shadow, with
// a line on stderr).
constexpr char StyleSunken[] = "$STYLE:DOWN";
constexpr char StyleRaised[] = "$STYLE:TOP";
constexpr char StyleEtchedIn[] = "$STYLE:+DOWN";
constexpr char StyleEtchedOut[] = "$STYLE:+TOP";
int AddBorderBox(int window, int x, int y, int width, int height, const std::string& text);

// Check box (KindCheckBox): note the state before the caption.  Created
// ticked when state begins with "1" or reads as the number 1 or -1 (as
// SetWidgetValue reads numbers); "0" and "2" leave it clear, and so does a
// text that is no number ("ja", ""), with a line on stderr.  Every change of
// state, also by SetWidgetValue, is a ClickEvent; creation is none.
// SetWidgetValue's change is dispatched at once, nested in the caller's
// dispatch (see SetWidgetValue).
constexpr char CheckBoxTicked[] = "1";  // also what GetWidgetValue gives
constexpr char CheckBoxCleared[] = "0";
int AddCheckBox(int window, int x, int y, int width, int height, const std::string& state,
                const std::string& text);

// Text block (KindTextBlock): editable lines ("\n" breaks) with scroll bars
// as needed, in a sunken frame; shown at once; no events.
int AddTextBlock(int window, int x, int y, int width, int height, const std::string& text);

// Grid list (KindGridList): rows of texts under column titles.  n titles give
// n - 1 columns (the last title is not shown; fewer than two still give one
// column): pass {"Name", "Ort", ""} for two.  reserved is not used.  Selecting
// a row is a ClickEvent with the row, counted from 0, in EventValue.
int AddGridList(int window, int x, int y, int width, int height, const std::string& reserved,
                const std::vector<std::string>& titles);
// Appends a row: texts beyond the columns are not used, missing ones empty.
int AddGridRow(int window, int widget, const std::vector<std::string>& cells);
int ClearGridList(int window, int widget);  // removes every row; numbering starts at 0 again

// Menu bar (KindMenu): one flat list.  An entry not beginning with a space is
// a header opening a drop-down menu; one beginning with a space is an item of
// the last header (before the first header it gets a number but no item).
// Entries are numbered per window over all its menu bars, headers too, from
// 1; choosing an item is a ClickEvent with EventWidget 0 and its number in
// EventMenuItem.  Writes a listing of the entries to stdout, each with its
// index in entries, which counts from 0: the listing's numbers are not the
// entry numbers.  In a window's first menu bar entry i of the listing is
// EventMenuItem i + 1 (and the test kit's `menu W i+1`); a later bar's
// entries go on from the window's last number.  The numbers stand in print
// zones of 14 columns (a UTF-8 program's entries take their display
// columns, a combining mark none, a wide character two).  Past 200
// numbers the rest of the list is left out, with a line on stderr.
int AddMenuBar(int window, int x, int y, int width, int height,
               const std::vector<std::string>& entries);

// Combo box (KindCombo): a field with a drop-down list.  A named list is
// converted to UTF-8 in place (in UTF-8 mode it stays as it is, and GTK gets
// copies with bytes that are no UTF-8 repaired); a braced list, temporary or
// const list is copied.  The field's text is exchanged as UTF-8.
// Enter in the field is a ClickEvent naming the combo box, EventValue "0";
// choosing from the list raises nothing.
int AddComboBox(int window, int x, int y, int width, int height, std::vector<std::string>& items);
int AddComboBox(int window, int x, int y, int width, int height,
                const std::vector<std::string>& items);
int SetComboItems(int window, int widget, std::vector<std::string>& items);  // the field stays
int SetComboItems(int window, int widget, const std::vector<std::string>& items);
int ClearComboBox(int window, int widget);  // empties the list and the field

// Image (KindImage): one unscaled picture from a file, or with file "" from
// XPM lines; no events.  A file that cannot be read (SetWindowIcon says
// which can) shows GTK's broken image, as it does in a picture button.  A negative
// width or height other than ImageOwnSize counts as ImageOwnSize.
constexpr int ImageOwnSize = -1;  // AddImage width or height: both from the picture
constexpr int ImageResize = 1;    // SetImage resize: adopt the new picture's size
int AddImage(int window, int x, int y, int width, int height, const std::string& file,
             const std::vector<std::string>& xpm);
// Any resize other than exactly ImageResize keeps the size request.
int SetImage(int window, int widget, int resize, const std::string& file,
             const std::vector<std::string>& xpm);

// Option menu (KindOptionMenu): a button showing the chosen text of a list.
// Choosing an item is a ClickEvent naming the option menu; GetWidgetValue
// gives its index from 0.  Items are numbered per window over all option
// menus and replacements; past 200 the rest is left out, with a line on stderr.
int AddOptionMenu(int window, int x, int y, int width, int height,
                  const std::vector<std::string>& items);
int ClearOptionMenu(int window, int widget);  // shows and offers nothing until new items
int SetOptionMenuItems(int window, int widget, const std::vector<std::string>& items);

// A fixed sample tree (150 x 200) of five labels with five sub-items each,
// registered without a kind; writes a trace of its widgets to stdout.
// Selecting a sub-item is a ClickEvent naming nothing (window and widget 0).
int AddTreeDemo(int window, int x, int y);  // the new WidgetId

// ---- Widget attributes --------------------------------------------------------

// Any widget; a new text replaces the last, "" removes it.  One tooltips group
// holds them all, so setting tooltips again and again costs no memory.
int SetTooltip(int window, int widget, const std::string& text);

// Places a LABEL's text (other kinds are refused).  Any other word counts as
// AlignLeft or AlignTop, with a line on stderr.  The label's stored XAlign
// does not change.
constexpr char AlignLeft[] = "LINKS";    // horizontal 0.0
constexpr char AlignMiddle[] = "MITTE";  // 0.5, either direction
constexpr char AlignRight[] = "RECHTS";  // horizontal 1.0
constexpr char AlignTop[] = "OBEN";      // vertical 0.0
constexpr char AlignBottom[] = "UNTEN";  // vertical 1.0
int SetLabelAlignment(int window, int widget, const std::string& horizontal,
                      const std::string& vertical);

// Hands the widget's WidgetProps record to GTK again: a TEXT's Editable, a
// LABEL's XAlign (vertical 0.0), a CHECKBOX's CheckState.  Other kinds and
// widgets above WidgetId 100 (no record) are refused.
int ApplyWidgetProps(int window, int widget);

// ---- Widget state -------------------------------------------------------------
// A single widget of any kind, the tree demo too, as a whole: a text block
// with its frame and scroll bars, a grid list with its scroller.  0 (the
// window itself) is refused: use HideWindow.
//
// A disabled widget is greyed and takes no input from the user: no click,
// key or focus reaches it (FocusWidget leaves the focus where it is), so it
// raises no event of the user's doing.  The program still reads and writes
// it as ever: GetWidgetValue gives its value, SetWidgetValue changes it, and
// a disabled check box's change by SetWidgetValue is still a ClickEvent.
// Widgets start enabled; the state stays until changed, through HideWindow,
// ShowWindow, HideWidget and ShowWidget.
int EnableWidget(int window, int widget);
int DisableWidget(int window, int widget);
// A hidden widget is not drawn and takes no input; it keeps its value and
// its place, and the others stay where they are.  It stays hidden through
// ShowWindow, which shows every other widget of the window, until
// ShowWidget, which shows it at once (on screen once its window is): a new
// widget too, without waiting for ShowWindow.
int ShowWidget(int window, int widget);
int HideWidget(int window, int widget);

// ---- Accessibility ------------------------------------------------------------
// What a screen reader hears of a window is its accessible objects, which it
// reads over AT-SPI: on GTK 2 made by the module GAIL and bridged by the
// module atk-bridge when the program runs with GTK_MODULES=gail:atk-bridge
// (as it does on a desktop with accessibility turned on), on GTK 3 made and
// bridged by GTK itself.  NO_AT_BRIDGE=1 in the environment hides a program
// from AT-SPI (the test kit sets it on its private displays).  The layer
// adds what GTK cannot know.  A widget's accessible name is the first of
// these that applies:
//   1. the one SetAccessibleName gave it;
//   2. for a TEXT, COMBO, TEXTBLOCK, GRIDLIST, OPTIONMENU, the tree demo
//      and a CHECKBOX without caption: the text of the label that names it
//      by the layout, with a LABELLED_BY / LABEL_FOR relation between the
//      two:
//      - a LABEL directly left of it on the same row: the label's box ends
//        at most 30 px before the widget's box begins (or reaches at most
//        4 px into it), and the middle line of one box lies within the
//        other's height;
//      - or else a LABEL directly above it: the boxes overlap horizontally,
//        and the label's box ends at most 15 px above the widget's (or
//        reaches at most 4 px into it);
//      - of several, one whose text ends in ":" wins over any other, then
//        one on the row over one above, then the nearer, then the one added
//        first;
//      - without such a label, the title of the innermost titled BORDERBOX
//        whose box holds the widget's whole box;
//      boxes are what the creating operations were given (the natural size
//      where they were given a negative one); blanks around a text are left
//      out of the name, and a blank text names nothing.  A label or frame
//      names each widget once and no two alike: of the widgets it names
//      (those that rule 1 does not), the first added gets its text, the
//      second its text and " 2" ("Listen 2"), the third " 3", and so on;
//   3. for an IMAGE, and a BUTTON without caption whose picture is from a
//      file: that file's name without its folder and extension
//      ("bilder/logo.png": "logo"); a picture from XPM lines gives none;
//   4. what the toolkit gives: a button's and check box's caption, a
//      label's text, a window's title; a menu-bar entry's text without the
//      blanks around it (an item's leading space is the listing's);
//      nothing for an OPTIONMENU, whose chosen text is its value.
// An OPTIONMENU is a combo box whose text is the chosen item's.  The tree
// demo is a tree whose items are expandable (expanded or collapsed), their
// sub-items their children, each selectable (its tree's, or its item's,
// Selection; its action "click") as a click selects it, raising the same
// CLICKs; on GTK 2, where GAIL makes no object for it, the layer makes them.
// A message box is named by its title (GTK's name is its type, "Warning"),
// its message is its description; a file dialog is named by its title.
// A description is the one SetAccessibleDescription gave, else the tooltip.
// They go on the widget's accessible object and, where the widget itself
// takes no keyboard focus, also on those inside it that do (a combo box's
// field; on GTK 3 its arrow button too); the tree demo's go on its tree, not
// on the scroller around it: the objects a screen reader announces.  A
// mnemonic ("_Grüßen") is the object's key binding ("<Alt>g").
// ShowWindow gives the names, before the window shows; afterwards a new text
// of a naming label or frame, a new picture (SetImage) and the two calls
// below take effect at once.  Without an accessibility implementation the
// layer makes no accessible object and costs one check per ShowWindow; one
// that GTK loads later (its "gtk-modules" setting) names the shown windows.

// The name or description in the program's encoding; "" takes the program's
// own away again, back to the rules above.  Widget 0 is the window itself,
// whose own name then stands in place of its title.
int SetAccessibleName(int window, int widget, const std::string& name);
int SetAccessibleDescription(int window, int widget, const std::string& description);

// ---- Dialogs and file tests ---------------------------------------------------
// Both dialogs block in GTK's nested loop until answered.  Meanwhile the
// tick, the timers and posted events run, and signals of other widgets and of
// the dialog itself are dispatched, each event in a dispatch nested in the
// one that opened the dialog.  Each nested dispatch clears the event
// variables when it ends, so when the dialog returns, the event procedure
// that opened it finds them "" and 0 (EventActive 0 too, although it still
// runs) whenever one happened: read what you need from them before you open
// a dialog.  A dialog that goes while it is open (its parent window is
// destroyed, which takes a message box with it, or another X client destroys
// the dialog's X window) returns as a cancelled one: ResultCancel, or ""
// from ChooseFile.

constexpr int MessageInfo = 0;  // for any other type too, with a line on stderr
constexpr int MessageWarning = 1;
constexpr int MessageQuestion = 2;
constexpr int MessageError = 3;
constexpr int ButtonsNone = 0;  // only closing ends it; any other set too, with a line
constexpr int ButtonsOk = 1;
constexpr int ButtonsClose = 2;
constexpr int ButtonsCancel = 3;
constexpr int ButtonsYesNo = 4;
constexpr int ButtonsOkCancel = 5;
constexpr int ResultOk = 1;
constexpr int ResultNo = 2;
constexpr int ResultCancel = 3;  // also Close, Escape and closing the window
constexpr int ResultYes = 4;

// A message box transient for window (0: none); the message is shown
// literally ("%" stays "%").  Returns a Result code (ResultCancel when
// refused from another thread).  A window that is not open, and a type or a
// set gui.h does not name, go on with a line on stderr, and the box is shown
// without a parent, with MessageInfo's icon, with ButtonsNone.
int ShowMessageBox(int window, int messageType, int buttons, const std::string& title,
                   const std::string& message);
// GTK's file selection, opened in startDirectory (the working directory while
// the dialog runs; blank, not enterable or holding a NUL byte: the current
// one), the field preset with pattern.  Returns the chosen path, or "" for
// Cancel, closing, a pattern, or a directory that DirectoryExists holds for.
// In ISO8859 a name written in UTF-8 on disk comes back as one that does not
// exist (see "Texts and their encoding"): use UTF-8 mode.  window is not used.
std::string ChooseFile(int window, const std::string& startDirectory, const std::string& title,
                       const std::string& pattern);
// -1 for a directory writable for all who could write it, written without a
// trailing "/" and not beginning with "." (/tmp: -1; /tmp/, a 0755 one: 0).
// Any thread, as FileExists.
int DirectoryExists(const std::string& path);
// -1 when the name exists (not ending in "/"), or when the pattern ("*" any
// run, "?" one byte; the directory up to the last "/") matches an entry.
// A path or pattern holding a NUL byte names nothing: both give 0.  Any
// thread.
int FileExists(const std::string& name);

// ---- Widget values and numbers ------------------------------------------------
// By kind, as below; a MENU, an IMAGE and the tree demo give "" and refuse a
// value.  Texts are in the program's encoding unless said otherwise.
//   kind           GetWidgetValue                     SetWidgetValue
//   TEXT           the text (in ISO8859 "" when one   the text
//                  character has no ISO-8859-15 form)
//   TEXTBLOCK      the text, the same way             the text
//   LABEL, BUTTON, BORDERBOX     ""                   the caption or title (a
//                                                     picture button keeps its picture)
//   COMBO          the field's text in UTF-8          the field's text, UTF-8
//   OPTIONMENU     the chosen index from 0, "-1"      a whole number: the index to
//                  without items                      choose (one it lacks: refused,
//                                                     no change)
//   CHECKBOX       CheckBoxTicked / CheckBoxCleared   a whole number: 0 clears, any
//                                                     other ticks (ClickEvent on change)
//   GRIDLIST       a copy of EventValue at the time   nothing (refused)
//                  of the call, whichever grid list
//                  is named: a row during a grid
//                  list's ClickEvent, else ""
// Whole numbers: leading blanks, then &H/&O/&B and digits of base 16/8/2, or
// a sign and decimal digits; text after the digits is ignored.  A text
// without such digits is read as 0, with a line on stderr (it clears a check
// box and chooses an option menu's first item).

std::string GetWidgetValue(int window, int widget);
// The nested dispatch: when SetWidgetValue changes a CHECKBOX's state, GTK
// raises its ClickEvent at once, so EventProcedure runs inside this call,
// describing the check box.  Called from EventProcedure, that dispatch is
// nested in the caller's and clears the event variables when it ends: after
// the call, EventName is "", EventWindow, EventWidget and EventActive 0, as
// after a dialog.  Read what you need before you set a check box.
int SetWidgetValue(int window, int widget, const std::string& value);
// Texts of LABEL, BUTTON and BORDERBOX reach GTK once per dispatch: inside
// EventProcedure or TickProcedure the layer keeps the last text set on each
// such widget and hands it to GTK as the procedure returns, so a label set
// 10 000 times in one event is laid out once.  Nothing shows the difference:
// they reach GTK at once before a dialog runs or any other main loop
// iterates (the window behind a message box shows the last text), before
// ShowWindow, HideWindow, ShowWidget, HideWidget, FocusWidget,
// SetTextEncoding and GetWidgetValue, and before the driver channel or a
// screen reader reads a widget.  A program that reads such a widget through
// GTK itself (its WidgetHandle) inside a procedure calls GetWidgetValue on it
// first, which hands the held texts over.
// "." whatever the locale, 15 significant digits: 2.5, 3, -1, 1e+20; 16 or 17
// for the largest numbers, whose 15 digits would read back as infinity.  Any
// thread.
std::string NumberToText(double value);
// "." or "," as the separator, or &H/&O/&B; the decimal number the text
// begins with (after blanks: a sign, digits, a fraction, an exponent); a text
// without one is 0, and so are "nan", "inf", "infinity" and hexadecimal
// numbers ("0x10" begins with the number 0).  No number is no refusal: this
// is how a program reads a text that may hold none.  Any thread.
double TextToNumber(const std::string& text);

// ---- Events -------------------------------------------------------------------
// While EventProcedure runs, the variables below describe the one event
// being dispatched; outside a dispatch they are "" and 0.  Dispatches nest
// (in a dialog's loop, in SetWidgetValue of a check box), and the inner one
// clears the variables for the outer one too: see those two.

constexpr char CloseEvent[] = "CLOSEBUTT";    // close request (window stays); destroyed
constexpr char KeyEnterEvent[] = "KEYENTER";  // Enter in a text field
constexpr char GotFocusEvent[] = "GOTFOCUS";  // a window or text field
constexpr char LostFocusEvent[] = "LOSTFOCUS";
constexpr char ClickEvent[] = "CLICK";  // button, check box, row, item, combo
constexpr char KeyEvent[] = "KEY";      // a window's mnemonics changed
constexpr char UserEvent[] = "USER";    // posted by PostEvent
constexpr char TimerEvent[] = "TIMER";  // a timer of AddTimer expired

extern std::string EventName;   // one of the eight names above
extern int EventWindow;         // the WindowId, 0 for a signal of nothing registered
extern int EventWidget;         // the WidgetId (an item's option menu); 0: the window, a menu item
extern int EventMenuItem;       // the menu-bar entry number, else 0
extern std::string EventValue;  // a GRIDLIST's row, a COMBO's "0", else ""
extern int EventActive;         // 1 while EventProcedure runs

// ---- Posted events ------------------------------------------------------------

// From any thread: queues an event that the main loop dispatches on the
// layer's thread as UserEvent, with EventWindow = window, EventWidget =
// widget, EventValue = value (as given, unconverted) and EventMenuItem 0.
// The numbers are the program's to choose: they need not name a window or a
// widget, and no widget's state is read.  Posted events are dispatched in
// the order posted, one per iteration of the loop, after input and drawing,
// also while a dialog is open; while the event procedure of one waits in a
// dialog, the next ones wait for it.  Those posted before the loop runs are
// dispatched when it does.
int PostEvent(int window, int widget, const std::string& value);

// ---- Timers -------------------------------------------------------------------
// Apart from the 100 ms tick, any number of intervals: each expiry of a
// timer dispatches TimerEvent with EventWidget = the timer's number
// (EventWindow 0, EventValue ""), while the main loop runs, also while a
// dialog is open.  While the event procedure of a timer's event waits in a
// dialog, that timer's expiries wait for it.

constexpr int MaxTimers = 100;  // running at once

// A timer that expires every milliseconds (1 or more) from now on.  Returns
// its number: from 1, in order, each handed out once for the whole run; 0
// when refused (an interval below 1, MaxTimers running).
int AddTimer(int milliseconds);
// Stops the timer: none of its events follows, also when called in one of
// them.  A timer not running (removed, never handed out) is refused.
int RemoveTimer(int timer);

// ---- The registry and the dispatch --------------------------------------------
// The layer's own tables, global so that a program may read them; index 0 is
// never used, entries are never released, but those of a window that GTK
// destroyed are cleared (its WindowHandle is null).  Programs need none of it.

constexpr int MaxWindows = 50;
constexpr int MaxWidgets = 200;      // per window
constexpr int MaxMenuItems = 200;    // menu-bar entries per window
constexpr int MaxOptionItems = 200;  // option-menu items per window
constexpr int MaxPropsWidget = 100;  // widgets with an attribute record

// The kind keywords that the creating operations store in WidgetKind.
constexpr char KindText[] = "TEXT";
constexpr char KindLabel[] = "LABEL";
constexpr char KindButton[] = "BUTTON";
constexpr char KindBorderBox[] = "BORDERBOX";
constexpr char KindCheckBox[] = "CHECKBOX";
constexpr char KindTextBlock[] = "TEXTBLOCK";
constexpr char KindGridList[] = "GRIDLIST";
constexpr char KindMenu[] = "MENU";
constexpr char KindCombo[] = "COMBO";
constexpr char KindImage[] = "IMAGE";
constexpr char KindOptionMenu[] = "OPTIONMENU";

// Attributes that ApplyWidgetProps hands to GTK again.
struct WidgetPropsRecord {
  std::string Text;     // creation text of TEXT/LABEL/CHECKBOX, UTF-8
  int Editable = 0;     // TEXT: 1 editable, 0 read-only
  double XAlign = 0.0;  // LABEL: horizontal alignment
  int CheckState = 0;   // CHECKBOX: 1 ticked, 0 not
};

extern GtkWidget* WindowHandle[MaxWindows + 1];
extern GtkWidget* WindowFixed[MaxWindows + 1];
extern int GtkStarted;
extern int WindowCount;

extern GtkWidget* WidgetHandle[MaxWindows + 1][MaxWidgets + 1];
extern gpointer WidgetAux[MaxWindows + 1][MaxWidgets + 1];
extern int WidgetCount[MaxWindows + 1];

// The text-holding tables get their row when the window opens, so a window
// that is never opened costs no memory: WidgetKind[w] is null until then and
// WidgetKind[w][i] is the kind keyword afterwards ("" for the tree demo).
extern std::string* WidgetKind[MaxWindows + 1];         // rows of MaxWidgets + 1
extern WidgetPropsRecord* WidgetProps[MaxWindows + 1];  // rows of MaxPropsWidget + 1

extern int MenuItemCount[MaxWindows + 1];
extern GtkWidget* MenuItemHandle[MaxWindows + 1][MaxMenuItems + 1];

extern int OptionItemCount[MaxWindows + 1];
extern GtkWidget* OptionItemHandle[MaxWindows + 1][MaxOptionItems + 1];
extern int OptionItemOwner[MaxWindows + 1][MaxOptionItems + 1];

extern const std::vector<std::string> NoPicture;  // one empty XPM line: no picture

// GTK's callbacks: each sets EventName and calls DispatchEvent(first,
// second), which fills the event variables, calls EventProcedure and clears
// them (result -1).  Each is refused off the layer's thread.  The layer
// connects every signal with its source (the window, widget or menu-bar
// entry the event names) as first; second is the signal's first value (a
// grid list's row).  A program may connect them too, or call DispatchEvent,
// with handles of the tables above: first is then found among WindowHandle
// and WidgetHandle (EventWindow, and EventWidget for a widget), second among
// MenuItemHandle (EventMenuItem) and OptionItemHandle (EventWidget: the
// item's option menu), every open window scanned from 1 up, a later match
// overwriting an earlier one, an option item's owner the widget that first
// named; for a GRIDLIST or COMBO second is also EventValue, as an unsigned
// decimal (a grid list's row).  Null, and any
// pointer that is none of these, names nothing and is never read:
// EventProcedure runs with EventWindow, EventWidget and EventMenuItem 0.
gint OnTick(gpointer data);  // calls TickProcedure, flushes stdout; -1 keeps the tick
gint OnCloseButton(gpointer first, gpointer second);  // -1: the window is not destroyed
gint OnKeyEnter(gpointer first, gpointer second);
gint OnGotFocus(gpointer first, gpointer second);
gint OnLostFocus(gpointer first, gpointer second);
gint OnClick(gpointer first, gpointer second);
gint OnKey(gpointer first, gpointer second);
int DispatchEvent(gpointer first, gpointer second);

// ---- The driver channel -------------------------------------------------------
// A program that the test kit (gui/drive.h, fenster-drive) starts inherits one
// end of a Unix socket pair, its number in the environment variable
// FENSTER_DRIVE_FD.  As RunMainLoop starts, the layer takes the descriptor
// named there (above descriptor 2) when it is one end of such a pair: a Unix
// stream socket, connected, neither end bound to an address.  It makes it
// close-on-exec and removes the variable, so that the program's own children
// neither inherit nor see it, and serves the kit's requests from GTK's loop,
// a dialog's loop included: it reads widgets, tells where to give input, and
// answers the next message box or file dialog itself once it is on screen.
// Anything else named in the variable (a pipe, the program's own connection
// to the X server or the compositor, a listening or an unconnected socket) is
// left alone, with a line on stderr, and the variable is removed all the
// same.  Without the variable there is no channel: the layer never listens
// on a path or a port, and no other process can reach it.  A request the
// program refuses gets an error reply, naming the cause, and changes
// nothing.  While the kit records (fenster-drive --record), the layer marks
// each event of a person's input in standard output, between the program's
// lines, for the kit to take out again; and a program the kit started draws
// without animations or a blinking cursor.  The program needs no call for
// any of it.
// Its limits, whatever the program does:
// - A request that waits (for the program to settle, a window to come on
//   screen, the keyboard focus) is answered within 5 s, however busy the
//   program's loop is (a timer always due, events posted without end): once
//   the 5 s are up, with an error reply that says what did not happen, or
//   "the program is busy: its main loop did not come round to the request
//   within 5000 ms".  Only while an event or tick of the program has not
//   returned to the loop can nothing be answered; the reply comes once it
//   has.  A window destroyed while a request about it waits is refused as
//   one that was destroyed.
// - A request line holds at most 65 536 bytes; a longer one gets one error
//   reply and is dropped up to its end.
// - While a request waits, the channel holds up to 64 KiB of the requests
//   sent behind it (and the rest of its last read), then reads nothing until
//   it has served them.  Replies the kit has not taken are held up to 1 MiB
//   (and the last reply), then no further request is served or read until
//   the kit takes them.  At either bound the kit's writes wait in the socket;
//   no request and no reply is lost.
// - When the kit shuts its end for writing, every request it sent before is
//   still answered (bytes after the last line feed, which end no request,
//   get "error the request ends without a line feed"), and then the channel
//   closes.  A kit gone altogether closes it at once.  The program goes on
//   either way.
// ---- On GTK 3 -----------------------------------------------------------------
// GTK 3 removed GtkCombo, GtkOptionMenu, GtkCList, the old GtkTree,
// GtkTooltips and GtkFileSelection.  A GTK 3 build makes each of these kinds
// from GTK 3's own widgets, and runs on X and, natively, on Wayland; the
// operations, event names, numbers and values above hold as they are, except:
//
// - Sizes: a widget is never smaller than GTK 3's theme makes it.  A size
//   request below that (with Adwaita: 34 pixels for the height of a text
//   field, a combo box or a button) gives the theme's size, a request of 0
//   pixels gives 1, and a label, button or check box is wide enough for its
//   whole text, where GTK 2 cuts the text off.  Text fields and combo boxes
//   do take a narrower width than GTK 3's usual 150 pixels.
// - COMBO: a GtkComboBoxText with an entry (WidgetHandle); its list drops
//   down as a menu.
// - OPTIONMENU: a menu button (GtkMenuButton, WidgetHandle) showing the
//   chosen text with an arrow at its right.  Its menu drops down below it
//   (GTK 2's opens over it, at the chosen item), with the chosen item
//   selected.  An item activated in any way becomes the chosen one.
// - GRIDLIST: a GtkTreeView (WidgetHandle) over a list store, in the
//   scrolled window.  One row at a time is selected.
// - The tree demo: one GtkTreeView over a tree store in the scrolled window,
//   which holds one selection for the whole tree (GTK 2: one sub-item per
//   subtree).  Selecting a sub-item still raises two CLICKs naming nothing,
//   as GTK 2's sub-item and subtree do.  The trace's formats and order are
//   the same; its addresses name the tree view as the root tree, a
//   GtkTreeRowReference for each item and sub-item, and for each subtree a
//   GtkTreeModelFilter whose root is its item.
// - SetTooltip: each widget holds its own tooltip; there is no group.
// - ChooseFile: a GtkFileChooserDialog in save mode, whose name field holds
//   the pattern (which also filters the list of files) and whose OK button
//   confirms a file whether or not it exists.  It belongs to the window
//   given, when that one is open (GTK 3 expects every dialog to belong to a
//   window).  A directory confirmed in it is opened, never returned, so the
//   result is never a directory.  Its answer OK raises the one CLICK of its
//   OK button (GTK 3's dialog presses the button again once it has checked
//   the name), and its destruction one more.  It keeps its settings (the
//   size, the columns) with GSettings: without a session bus for dconf,
//   GSETTINGS_BACKEND=memory keeps it from warning.  GTK 3's chooser reads
//   and writes the user's list of recent files, and adds the confirmed file
//   to it, which GTK 2's dialog never did: recently-used.xbel in GLib's user
//   data directory, $XDG_DATA_HOME, else $HOME/.local/share (with HOME unset,
//   below the home directory of the user's passwd entry).  Where that list
//   cannot be written (a read-only or missing home), GTK would complain at
//   every file dialog; the layer then gives GLib, as GTK starts, a data
//   directory of the run's own instead (fenster-gui-XXXXXX in $TMPDIR, else
//   /tmp), which the program removes as it ends (not when it is killed or
//   loses its X server): the run's recent files are its own, and nothing is
//   written to or read from the user's data directory.
// - A window destroyed by another X client is handled as on GTK 2 when the
//   program runs on X: its CloseEvent comes first, then its numbers are
//   forgotten, with no GDK warning.  On Wayland no other client can destroy
//   a program's window.
// - On Wayland (GDK_BACKEND=wayland, or a Wayland session): no client places
//   its own windows, so OpenWindow's x and y are ignored there, silently,
//   and the compositor places the window (its size is kept).  GetScreenSize
//   gives the size that the monitors cover together (with one monitor, its
//   size), in logical pixels.  A window's icon shows only where the
//   compositor shows icons of windows.  GotFocusEvent and LostFocusEvent
//   follow the keyboard focus that the compositor gives its seat.
// - HiDPI: with GDK_SCALE=2 on X (on Wayland: an output's scale of 2) every
//   window and widget is twice its size in device pixels, and texts are
//   drawn at that resolution.  Positions, sizes and GetScreenSize stay in
//   logical pixels (a 2560 x 1600 screen at scale 2 is 1280 x 800).
// - Accessibility: GTK 3 makes its accessible objects itself, always, so
//   ShowWindow gives the names every time (about 0.13 ms of the demo main
//   window's 9 ms ShowWindow), and no module is ever loaded later.  The
//   roles are GTK 3's but for the OPTIONMENU, a menu button whose object is
//   a combo box as on GTK 2 (its items are its children, with no menu
//   between, and its Selection), and the tree demo is one tree view (role
//   "tree table", its items and sub-items cells of rows), which the layout
//   names as it names a GRIDLIST.  A
//   COMBO's arrow button takes Tab as well and carries the same name and
//   LABELLED_BY relation as its field.  A GRIDLIST's column titles are no Tab
//   stops.  Tab goes by the middle of each widget's box, so a widget that the
//   theme makes taller than asked can come later in the Tab order than on
//   GTK 2.
// - The driver channel: the test kit gives input through the display server
//   on either display: on X with XTest, on Wayland with a keyboard and a
//   pointer of its own in the compositor's seat, so that menus with their
//   grabs, mnemonics and Return reach the program as a person's do.  There
//   a point is named in the pixels of the window's surface, which the
//   compositor places.  A button activated by a key clicks on GTK 3 only
//   when its activation ends, a window draws what input changed in its
//   next frame, and the file chooser checks a name before it answers: the
//   kit's requests wait for all three.

// ---- On GTK 4 -----------------------------------------------------------------
// GTK 4 (4.8 and later) removed besides GTK 2's widgets GtkMenuBar and
// GtkMenu, GtkContainer, GdkWindow, the events a program could make,
// gtk_main and gtk_dialog_run.  A GTK 4 build makes every kind of GTK 4's own
// widgets, and runs on X and, natively, on Wayland; what "On GTK 3" says of
// sizes, windows that other X clients destroy, Wayland and HiDPI holds on
// GTK 4 as well, and the operations, event names, numbers and values above
// hold as they are, except:
//
// - Windows: GTK 4 has no way to place a window, on X neither: OpenWindow's
//   x and y are ignored, silently, everywhere, as on Wayland.  A window asks
//   for no more than the screen's size (GTK 4 draws a whole window at once),
//   and widgets beyond are cut off at its edge.  SetWindowIcon's picture
//   goes to the window's surface (GTK 4's windows take icons by name from
//   the icon theme alone), where the window manager finds it.
// - The main loop is a GMainLoop of the layer's (GTK 4 has no gtk_main).
// - Focus: a window's GotFocusEvent and LostFocusEvent come as the window
//   becomes the active one and stops being it; a text field's when the
//   keyboard focus comes into it and leaves it (GTK 4's field hands the
//   focus to the text inside it, where FocusWidget puts it too).
// - Pictures reach GTK 4 as pixels (a texture made once per picture that
//   the layer decoded from XPM lines), and an image or picture button shows
//   its picture at the picture's own size.  GTK 4's image shows no
//   animation: a file of one shows its first frame, a still picture whose
//   size AddImage and SetImage adopt as they adopt a still picture's.
// - BORDERBOX: GTK 4's frames have no shadow types; the four styles draw the
//   frame's edge as GTK 4's style sheets do, inset, outset, grooved and
//   ridged (CSS classes fenster-shadow-in, -out, -etched-in, -etched-out of
//   the frame), and the default is GTK 4's own frame.
// - CHECKBOX: a GtkCheckButton, which on GTK 4 is no toggle button, with its
//   caption in a label of its own (also an empty one).
// - MENU: a GtkPopoverMenuBar over a GMenu, each item an action of the bar's
//   own group "menu" ("menu.entry5" for entry 5); its menus drop down as
//   popovers.  MenuItemHandle holds the widgets GTK makes from the model as
//   the bar is made: a header's bar item, and an item's button in its
//   header's popover (GTK's own GtkModelButton, no GtkMenuItem), whose click
//   activates the item.  An "_" in an entry shows as it is, as on GTK 2,
//   although GTK 4 reads a menu label's "_" as a mnemonic.
// - OPTIONMENU: a GtkDropDown (WidgetHandle) over a GtkStringList, which
//   shows the chosen text with an arrow; its list drops down below it in a
//   popover, a check mark at the chosen item.  GTK 4's list makes its rows
//   from the model and recycles them, so OptionItemHandle holds for each
//   item a GtkLabel of its text that is never shown, kept with the item and
//   destroyed as its list is replaced or cleared.  An item activated in the
//   list, by a click or by Enter, becomes the chosen one and raises the
//   CLICK, also where it was the chosen one already.
// - COMBO: a GtkComboBoxText with an entry, as on GTK 3 (4.8 keeps it; it is
//   deprecated from 4.10, which the build allows); its list drops down in a
//   popover.
// - GRIDLIST and the tree demo: GtkTreeViews over a list store and a tree
//   store, as on GTK 3, with GTK 3's differences and trace.  GtkTreeView is
//   4.8's (deprecated from 4.10, which the build allows); 4.8's GtkColumnView
//   can neither scroll a row into view nor tell where a row is (both came
//   with 4.12), which the test kit's `row` request needs.
// - SetTooltip: each widget holds its own tooltip, as on GTK 3.
// - ShowMessageBox and ChooseFile: GTK 4 has no gtk_dialog_run; each dialog
//   runs modal in a nested GMainLoop of its own until it is answered, and
//   the tick, the timers, posted events, other widgets' signals and the
//   driver channel go on meanwhile, as in GTK 2's nested loop.  A dialog
//   that GTK destroys while it runs (with its parent, or through
//   gtk_window_destroy) returns as cancelled: ResultCancel, or "".  A
//   dialog without a parent window shows as one (GTK 4's wish for a parent,
//   which it writes on stderr, is met by a window that is never shown).
// - ShowMessageBox: a GtkMessageDialog, which shows no icon, as on GTK 3;
//   the type is its message type.
// - ChooseFile: a GtkFileChooserDialog in save mode, as on GTK 3 (the name
//   field holds the pattern, which also filters the list; it belongs to the
//   window given when that one is open; a directory confirmed in it is
//   opened, never returned).  GTK 4's chooser always asks whether to
//   replace an existing file before it answers OK in save mode; the layer's
//   OK button does not ask: its one CLICK, then the answer (its destruction
//   raises one more).  Nothing goes to the user's recent files.
// - A window that GTK destroys all the same: GTK 4 takes its widgets off it
//   before it tells of the destruction, so the registry holds each widget
//   until the window is forgotten, and the CloseEvent finds them as on GTK 2.
// - Accessibility: every widget is GTK 4's own accessible object; the names,
//   descriptions and LABELLED_BY relations go on it, and it is read over
//   AT-SPI alone: the program refuses the driver channel's `accessible`
//   request, which the test kit answers itself, in the same lines, from the
//   tree it reads over AT-SPI (gui/drive.h, Options::accessible).  Nothing
//   is ever loaded later.  What a screen reader finds on GTK 4.8 differs:
//   - GTK 4 names a control by its LABEL and its LABELLED_BY labels joined,
//     so a control whose name is not its label's text (a frame's second,
//     "Listen 2") is named without the relation; and GTK 4 gives no
//     LABEL_FOR, the other end of it.  Buttons and check boxes are named by
//     their captions (GTK 4.8 names a button twice, a check box not at all),
//     a grid list's column headers by their titles.
//   - An object without a name reads as its widget type ("GtkFrame"); no
//     object inside a window tells "showing", only "visible"; an action
//     gives no key binding (the mnemonic).
//   - Roles: the window's dialogs are "dialog" (a message box too, not
//     "alert"); an image is "image", not "icon"; the grid list and the
//     tree demo are GTK's tree views, "filler"s with no rows, cells or
//     selection, so that a row is neither read nor selected over AT-SPI.
//   - The option menu, a drop-down, is a "combo box" named by its purpose
//     whose value is the label inside it that shows the chosen item (it has
//     no Text); its items are in the tree only while its list is open, and
//     offer no action.  A menu's items are in the tree only while it is open
//     (F10 opens the first), then with their action; the headers are menu
//     items too, and one without a menu ("Info") offers no action.  A check
//     box tells "checked" but offers no action: the kit's input toggles it.
// - The driver channel: GTK 4 makes no events for a program, and the test
//   kit gives input through the display server as on GTK 3, on X and on
//   Wayland.  A menu or a drop-down's list is a pop-up, shown in the frame
//   after the click that opens it, and on Wayland a surface placed relative
//   to its window's; a button activated by a key clicks a quarter of a
//   second later, as on GTK 3: the kit's requests wait for both.  The kit's
//   private displays give the program GSK_RENDERER=cairo (GTK 4 would try
//   OpenGL, which they have no GPU for) and GTK_A11Y=none (they have no
//   session bus), but where the program is read: with Options::accessible
//   it joins an accessibility session that the kit starts and ends with it.

// ---- Global names -------------------------------------------------------------
// Everything above is declared in the global namespace, and the library
// defines the functions and tables under these names, so a program must not
// declare its own with the same names: a `bool FileExists(const std::string&)`
// of its own does not compile ("ambiguating new declaration"), and one with
// the same parameters and result fails to link or takes the layer's place.
// Keep your helpers in a namespace of your own.  The names, besides the
// operations: the macros FENSTER_GUI_*; the types GtkWidget, gpointer, gint,
// WidgetPropsRecord; the prefixes Encoding*, Style*, CheckBox*, Image*,
// Align*, Message*, Buttons*, Result*, Kind*, Max*, Event*, On*; the tables
// WindowHandle, WindowFixed, GtkStarted, WindowCount, WidgetHandle, WidgetAux,
// WidgetCount, WidgetKind, WidgetProps, MenuItemCount, MenuItemHandle,
// OptionItemCount, OptionItemHandle, OptionItemOwner, NoPicture; the event
// names CloseEvent, KeyEnterEvent, GotFocusEvent, LostFocusEvent, ClickEvent,
// KeyEvent, UserEvent, TimerEvent; and EventProcedure and TickProcedure,
// which the program defines (or leaves to the library).

// ---- Refusal lines ------------------------------------------------------------
// Every line the layer writes to stderr is "fenster-gui: <operation>:
// <reason>", the operation as named here; besides the refusals only
// "standard output: ..." (lost output, with the two procedures above) and
// "X server: ..." (a lost X connection, with the windows).  The reasons, by
// operation (W, N, T: the numbers given; "..." the text given, in double
// quotes, bytes other than printable ASCII as \xNN, cut after 40 bytes):
//
//   every operation but PostEvent and the six of "Any thread", and every callback:
//       called from a thread other than the main loop's (only PostEvent may be); nothing done
//   every operation given a window (not ShowMessageBox, ChooseFile, PostEvent):
//       window W is not open
//       window W was destroyed                (GTK destroyed it: see the rules above)
//   every operation given a widget (FocusWidget, SetAccessibleName,
//   SetAccessibleDescription: but 0, the window):
//       window W has no widget N
//   the operations of one kind (SetLabelAlignment, AddGridRow, ClearGridList,
//   SetComboItems, ClearComboBox, SetImage, ClearOptionMenu, SetOptionMenuItems):
//       widget N of window W is a BUTTON, not a LABEL
//       widget N of window W is a widget without a kind, not a LABEL    (the tree demo)
//   OpenWindow:            all 50 windows are open
//   every Add... operation:  window W already holds 200 widgets
//   AddMenuBar:            window W already holds 200 menu-bar entries
//   AddOptionMenu, SetOptionMenuItems:  window W already holds 200 option-menu items
//   SetTextEncoding:       "..." is no encoding (ISO8859 or UTF8); the setting stays
//   ConvertText:           "..." is no encoding (ISO8859, 437 or UTF8); the text stays as it is
//                          "..." and "..." are no encodings (ISO8859, 437 or UTF8); the text ...
//   AddCheckBox, SetWidgetValue of a CHECKBOX or OPTIONMENU:
//                          "..." is no whole number; read as 0
//   SetWidgetValue:        widget N of window W is a GRIDLIST, which takes no value
//                          widget N of window W is an OPTIONMENU without item 7 (its items: 0..2)
//                          widget N of window W is an OPTIONMENU without item 0 (it has no items)
//   AddBorderBox:          "..." is no style ($STYLE:DOWN, $STYLE:TOP, $STYLE:+DOWN or
//                          $STYLE:+TOP): GTK's default shadow
//   SetLabelAlignment:     "..." is no horizontal position (LINKS, MITTE or RECHTS): LINKS
//                          "..." is no vertical position (OBEN, MITTE or UNTEN): OBEN
//                          (both in one line, "; " between, when both words are unknown)
//   ApplyWidgetProps:      widget N of window W is a BUTTON, which has no attributes to apply
//                          widget N of window W is a TEXT without an attribute record (only
//                          widgets 1..100 have one)
//   ShowMessageBox, those that apply in one line, "; " between:
//                          window W is not open: no parent    (or: was destroyed)
//                          message type T is none of 0..3: MessageInfo
//                          button set T is none of 0..5: ButtonsNone
//   RunMainLoop:           the main loop runs already
//                          FENSTER_DRIVE_FD="..." names no Unix stream socket: no driver channel
//                          FENSTER_DRIVE_FD="..." names a socket with an address or without a
//                          peer, not one end of a socket pair: no driver channel
//   EndMainLoop:           the main loop is not running (RunMainLoop runs it)
//                          256 is no exit status (0..255): 1
//   AddTimer:              T ms is no interval (1 or more)
//                          all 100 timers run
//                          every timer number has been handed out
//   RemoveTimer:           timer T is not running
