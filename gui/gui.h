// fenster-gui: a compact GUI layer over GTK+ 2, or GTK 3 when it is built
// with -DFENSTER_GTK=3.  This header is its whole interface and its contract
// on both; it needs no GTK header, and a program compiles unchanged against
// either build, as C++11 or any later standard (the library is built as
// C++17).  What a GTK 3 build does differently is listed in its own section,
// "On GTK 3".
//
// Index
//   Version, GTK's types                  Texts and their encoding
//   The application's two procedures      Windows and the main loop
//   Widgets: common rules, one group per kind, attributes
//   Dialogs and file tests                Widget values and numbers
//   Events                                The registry and the dispatch
//   On GTK 3                              Global names
//
// Rules for every operation:
// - A window is a WindowId (1..50), a widget a WidgetId (1..200) within its
//   window; both are handed out in creation order, from 1, and stay valid for
//   the whole run (windows are hidden, never destroyed).  0 means "no window"
//   or "the window itself / no widget".
// - Creating operations return the new number.  Every other operation
//   returns 0 unless its comment gives another result.
// - Bad numbers are refused, never used as an index: a creating operation on
//   a window that is not open, or one whose table is full, returns 0 and
//   writes one line "fenster-gui: <operation>: <reason>" to stderr; any other
//   operation given a number that was never handed out (or a widget of
//   another kind) does nothing and returns 0, reading operations give "".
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
// File names and XPM lines always pass unconverted.

constexpr char EncodingIso8859[] = "ISO8859";  // ISO-8859-15, the default
constexpr char EncodingUtf8[] = "UTF8";        // UTF-8
constexpr char EncodingCp437[] = "437";        // code page 437 (ConvertText only)

// EncodingIso8859 or EncodingUtf8 for the texts of every later call; call it
// first.  -1 when set; any other text (also "UTF-8", "utf8") is refused with
// a line on stderr, changes nothing and gives 0.
int SetTextEncoding(const std::string& encoding);

// Translates only the eight characters ä ö ü Ä Ö Ü ß € between "ISO8859",
// "437" and "UTF8" (€ not with "437"); every other byte passes.  An unknown or
// equal pair of names returns the text as it is.  Not affected by
// SetTextEncoding.
std::string ConvertText(std::string text, const std::string& from, const std::string& to);
// Replaces every search text, scanning inserted bytes again ("ab" -> "a" makes
// "abb" "a"); an empty search text changes nothing.  When the replacement
// contains the search text, each original occurrence is replaced once.
std::string ReplaceAll(std::string text, const std::string& search, const std::string& replacement);

// ---- The application's two procedures ----------------------------------------
// The program defines both; the layer calls them, with no arguments.

// The first tick runs as soon as RunMainLoop's loop starts, before the first
// frame is drawn, then every 100 ms, also while a dialog is open.  Standard
// output is flushed, when anything is buffered, after every tick and whenever
// EventProcedure returns: a reader of a pipe has each line by the end of the
// tick or event that wrote it.

void EventProcedure();  // for every signal the layer connected: read the Event* variables
void TickProcedure();   // at the loop's start, then every 100 ms

// ---- Windows and the main loop ------------------------------------------------
// x, y: screen position in pixels (both negative: where the window manager
// puts it); width, height: default size.  The first OpenWindow (or
// GetScreenSize) initialises GTK.  Windows open hidden.
// Sizes and positions are clamped to what X and GTK accept: -1 and any other
// negative size mean the natural size, sizes stop at 32767, positions at
// -32768..32767.

int OpenWindow(int x, int y, int width, int height, const std::string& title);  // 0 past 50
int SetWindowTitle(int window, const std::string& title);
int SetWindowFullscreen(int window);
// The icon from an image file; with file "" from XPM lines.  A file that
// cannot be read (a name holding a NUL byte names none) or malformed lines
// leave the window without that icon.
int SetWindowIcon(int window, const std::string& file, const std::vector<std::string>& lines);
int SetWindowModal(int window);
int ShowWindow(int window);  // shows every widget of the window, then the window
int HideWindow(int window);  // the window and its widgets stay registered
// Gives widget the keyboard focus; widget 0 takes it from every widget, and
// one that cannot hold it (a label, a frame) leaves the focus where it is.
int FocusWidget(int window, int widget);
int GetScreenSize(int& height, int& width);  // the screen's size in pixels, height first
int RunMainLoop();  // installs the tick, runs GTK's loop; does not come back: end with exit()

