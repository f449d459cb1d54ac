// What the layer does per widget kind beyond creating it: reading and writing
// the value, refreshing the registry before the event procedure runs, and
// handing the WidgetProps record back to GTK.
//
// Each kind's source under gui/widgets/ defines its own row, and its creating
// operation hands the row to RegisterWidget together with the widget.  The
// core and the per-kind operations (GetWidgetValue, SetWidgetValue,
// ApplyWidgetProps, the dispatch) only call through a widget's row, which is
// an index away, so no kind is known anywhere else.
#pragma once

#include "gui/core/internal.h"

// One kind's row.  A null function means the kind does nothing there.
// handle is the registered widget, never null for the value functions.
struct KindBehaviour {
  // As RegisterWidget stores it in WidgetKind, where programs read it.
  const char* keyword;

  // GetWidgetValue's text (null: "").
  std::string (*getValue)(int window, int widget, GtkWidget* handle);
  // SetWidgetValue (null: the value is ignored).
  void (*setValue)(int window, int widget, GtkWidget* handle, const std::string& value);
  // Before the event procedure runs: keeps the registry's copy of the state
  // current.  handle and props may be null; second is the signal's second
  // value.
  void (*refresh)(GtkWidget* handle, WidgetPropsRecord* props, gpointer second);
  // ApplyWidgetProps, for widgets that have a record.
  void (*applyProps)(GtkWidget* handle, const WidgetPropsRecord& props);
};

// The registration steps of every creating operation, after ClaimWidgetId
// gave it the number: the handle into WidgetHandle, kind's keyword into
// WidgetKind and the row beside them.  A null kind registers a widget
// without a kind (the tree demo): its keyword stays "".
void RegisterWidget(int window, int widget, GtkWidget* handle, const KindBehaviour* kind);

// The row RegisterWidget stored; null for a number never given out and for
// a widget without a kind.
const KindBehaviour* BehaviourOf(int window, int widget);

// The widget when it was registered with that row; else null, with the
// refusal reported under the operation's name (as RegisteredWidget does, and
// "widget 3 of window 1 is a BUTTON, not a LABEL" for another kind).
GtkWidget* WidgetOfKind(int window, int widget, const KindBehaviour& kind, const char* operation);

// Where part `part` of a widget of a kind is on screen, for the driver
// channel: a grid list's row, an option menu's item in its open list.  False
// with the reason in *why when there is no such part or it is not on screen.
using PartLocator = bool (*)(int window, int widget, GtkWidget* handle, int part, ScreenArea* area,
                             std::string* why);
// Tells the channel how to find the parts of the kind's widgets, named in
// the plural ("rows", "items"); called by the kind's creating operation.
void LocatePartsWith(const KindBehaviour& kind, const char* parts, PartLocator locate);
// The option menu's locator on either toolkit, from the window's item rows.
bool OptionItemArea(int window, int widget, GtkWidget* handle, int index, ScreenArea* area,
                    std::string* why);
