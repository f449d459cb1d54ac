// Event dispatch: six signal handlers, one per event name, all ending in
// DispatchEvent, which describes the signal in the event variables, lets the
// widget's kind refresh the registry's copy of its state (the kind table,
// gui/core/kinds.h) and calls the application's EventProcedure.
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
//   menu-bar item chosen          activate (swapped)      CLICK      w      0          k    ""
//   option-menu item chosen       activate (swapped)      CLICK      w      owner      0    ""
//   anything not registered       any                     its name   0      0          0    ""
//
// Outside a dispatch every variable is empty or 0.
#include "gui/core/internal.h"
#include "gui/core/kinds.h"

#include <cstdint>

std::string EventName;
int EventWindow;
int EventWidget;
int EventMenuItem;
std::string EventValue;
int EventActive;

namespace {

void ClearEvent() {
  EventWindow = 0;
  EventWidget = 0;
  EventMenuItem = 0;
  EventValue.clear();
}

// Finds first among the window and widget handles and second among the
// menu-bar and option-menu items.  Every window is scanned; a later window's
// match overwrites an earlier one's, and within a window an option-menu item
// overwrites the widget found by first.
void FindSource(gpointer first, gpointer second) {
  for (int w = 1; w <= WindowCount; ++w) {
    if (WindowHandle[w] == first) EventWindow = w;
    for (int i = 1; i <= WidgetCount[w]; ++i)
      if (WidgetHandle[w][i] == first) {
        EventWidget = i;
        EventWindow = w;
        break;
      }
    for (int k = 1; k <= MenuItemCount[w]; ++k)
      if (MenuItemHandle[w][k] == second) {
        EventMenuItem = k;
        EventWindow = w;
        break;
      }
    for (int k = 1; k <= OptionItemCount[w]; ++k)
      if (OptionItemHandle[w][k] == second) {
        EventWidget = OptionItemOwner[w][k];
        EventWindow = w;
        break;
      }
  }
}

// Keeps the registry's copy of a widget's state current before the
// application sees the event; the widget's kind knows what to keep.
void RefreshWidgetState(gpointer second) {
  if (EventWindow <= 0 || EventWidget <= 0) return;
  const KindBehaviour* kind = BehaviourOf(EventWindow, EventWidget);
  if (kind && kind->refresh)
    kind->refresh(RegisteredWidget(EventWindow, EventWidget), PropsOf(EventWindow, EventWidget),
                  second);
}

gint Raise(const char* name, gpointer first, gpointer second) {
  EventName = name;
  DispatchEvent(first, second);
  return 0;
}

}  // namespace

void RefreshEventValue(GtkWidget*, WidgetPropsRecord*, gpointer second) {
  EventValue = std::to_string(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(second)));
}

int DispatchEvent(gpointer first, gpointer second) {
  ClearEvent();
  // Null never names anything: unused table rows hold null too.
  FindSource(first ? first : &EventActive, second ? second : &EventActive);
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
