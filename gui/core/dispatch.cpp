// Event dispatch: six signal handlers, one per event name, all ending in
// DispatchEvent, which describes the signal in the event variables, lets the
// widget's kind refresh the registry's copy of its state (through its row,
// gui/core/kinds.h) and calls the application's EventProcedure.
//
// Each signal is told its source when it is connected: ConnectEvent connects
// it swapped, with a record of this file's table as the data, so GTK calls
// the handler with that record first and the signal's first value (a grid
// list's row) second.  The dispatch copies the record into the event
// variables: for the layer's own signals it never searches the registry,
// whatever its size.  A record of a window that GTK destroyed names nothing:
// its widgets' last signals come after it was forgotten.
//
// A program may connect a handler of its own to a widget it reads from
// WidgetHandle, so any other pointer is looked up in the registry as a
// handle, compared as a number and never read: first among the windows' and
// widgets' handles, second among the menu-bar entries' and option-menu
// items'.  Every window is scanned, from 1 up, and a later match overwrites
// an earlier one; within a window the lowest number wins, and an option
// item's owner overwrites the widget that first named.
//
// What the event variables hold while EventProcedure runs (w = WindowId,
// i = WidgetId, k = menu-bar entry number):
//
//   source                        signal                  name       window widget     menu value
//   window close request          delete_event            CLOSEBUTT  w      0          0    ""
//   window focus in / out         focus_in/out_event      GOTFOCUS/  w      0          0    ""
//                                                         LOSTFOCUS
//   window mnemonics change       keys-changed            KEY        w      0          0    ""
//   a widget's signal             as its kind connects it its event  w      i          0    (1)
//   menu-bar item chosen          activate                CLICK      w      0          k    ""
//   option-menu item chosen       activate                CLICK      w      owner      0    ""
//   a program's own connection    any (first: a handle    its name   as the registry names it
//                                 of WindowHandle or WidgetHandle, second: one of
//                                 MenuItemHandle or OptionItemHandle)
//   anything not registered       any                     its name   0      0          0    ""
//   PostEvent(w, i, v)            (posted_events.cpp)     USER       w      i          0    v
//   timer t expired               (timers.cpp)            TIMER      0      t          0    ""
//
//   (1) "", or what the kind's row makes of the signal's second value as it
//       refreshes (a grid list's selected row, "0" for Enter in a combo
//       box's field).  gui.h names each kind's events: a text field's
//       KEYENTER, GOTFOCUS and LOSTFOCUS, a button's, check box's, grid
//       list's and combo box's CLICK; the tree demo's sub-items connect with
//       no source, as anything not registered.
//
// Outside a dispatch every variable is empty or 0.  A dispatch may nest in
// another: a dialog's loop dispatches while the event procedure waits in it,
// and SetWidgetValue of a check box raises its CLICK at once.  The inner one
// clears the variables when it ends, the outer one's as well.
#include "gui/core/held_texts.h"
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
  if (kind && kind->value.refresh)
    kind->value.refresh(WidgetHandle[EventWindow][EventWidget], PropsOf(EventWindow, EventWidget),
                        second);
}

// Names are gui.h's constants, whose length the compiler knows: clearing and
// appending spares the general assignment of a C string, which took a third
// of the dispatch's own instructions.
void SetEventName(std::string_view name) {
  EventName.clear();
  EventName.append(name);
}

DispatchListener TheDispatchListener = nullptr;

// The event procedure with the variables filled, then everything cleared.
// The texts it set land before its last line reaches a pipe.
void RunEventProcedure() {
  if (TheDispatchListener) TheDispatchListener(true);
  EventActive = 1;
  {
    Dispatching dispatching;
    EventProcedure();
  }
  EventActive = 0;
  FlushOutput();  // the event's last line reaches a pipe as the event ends
  if (TheDispatchListener) TheDispatchListener(false);
  ClearEvent();
  EventName.clear();
}

// The first index of a registry row that holds the handle; 0 for none.  A
// null handle matches nothing: a destroyed window's rows are null.
int IndexOf(gpointer handle, GtkWidget* const* row, int count) {
  if (!handle) return 0;
  for (int k = 1; k <= count; ++k)
    if (row[k] == handle) return k;
  return 0;
}

// What the registry's handles make of a pointer the layer did not connect.
EventSource FoundInRegistry(gpointer first, gpointer second) {
  EventSource found;
  for (int w = 1; w <= WindowCount; ++w) {
    if (first && WindowHandle[w] == first) found.window = w;
    if (int i = IndexOf(first, WidgetHandle[w], WidgetCount[w])) found = {w, i, found.menuItem};
    if (int k = IndexOf(second, MenuItemHandle[w], MenuItemCount[w])) {
      found.window = w;
      found.menuItem = k;
    }
    if (int k = IndexOf(second, OptionItemHandle[w], OptionItemCount[w]))
      found = {w, OptionItemOwner[w][k], found.menuItem};
  }
  return found;
}

// DispatchEvent on the layer's thread.
void Dispatch(gpointer first, gpointer second) {
  ClearEvent();
  const EventSource* record = SourceAt(first);
  EventSource source = record ? *record : FoundInRegistry(first, second);
  if (IsOpenWindow(source.window)) {  // a destroyed window's record names nothing
    EventWindow = source.window;
    EventWidget = source.widget;
    EventMenuItem = source.menuItem;
  }
  RefreshWidgetState(second);
  RunEventProcedure();
}

gint Raise(std::string_view name, const char* handler, gpointer first, gpointer second) {
  if (!OnLayerThread(handler)) return 0;
  SetEventName(name);
  Dispatch(first, second);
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

void ListenForDispatches(DispatchListener listener) { TheDispatchListener = listener; }

int DispatchEvent(gpointer first, gpointer second) {
  if (OnLayerThread("DispatchEvent")) Dispatch(first, second);
  return -1;
}

void DispatchLayerEvent(std::string_view name, int window, int widget, const std::string& value) {
  SetEventName(name);
  ClearEvent();
  EventWindow = window;
  EventWidget = widget;
  EventValue = value;
  RunEventProcedure();
}

// The close request counts as handled: GTK must not destroy the window.
gint OnCloseButton(gpointer first, gpointer second) {
  Raise(CloseEvent, "OnCloseButton", first, second);
  return -1;
}

gint OnKeyEnter(gpointer first, gpointer second) {
  return Raise(KeyEnterEvent, "OnKeyEnter", first, second);
}
gint OnGotFocus(gpointer first, gpointer second) {
  return Raise(GotFocusEvent, "OnGotFocus", first, second);
}
gint OnLostFocus(gpointer first, gpointer second) {
  return Raise(LostFocusEvent, "OnLostFocus", first, second);
}
gint OnClick(gpointer first, gpointer second) {
  return Raise(ClickEvent, "OnClick", first, second);
}
gint OnKey(gpointer first, gpointer second) { return Raise(KeyEvent, "OnKey", first, second); }
