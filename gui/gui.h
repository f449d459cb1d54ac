// The whole interface of the GUI layer: its operations, the registry tables
// and the event variables.
//
// Windows and widgets are addressed by small numbers: a WindowId (1..50) is a
// window's row in the registry, a WidgetId (1..200) its column within that
// window, counted in creation order.  0 stands for "no window" or "the window
// itself / no widget".  Texts are byte strings in ISO-8859-15; the layer
// converts them for GTK.  Creating operations return the new number, or 0 when
// the request is refused (a table is full, or the window is not open); every
// other operation returns 0 unless said otherwise.
//
// The application provides EventProcedure() and TickProcedure(); the layer
// calls the first for every GTK signal it connected (read the Event*
// variables to learn what happened) and the second once as soon as
// RunMainLoop's loop starts, before the first frame is drawn, then every
// 100 ms.  Standard output is flushed, when anything is buffered, after every
// tick and whenever EventProcedure returns, so a reader of a pipe has each
// line by the end of the tick or event that wrote it.
#pragma once

#include <gtk/gtk.h>

#include <string>
#include <vector>

// ---- Callbacks the application defines -------------------------------------

void EventProcedure();
void TickProcedure();

// ---- Registry bounds --------------------------------------------------------

inline constexpr int MaxWindows = 50;
inline constexpr int MaxWidgets = 200;      // per window
inline constexpr int MaxMenuItems = 200;    // menu-bar entries per window
inline constexpr int MaxOptionItems = 200;  // option-menu items per window
inline constexpr int MaxPropsWidget = 100;  // widgets with an attribute record

// ---- Registry tables --------------------------------------------------------
// Index 0 of every dimension stays unused.  Entries are never released or
// reused: a number stays valid for the rest of the run.

