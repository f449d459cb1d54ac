// A kind's row: everything the layer knows of a widget kind beyond creating
// it.  The core reads and writes values, refreshes the registry before the
// event procedure runs and hands the WidgetProps record back through it; the
// driver channel reads the caption and finds the parts on screen through it;
// the accessible names learn from it how a widget is named.
//
// Each kind's source under gui/widgets/ ends with its row, and its creating
// operation hands the row to RegisterWidget together with the widget.  Every
// other source finds a widget's row an index away (BehaviourOf) and calls
// through it, so no kind is named anywhere but in its own source.
#pragma once

#include "gui/core/internal.h"

// ---- What a row holds --------------------------------------------------------

// What the core does with a widget's value and state.  handle is the
// registered widget, never null for get and set.
struct KindValue {
  // GetWidgetValue's text (null: "").
  std::string (*get)(int window, int widget, GtkWidget* handle) = nullptr;
  // SetWidgetValue (null: the value is refused).
  void (*set)(int window, int widget, GtkWidget* handle, const std::string& value) = nullptr;
  // Before the event procedure runs: keeps the registry's copy of the state
  // current.  handle and props may be null; second is the signal's second
  // value.
  void (*refresh)(GtkWidget* handle, WidgetPropsRecord* props, gpointer second) = nullptr;
  // ApplyWidgetProps, for widgets that have a record.
  void (*applyProps)(GtkWidget* handle, const WidgetPropsRecord& props) = nullptr;
};

// Where one part of a widget is (a grid list's row, an option menu's item):
// a rectangle in the pixels of a widget, counted from the corner of that
// widget's allocation.  The driver channel turns it into a place on the
// screen.
struct PartPlace {
  GtkWidget* widget = nullptr;         // the registered widget, or one of its own
  GdkRectangle area = {0, 0, -1, -1};  // within widget; a negative width: all of it
  std::string offScreen;               // the reason when widget is not on screen
};

// What the widget shows, for the driver channel and the accessible names.
struct KindShown {
  // The caption, in UTF-8 as GTK holds it: a label's text, a button's
  // without its mnemonic mark, a frame's title (null: it shows none).  The
  // channel's `caption` request and the accessible names read it.
  std::string (*caption)(GtkWidget* handle) = nullptr;
  // The parts that the channel points at, in the plural as the kit asks for
  // them ("rows", "items"; null: none), and where part `part` (from 0) is:
  // false with the reason in *why when the widget has no such part.  Locating
  // a part may scroll it into view.
  const char* parts = nullptr;
  bool (*locate)(int window, int widget, GtkWidget* handle, int part, PartPlace* place,
                 std::string* why) = nullptr;
};

// What a widget is to the accessible names (gui/accessible/names.cpp).
enum class Naming {
  Itself,     // the toolkit names it (a button by its caption), or nothing does
  Label,      // its caption names the widget right of it or below it (the layout rule)
  Frame,      // its caption, a frame's title, names the widgets inside it
  ByLayout,   // it shows no caption: the label or frame that the layout finds names it
  ByPicture,  // the name of its picture's file names it
};

// How a kind's widgets are named.
struct KindNaming {
  Naming role = Naming::Itself;
  // ByLayout: whether the layout names the widget now (null: always); where
  // not, it names itself (a check box with a caption).
  bool (*byLayoutNow)(GtkWidget* handle) = nullptr;
  // Label, Frame: the label that shows the caption, which the LABELLED_BY
  // relation of a widget it names points to (null: the widget itself).
  GtkWidget* (*captionLabel)(GtkWidget* handle) = nullptr;
  // ByPicture: the file its picture came from; "" where none names it (a
  // picture button whose caption does, a picture from XPM lines).
  std::string (*pictureFile)(GtkWidget* handle) = nullptr;
  // The widget whose accessible object is the one a screen reader announces
  // and the names go on (a scrolled tree's tree; null: the registered
  // widget, and where it takes no focus those inside it that do).
  GtkWidget* (*named)(GtkWidget* handle) = nullptr;
  // ByLayout: what it shows is its value (an option menu's chosen text),
  // never its name: where nothing names it, it has none.
  bool showsItsValue = false;
};

// ---- The row ----------------------------------------------------------------

// One kind's row; a null function means the kind does nothing there.  A row
// reads as its keyword, then a line each for the value, what it shows and
// how it is named:
//   const KindBehaviour GridListKind = {KindGridList,
//                                       {GridListValue, nullptr, RefreshEventValue, nullptr},
//                                       {nullptr, "rows", LocateRow},
//                                       {Naming::ByLayout}};
struct KindBehaviour {
  // As RegisterWidget stores it in WidgetKind, where programs read it; ""
  // for a widget without a kind (the tree demo).
  const char* keyword;
  KindValue value = {};
  KindShown shown = {};
  KindNaming naming = {};
};

// ---- Registering and finding it ---------------------------------------------

// The registration steps of every creating operation, after ClaimWidgetId
// gave it the number: the handle into WidgetHandle, kind's keyword into
// WidgetKind and the row beside them.  A null kind registers a widget
// without a row (keyword "").  The widget stays hidden until it is shown
// (ShowWindow, ShowWidget, or its creating operation).
void RegisterWidget(int window, int widget, GtkWidget* handle, const KindBehaviour* kind);

// The row RegisterWidget stored; null for a number never given out and for
// a widget registered without one.
const KindBehaviour* BehaviourOf(int window, int widget);

// The widget when it was registered with that row; else null, with the
// refusal reported under the operation's name (as RegisteredWidget does, and
// "widget 3 of window 1 is a BUTTON, not a LABEL" for another kind).
GtkWidget* WidgetOfKind(int window, int widget, const KindBehaviour& kind, const char* operation);

// ---- What a row tells anew -----------------------------------------------------
// A widget's row tells something new of it after an operation changed the
// widget (an image's picture file, through SetImage).  The layer that keeps
// what rows tell, the accessible names, listens; the kind only says so.

using RowListener = void (*)(int window, int widget);
inline RowListener TheRowListener = nullptr;

inline void ListenToRows(RowListener listener) { TheRowListener = listener; }
inline void RowTellsAnew(int window, int widget) {
  if (TheRowListener) TheRowListener(window, widget);
}
