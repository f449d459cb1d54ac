// Input that the program delivers itself, in gtk_input.cpp's place on
// GTK 3: on Wayland no client may send input to another, so the kit asks
// the program, and the program hands GTK the events a user's input gives,
// through gtk_main_do_event, as if the display server had sent them: the
// pointer's entering, press and release at the point, the keys' presses and
// releases with their key values and modifiers.  Focus, mnemonics, GTK's
// signals and the event procedure see them as they see a user's.
//
// The reply comes first and the events after it, one from each turn of
// GTK's loop: an event that opens a dialog runs the dialog's loop, which
// delivers the rest, and never holds back the channel.
#include <gtk/gtk.h>

#include <cstring>
#include <deque>

#include "gui/channel/channel.h"

namespace {

using fenster::channel::ErrorReply;
using fenster::channel::NameOf;
using fenster::channel::OkReply;
using fenster::channel::Request;
using fenster::channel::Word;

std::deque<GdkEvent*> Queue;

gboolean DeliverNext(gpointer) {
  if (Queue.empty()) return FALSE;
  GdkEvent* event = Queue.front();
  Queue.pop_front();
  if (!Queue.empty()) g_idle_add(DeliverNext, nullptr);
  gtk_main_do_event(event);
  gdk_event_free(event);
  return FALSE;
}

void Deliver(const std::vector<GdkEvent*>& events) {
  bool idle = !Queue.empty();
  Queue.insert(Queue.end(), events.begin(), events.end());
  if (!idle && !Queue.empty()) g_idle_add(DeliverNext, nullptr);
}

Outcome Replied(std::string reply) {
  Outcome outcome;
  outcome.reply = std::move(reply);
  return outcome;
}

guint32 Now() { return guint32(g_get_monotonic_time() / 1000); }

GdkSeat* Seat() { return gdk_display_get_default_seat(gdk_display_get_default()); }

GdkEvent* NewEvent(GdkEventType type, GdkWindow* window, GdkDevice* device) {
  GdkEvent* event = gdk_event_new(type);
  event->any.window = GDK_WINDOW(g_object_ref(window));
  gdk_event_set_device(event, device);
  gdk_event_set_source_device(event, device);
  return event;
}

// ---- The pointer --------------------------------------------------------------

// The innermost shown window at the point, which is in parent's pixels; the
// point then in that window's.  Children come topmost first.
GdkWindow* WindowAt(GdkWindow* parent, int* x, int* y) {
  for (GList* c = gdk_window_peek_children(parent); c; c = c->next) {
    GdkWindow* child = GDK_WINDOW(c->data);
    int left = 0, top = 0;
    gdk_window_get_position(child, &left, &top);
    if (gdk_window_is_visible(child) && *x >= left && *y >= top &&
        *x < left + gdk_window_get_width(child) && *y < top + gdk_window_get_height(child)) {
      *x -= left;
      *y -= top;
      return WindowAt(child, x, y);
    }
  }
  return parent;
}

Outcome Click(int x, int y) {
  GtkWidget* toplevel = ToplevelLocatedLast();
  if (!toplevel || !gtk_widget_get_window(toplevel))
    return Replied(ErrorReply("gtk-click: no point was located"));
  int localX = x, localY = y;
  GdkWindow* window = WindowAt(gtk_widget_get_window(toplevel), &localX, &localY);
  GdkDevice* pointer = gdk_seat_get_pointer(Seat());
  GdkEvent* enter = NewEvent(GDK_ENTER_NOTIFY, window, pointer);
  enter->crossing.time = Now();
  enter->crossing.x = enter->crossing.x_root = localX;
  enter->crossing.y = enter->crossing.y_root = localY;
  enter->crossing.mode = GDK_CROSSING_NORMAL;
  enter->crossing.detail = GDK_NOTIFY_NONLINEAR;
  std::vector<GdkEvent*> events{enter};
  for (GdkEventType type : {GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE}) {
    GdkEvent* event = NewEvent(type, window, pointer);
    event->button.time = Now();
    event->button.x = localX;
    event->button.y = localY;
    event->button.x_root = x;
    event->button.y_root = y;
    event->button.button = 1;
    event->button.state = type == GDK_BUTTON_RELEASE ? GDK_BUTTON1_MASK : 0;
    events.push_back(event);
  }
  Deliver(events);
  return Replied(OkReply());
}

// ---- Keys -----------------------------------------------------------------------

// The toplevel with the keyboard focus; null when none has it.
GtkWidget* FocusedToplevel() {
  GtkWidget* found = nullptr;
  GList* all = gtk_window_list_toplevels();
  for (GList* w = all; w && !found; w = w->next)
    if (gtk_window_has_toplevel_focus(GTK_WINDOW(w->data))) found = GTK_WIDGET(w->data);
  g_list_free(all);
  return found;
}

GdkEvent* KeyEvent(GdkWindow* window, bool press, guint keyval, guint state) {
  GdkEvent* event =
      NewEvent(press ? GDK_KEY_PRESS : GDK_KEY_RELEASE, window, gdk_seat_get_keyboard(Seat()));
  event->key.time = Now();
  event->key.keyval = keyval;
  event->key.state = state;
  GdkKeymapKey* keys = nullptr;
  int count = 0;
  if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(gdk_display_get_default()),
                                        keyval, &keys, &count) &&
      count > 0) {
    event->key.hardware_keycode = guint16(keys[0].keycode);
    event->key.group = guint8(keys[0].group);
  }
  g_free(keys);
  return event;
}