// Attributes that ApplyWidgetProps hands to GTK again.
struct WidgetPropsRecord {
  std::string Text;      // creation text of TEXT/LABEL/CHECKBOX, UTF-8
  int Editable = 0;      // TEXT: 1 editable, 0 read-only
  double XAlign = 0.0;   // LABEL: horizontal alignment
  int CheckState = 0;    // CHECKBOX: 1 ticked, 0 not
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
// WidgetKind[w][i] is the kind keyword ("LABEL", ...) afterwards.
extern std::string* WidgetKind[MaxWindows + 1];        // rows of MaxWidgets + 1
extern WidgetPropsRecord* WidgetProps[MaxWindows + 1]; // rows of MaxPropsWidget + 1

extern int MenuItemCount[MaxWindows + 1];
extern GtkWidget* MenuItemHandle[MaxWindows + 1][MaxMenuItems + 1];

extern int OptionItemCount[MaxWindows + 1];
extern GtkWidget* OptionItemHandle[MaxWindows + 1][MaxOptionItems + 1];
extern int OptionItemOwner[MaxWindows + 1][MaxOptionItems + 1];

// One empty XPM line: pass it where no picture is wanted.
extern const std::vector<std::string> NoPicture;

// ---- Event variables --------------------------------------------------------
// Meaningful only while EventProcedure runs; empty or 0 outside a dispatch.

extern std::string EventName;   // CLOSEBUTT, KEYENTER, GOTFOCUS, LOSTFOCUS, CLICK, KEY
extern int EventWindow;         // WindowId of the signal, 0 if nothing matched
extern int EventWidget;         // WidgetId (or owning OPTIONMENU), 0 otherwise
extern int EventMenuItem;       // menu-bar entry number, 0 otherwise
extern std::string EventValue;  // GRIDLIST row / COMBO value as "%u", else empty
extern int EventActive;         // 1 while EventProcedure runs

// ---- Text conversion --------------------------------------------------------

// Translates the eight characters ä ö ü Ä Ö Ü ß € between "ISO8859", "437"
// and "UTF8"; every other byte passes unchanged.  Unknown or equal encoding
// names return the text as it is.
std::string ConvertText(std::string text, const std::string& from, const std::string& to);

// Replaces every occurrence of search, scanning inserted bytes again.
std::string ReplaceAll(std::string text, const std::string& search, const std::string& replacement);

// ---- Windows and main loop --------------------------------------------------
// Sizes in pixels: -1 is the natural size, and so is any other negative size;
// above 32767, X's limit, a size counts as 32767.  Positions are clamped to
// -32768..32767, and OpenWindow places the window unless x and y are negative.

int OpenWindow(int x, int y, int width, int height, const std::string& title);
int SetWindowTitle(int window, const std::string& title);
int SetWindowFullscreen(int window);
int SetWindowIcon(int window, const std::string& file, const std::vector<std::string>& lines);
int SetWindowModal(int window);
int ShowWindow(int window);
int HideWindow(int window);
int FocusWidget(int window, int widget);
int GetScreenSize(int& height, int& width);
int RunMainLoop();
gint OnTick(gpointer data);

// ---- Event dispatch ---------------------------------------------------------

gint OnCloseButton(gpointer first, gpointer second);
gint OnKeyEnter(gpointer first, gpointer second);
gint OnGotFocus(gpointer first, gpointer second);
gint OnLostFocus(gpointer first, gpointer second);
gint OnClick(gpointer first, gpointer second);
gint OnKey(gpointer first, gpointer second);
int DispatchEvent(gpointer first, gpointer second);

// ---- Widgets ----------------------------------------------------------------
// x and y place a widget on its window, width and height are its size request,
// clamped like a window's (negative: natural size; at most 32767).  A window
// never asks for more than 32767 x 32767: what lies beyond is cut off.

int AddTextField(int window, int x, int y, int width, int height, int maxLength,
                 const std::string& text);
int AddLabel(int window, int x, int y, int width, int height, const std::string& text);
int AddButton(int window, int x, int y, int width, int height, const std::string& text,
              const std::string& imageFile, const std::vector<std::string>& xpmLines);
int AddBorderBox(int window, int x, int y, int width, int height, const std::string& text);
int AddCheckBox(int window, int x, int y, int width, int height, const std::string& state,
                const std::string& text);
int AddTextBlock(int window, int x, int y, int width, int height, const std::string& text);

int SetTooltip(int window, int widget, const std::string& text);
int SetLabelAlignment(int window, int widget, const std::string& horizontal,
                      const std::string& vertical);
int ApplyWidgetProps(int window, int widget);

int AddGridList(int window, int x, int y, int width, int height, const std::string& reserved,
                const std::vector<std::string>& titles);
int AddGridRow(int window, int widget, const std::vector<std::string>& cells);
int ClearGridList(int window, int widget);

int AddMenuBar(int window, int x, int y, int width, int height,
               const std::vector<std::string>& entries);

// The item lists are converted to UTF-8 in place.
int AddComboBox(int window, int x, int y, int width, int height, std::vector<std::string>& items);
int SetComboItems(int window, int widget, std::vector<std::string>& items);
int ClearComboBox(int window, int widget);

int AddImage(int window, int x, int y, int width, int height, const std::string& file,
             const std::vector<std::string>& xpm);
int SetImage(int window, int widget, int resize, const std::string& file,
             const std::vector<std::string>& xpm);

int AddOptionMenu(int window, int x, int y, int width, int height,
                  const std::vector<std::string>& items);
int ClearOptionMenu(int window, int widget);
int SetOptionMenuItems(int window, int widget, const std::vector<std::string>& items);

int AddTreeDemo(int window, int x, int y);

// ---- Dialogs and widget values ---------------------------------------------

int ShowMessageBox(int window, int messageType, int buttons, const std::string& title,
                   const std::string& message);
std::string ChooseFile(int window, const std::string& startDirectory, const std::string& title,
                       const std::string& pattern);
int DirectoryExists(const std::string& path);
int FileExists(const std::string& name);

std::string GetWidgetValue(int window, int widget);
int SetWidgetValue(int window, int widget, const std::string& value);
std::string NumberToText(double value);
double TextToNumber(const std::string& text);