// ---- Widgets: common rules ----------------------------------------------------
// x, y: the widget's top-left corner in pixels on the window; width, height:
// its size request, clamped like a window's (negative: natural size, at most
// 32767).  A window never asks for more than 32767 x 32767 pixels: widgets
// beyond are cut off at its edge.  A new widget stays hidden until the next
// ShowWindow of its window, except a text block, an option menu and the tree
// demo, which show with their window at once.  Each returns the new WidgetId, or 0 when
// refused (window not open, 200 widgets in it).

// Text field (KindText): one editable line.  maxLength 0 means no limit.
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
// ("$STYLE:" followed by anything else: untitled, GTK's default shadow).
constexpr char StyleSunken[] = "$STYLE:DOWN";
constexpr char StyleRaised[] = "$STYLE:TOP";
constexpr char StyleEtchedIn[] = "$STYLE:+DOWN";
constexpr char StyleEtchedOut[] = "$STYLE:+TOP";
int AddBorderBox(int window, int x, int y, int width, int height, const std::string& text);

// Check box (KindCheckBox): note the state before the caption.  Created
// ticked when state begins with "1" or reads as the number 1 or -1 (as
// SetWidgetValue reads numbers); "0", "2", "ja", "" leave it clear.  Every
// change of state, also by SetWidgetValue, is a ClickEvent; creation is none.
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
// EventMenuItem.  Writes a listing of the entries to stdout.  Past 200
// numbers the rest of the list is left out, with a line on stderr.
int AddMenuBar(int window, int x, int y, int width, int height,
               const std::vector<std::string>& entries);

// Combo box (KindCombo): a field with a drop-down list.  A named list is
// converted to UTF-8 in place (in UTF-8 mode it stays as it is); a braced list,
// temporary or const list is copied.  The field's text is exchanged as UTF-8.
// Enter in the field is a ClickEvent naming the combo box, EventValue "0";
// choosing from the list raises nothing.
int AddComboBox(int window, int x, int y, int width, int height, std::vector<std::string>& items);
int AddComboBox(int window, int x, int y, int width, int height,
                const std::vector<std::string>& items);
int SetComboItems(int window, int widget, std::vector<std::string>& items);  // the field stays
int SetComboItems(int window, int widget, const std::vector<std::string>& items);
int ClearComboBox(int window, int widget);  // empties the list and the field

// Image (KindImage): one unscaled picture from a file, or with file "" from
// XPM lines; no events.  A file that cannot be read (or a name holding a NUL
// byte) shows GTK's broken image, as it does in a picture button.  A negative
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

// Places a LABEL's text (other kinds are left alone).  Any other word counts
// as AlignLeft or AlignTop.  The label's stored XAlign does not change.
constexpr char AlignLeft[] = "LINKS";    // horizontal 0.0
constexpr char AlignMiddle[] = "MITTE";  // 0.5, either direction
constexpr char AlignRight[] = "RECHTS";  // horizontal 1.0
constexpr char AlignTop[] = "OBEN";      // vertical 0.0
constexpr char AlignBottom[] = "UNTEN";  // vertical 1.0
int SetLabelAlignment(int window, int widget, const std::string& horizontal,
                      const std::string& vertical);

// Hands the widget's WidgetProps record to GTK again: a TEXT's Editable, a
// LABEL's XAlign (vertical 0.0), a CHECKBOX's CheckState.  Other kinds and
// widgets above WidgetId 100 (no record) are left alone.
int ApplyWidgetProps(int window, int widget);

// ---- Dialogs and file tests ---------------------------------------------------
// Both dialogs block in GTK's nested loop until answered; meanwhile the tick
// runs and other events are dispatched, which clears the event variables:
// read what you need from them before you open one.

constexpr int MessageInfo = 0;  // any other type too
constexpr int MessageWarning = 1;
constexpr int MessageQuestion = 2;
constexpr int MessageError = 3;
constexpr int ButtonsNone = 0;  // any other set too; only closing ends it
constexpr int ButtonsOk = 1;
constexpr int ButtonsClose = 2;
constexpr int ButtonsCancel = 3;
constexpr int ButtonsYesNo = 4;
constexpr int ButtonsOkCancel = 5;
constexpr int ResultOk = 1;
constexpr int ResultNo = 2;
constexpr int ResultCancel = 3;  // also Close, Escape and closing the window
constexpr int ResultYes = 4;

// A message box transient for window (none when it is not open); the message
// is shown literally ("%" stays "%").  Returns a Result code.
int ShowMessageBox(int window, int messageType, int buttons, const std::string& title,
                   const std::string& message);