struct Modifier {
  const char* name;
  guint keyval, mask;
};
constexpr Modifier Modifiers[] = {{"ctrl", GDK_KEY_Control_L, GDK_CONTROL_MASK},
                                  {"control", GDK_KEY_Control_L, GDK_CONTROL_MASK},
                                  {"shift", GDK_KEY_Shift_L, GDK_SHIFT_MASK},
                                  {"alt", GDK_KEY_Alt_L, GDK_MOD1_MASK},
                                  {"super", GDK_KEY_Super_L, GDK_SUPER_MASK}};

// A key by its name, or a character standing for itself; 0 for neither.
guint KeyvalNamed(const std::string& name) {
  guint keyval = gdk_keyval_from_name(name.c_str());
  if (keyval != GDK_KEY_VoidSymbol && keyval != 0) return keyval;
  if (g_utf8_validate(name.c_str(), -1, nullptr) && g_utf8_strlen(name.c_str(), -1) == 1)
    return gdk_unicode_to_keyval(g_utf8_get_char(name.c_str()));
  return 0;
}

// "ctrl+shift+Tab": the modifiers go down in order, the key down and up
// with them held, and the modifiers up again.
bool AddChord(GdkWindow* window, const std::string& chord, std::vector<GdkEvent*>* events,
              std::string* why) {
  std::vector<const Modifier*> held;
  size_t at = 0;
  for (size_t plus; (plus = chord.find('+', at)) != std::string::npos && plus + 1 < chord.size();
       at = plus + 1) {
    const Modifier* found = nullptr;
    for (const Modifier& m : Modifiers)
      if (chord.compare(at, plus - at, m.name) == 0 && plus - at == strlen(m.name)) found = &m;
    if (!found) {
      *why = "unknown modifier \"" + chord.substr(at, plus - at) + "\" in " + chord;
      return false;
    }
    held.push_back(found);
  }
  guint keyval = KeyvalNamed(chord.substr(at));
  if (!keyval) {
    *why = "unknown key \"" + chord.substr(at) + "\"";
    return false;
  }
  guint state = 0;
  for (const Modifier* m : held) {
    events->push_back(KeyEvent(window, true, m->keyval, state));
    state |= m->mask;
  }
  events->push_back(KeyEvent(window, true, keyval, state));
  events->push_back(KeyEvent(window, false, keyval, state));
  for (auto m = held.rbegin(); m != held.rend(); ++m) {
    state &= ~(*m)->mask;
    events->push_back(KeyEvent(window, false, (*m)->keyval, state | (*m)->mask));
  }
  return true;
}

Outcome Keys(const std::string& keys, bool typed) {
  GtkWidget* toplevel = FocusedToplevel();
  if (!toplevel) return Replied(ErrorReply("no window of the program has the keyboard focus"));
  GdkWindow* window = gtk_widget_get_window(toplevel);
  std::vector<GdkEvent*> events;
  std::string why;
  bool ok = true;
  if (typed) {
    if (!g_utf8_validate(keys.c_str(), -1, nullptr)) {
      why = "gtk-type takes UTF-8";
      ok = false;
    }
    for (const char* c = keys.c_str(); ok && *c; c = g_utf8_next_char(c)) {
      gunichar point = g_utf8_get_char(c);
      guint keyval = point == '\n'   ? GDK_KEY_Return
                     : point == '\t' ? GDK_KEY_Tab
                                     : gdk_unicode_to_keyval(point);
      if (point < 0x20 && point != '\n' && point != '\t') {
        why = "cannot type the control character " + std::to_string(point);
        ok = false;
        break;
      }
      events.push_back(KeyEvent(window, true, keyval, 0));
      events.push_back(KeyEvent(window, false, keyval, 0));
    }
  } else {
    for (size_t at = 0; ok && at < keys.size();) {
      size_t end = keys.find(' ', at);
      if (end == std::string::npos) end = keys.size();
      if (end > at) ok = AddChord(window, keys.substr(at, end - at), &events, &why);
      at = end + 1;
    }
  }
  if (!ok) {
    for (GdkEvent* e : events) gdk_event_free(e);
    return Replied(ErrorReply(why));
  }
  Deliver(events);
  return Replied(OkReply());
}

// ---- The window manager -------------------------------------------------------------

Outcome Close(int window) {
  if (!IsOpenWindow(window)) return Replied(ErrorReply(NotOpenReason(window)));
  GdkWindow* shown = gtk_widget_get_window(WindowHandle[window]);
  if (!shown) return Replied(ErrorReply("window " + std::to_string(window) + " was never shown"));
  GdkEvent* event = gdk_event_new(GDK_DELETE);
  event->any.window = GDK_WINDOW(g_object_ref(shown));
  event->any.send_event = TRUE;
  Deliver({event});
  return Replied(OkReply());
}

}  // namespace

Outcome DeliverInput(const Request& request) {
  if (!gdk_display_get_default())
    return Replied(ErrorReply(NameOf(request.word) + ": GTK has not started"));
  if (request.word == Word::GtkClick) return Click(request.numbers[0], request.numbers[1]);
  if (request.word == Word::GtkKeys) return Keys(request.text, false);
  if (request.word == Word::GtkType) return Keys(request.text, true);
  return Close(request.numbers[0]);
}

bool DeliveryPending() { return !Queue.empty(); }
