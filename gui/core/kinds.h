// What the layer does per widget kind beyond creating it: reading and writing
// the value, refreshing the registry before the event procedure runs, and
// handing the WidgetProps record back to GTK.
//
// Each kind's source under gui/widgets/ defines its functions; one constant
// table in gui/widgets/kinds.cpp names them by the kind keyword.  The core
// and the per-kind operations (GetWidgetValue, SetWidgetValue,
// ApplyWidgetProps, the dispatch) only look a widget's row up, so no kind is
// known anywhere else by name.
#pragma once

#include "gui/gui.h"

#include <string>
#include <string_view>

// One row of the table.  A null function means the kind does nothing there.
// handle is the registered widget, never null for the value functions.
struct KindBehaviour {
  // As the creating operation stores it in WidgetKind.  A view, so that the
  // lookup passes over keywords of another length without comparing bytes.
  std::string_view keyword;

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

// The row whose keyword equals the widget's WidgetKind, compared whole; null
// for a number never given out, a widget without a kind or an unknown kind.
const KindBehaviour* BehaviourOf(int window, int widget);
