// Event dispatch: six signal handlers, one per event name, all ending in
// DispatchEvent, which describes the signal in the event variables, lets the
// widget's kind refresh the registry's copy of its state (through its row,
// gui/core/kinds.h) and calls the application's EventProcedure.
//
// Each signal is told its source when it is connected: ConnectEvent connects
// it swapped, with a record of this file's table as the data, so GTK calls
// the handler with that record first and the signal's first value (a grid
// list's row) second.  The dispatch copies the record into the event
// variables: it never searches the registry, whatever its size.  A pointer
// that is no record of the table (null, a widget, anything a program passes)
// names nothing and is never read.
//
// What the event variables hold while EventProcedure runs (w = WindowId,
// i = WidgetId, k = menu-bar entry number):
//
//   source                        signal                  name       window widget     menu value
//   window close request          delete_event            CLOSEBUTT  w      0          0    ""
//   window focus in / out         focus_in/out_event      GOTFOCUS/  w      0          0    ""
//                                                         LOSTFOCUS
//   window mnemonics change       keys-changed            KEY        w      0          0    ""
//   Enter in a text field         activate                KEYENTER   w      i          0    ""
//   text field focus in / out     focus_in/out_event      GOTFOCUS/  w      i          0    ""
//                                                         LOSTFOCUS
//   button pressed                clicked                 CLICK      w      i          0    ""
//   check box toggled             toggled                 CLICK      w      i          0    ""
//   grid-list row selected        select_row              CLICK      w      i          0    row
//   Enter in a combo box          activate (its field)    CLICK      w      i          0    "0"
//   menu-bar item chosen          activate                CLICK      w      0          k    ""
//   option-menu item chosen       activate                CLICK      w      owner      0    ""
//   tree demo sub-item selected   select, select_child    CLICK      0      0          0    ""
//   anything not registered       any                     its name   0      0          0    ""
//
// Outside a dispatch every variable is empty or 0.
#include "gui/core/internal.h"
#include "gui/core/kinds.h"

#include <cstdint>
#include <string_view>

std::string EventName;
int EventWindow;
int EventWidget;
int EventMenuItem;
std::string EventValue;
int EventActive;

namespace {

// One record per window (column 0), widget (1..MaxWidgets) and menu-bar
// entry (after the widgets), written when a connection asks for it.
constexpr int SourcesPerWindow = 1 + MaxWidgets + MaxMenuItems;
EventSource Sources[MaxWindows + 1][SourcesPerWindow];

const EventSource* Filled(int window, int column, EventSource source) {
  Sources[window][column] = source;
  return &Sources[window][column];
}

// The record that first points to, or null when it points to none: the
// pointer is compared as a number and read only inside the table.
const EventSource* SourceAt(gpointer first) {
  uintptr_t at = reinterpret_cast<uintptr_t>(first);
  uintptr_t begin = reinterpret_cast<uintptr_t>(&Sources[0][0]);
  if (at < begin || at - begin >= sizeof Sources || (at - begin) % sizeof(EventSource) != 0)
    return nullptr;
  size_t record = (at - begin) / sizeof(EventSource);
  return &Sources[record / SourcesPerWindow][record % SourcesPerWindow];
}

void ClearEvent() {
  EventWindow = 0;
  EventWidget = 0;
  EventMenuItem = 0;
  EventValue.clear();
}

// Keeps the registry's copy of a widget's state current before the
// application sees the event; the widget's kind knows what to keep.
void RefreshWidgetState(gpointer second) {
  if (EventWidget <= 0) return;
  const KindBehaviour* kind = BehaviourOf(EventWindow, EventWidget);
  if (kind && kind->refresh)
    kind->refresh(RegisteredWidget(EventWindow, EventWidget), PropsOf(EventWindow, EventWidget),
                  second);
}

// The name is one of gui.h's six constants, whose length the compiler
// knows: clearing and appending spares the general assignment of a C
// string, which took a third of the dispatch's own instructions.
gint Raise(std::string_view name, gpointer first, gpointer second) {
  EventName.clear();
  EventName.append(name);
  DispatchEvent(first, second);
  return 0;
}

}  // namespace

const EventSource* WindowSource(int window) {
  if (!IsOpenWindow(window)) return nullptr;
  return Filled(window, 0, {window, 0, 0});
}

const EventSource* WidgetSource(int window, int widget) {
  if (!IsOpenWindow(window) || widget < 1 || widget > WidgetCount[window]) return nullptr;
  return Filled(window, widget, {window, widget, 0});
}

const EventSource* MenuItemSource(int window, int menuItem) {
  if (!IsOpenWindow(window) || menuItem < 1 || menuItem > MenuItemCount[window]) return nullptr;
  return Filled(window, MaxWidgets + menuItem, {window, 0, menuItem});
}

void ConnectEvent(gpointer object, const char* signal, GCallback handler,
                  const EventSource* source) {
  compat::ConnectSwapped(object, signal, handler, const_cast<EventSource*>(source));
}

void RefreshEventValue(GtkWidget*, WidgetPropsRecord*, gpointer second) {
  EventValue = std::to_string(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(second)));
}

int DispatchEvent(gpointer first, gpointer second) {
  ClearEvent();
  if (const EventSource* source = SourceAt(first)) {
    EventWindow = source->window;
    EventWidget = source->widget;
    EventMenuItem = source->menuItem;
  }
  RefreshWidgetState(second);
  EventActive = 1;
  EventProcedure();
  EventActive = 0;
  FlushOutput();  // the event's last line reaches a pipe as the event ends
  ClearEvent();
  EventName.clear();
  return -1;
}

// The close request counts as handled: GTK must not destroy the window.
gint OnCloseButton(gpointer first, gpointer second) {
  Raise(CloseEvent, first, second);
  return -1;
}

gint OnKeyEnter(gpointer first, gpointer second) { return Raise(KeyEnterEvent, first, second); }
gint OnGotFocus(gpointer first, gpointer second) { return Raise(GotFocusEvent, first, second); }
gint OnLostFocus(gpointer first, gpointer second) { return Raise(LostFocusEvent, first, second); }
gint OnClick(gpointer first, gpointer second) { return Raise(ClickEvent, first, second); }
gint OnKey(gpointer first, gpointer second) { return Raise(KeyEvent, first, second); }