// GTK's file selection, opened in startDirectory (the working directory while
// the dialog runs; blank, not enterable or holding a NUL byte: the current
// one), the field preset with pattern.  Returns the chosen path, or "" for
// Cancel, closing, a pattern, or a directory that DirectoryExists holds for.
// window is not used.
std::string ChooseFile(int window, const std::string& startDirectory, const std::string& title,
                       const std::string& pattern);
// -1 for a directory writable for all who could write it, written without a
// trailing "/" and not beginning with "." (/tmp: -1; /tmp/, a 0755 one: 0).
int DirectoryExists(const std::string& path);
// -1 when the name exists (not ending in "/"), or when the pattern ("*" any
// run, "?" one byte; the directory up to the last "/") matches an entry.
// A path or pattern holding a NUL byte names nothing: both give 0.
int FileExists(const std::string& name);

// ---- Widget values and numbers ------------------------------------------------
// By kind, as below; a MENU, an IMAGE and the tree demo give "" and take
// nothing.  Texts are in the program's encoding unless said otherwise.
//   kind           GetWidgetValue                     SetWidgetValue
//   TEXT           the text (in ISO8859 "" when one   the text
//                  character has no ISO-8859-15 form)
//   TEXTBLOCK      the text, the same way             the text
//   LABEL, BUTTON, BORDERBOX     ""                   the caption or title (a
//                                                     picture button keeps its picture)
//   COMBO          the field's text in UTF-8          the field's text, UTF-8
//   OPTIONMENU     the chosen index from 0, "-1"      a whole number: the index to
//                  without items                      choose (one it lacks: no change)
//   CHECKBOX       CheckBoxTicked / CheckBoxCleared   a whole number: 0 clears, any
//                                                     other ticks (ClickEvent on change)
//   GRIDLIST       EventValue: the row, during its    nothing
//                  own ClickEvent only
// Whole numbers: leading blanks, then &H/&O/&B and digits of base 16/8/2, or
// a sign and decimal digits; a text without digits is 0.

std::string GetWidgetValue(int window, int widget);
int SetWidgetValue(int window, int widget, const std::string& value);
// "." whatever the locale, 15 significant digits: 2.5, 3, -1, 1e+20; 16 or 17
// for the largest numbers, whose 15 digits would read back as infinity.
std::string NumberToText(double value);
double TextToNumber(const std::string& text);  // "." or ","; &H/&O/&B; no number: 0

// ---- Events -------------------------------------------------------------------
// While EventProcedure runs, the variables below describe the one signal
// being dispatched; outside a dispatch they are "" and 0.

constexpr char CloseEvent[] = "CLOSEBUTT";    // window manager's close; window stays
constexpr char KeyEnterEvent[] = "KEYENTER";  // Enter in a text field
constexpr char GotFocusEvent[] = "GOTFOCUS";  // a window or text field
constexpr char LostFocusEvent[] = "LOSTFOCUS";
constexpr char ClickEvent[] = "CLICK";  // button, check box, row, item, combo
constexpr char KeyEvent[] = "KEY";      // a window's mnemonics changed

extern std::string EventName;   // one of the six names above
extern int EventWindow;         // the WindowId, 0 for a signal of nothing registered
extern int EventWidget;         // the WidgetId (an item's option menu); 0: the window, a menu item
extern int EventMenuItem;       // the menu-bar entry number, else 0
extern std::string EventValue;  // a GRIDLIST's row, a COMBO's "0", else ""
extern int EventActive;         // 1 while EventProcedure runs

// ---- The registry and the dispatch --------------------------------------------
// The layer's own tables, global so that a program may read them; index 0 is
// never used, entries are never released.  Programs need none of it.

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
// them (result -1).  The layer connects every signal with its source (the
// window, widget or menu-bar entry the event names) as first; second is the
// signal's first value (a grid list's row).  Any other first, null or
// whatever pointer a program passes (a widget, a handle of the tables
// above), names nothing and is never read: EventProcedure runs with
// EventWindow, EventWidget and EventMenuItem 0.
gint OnTick(gpointer data);  // calls TickProcedure, flushes stdout; -1 keeps the tick
gint OnCloseButton(gpointer first, gpointer second);  // -1: the window is not destroyed
gint OnKeyEnter(gpointer first, gpointer second);
gint OnGotFocus(gpointer first, gpointer second);
gint OnLostFocus(gpointer first, gpointer second);
gint OnClick(gpointer first, gpointer second);
gint OnKey(gpointer first, gpointer second);
int DispatchEvent(gpointer first, gpointer second);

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
//   GSETTINGS_BACKEND=memory keeps it from warning.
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
// KeyEvent; and EventProcedure and TickProcedure, which the program defines.
