// What each request of the driver channel does in the program: Serve's case
// for every row of the table of requests (gui/channel/request.h, which says
// what each replies).  Every number is checked against the registry before
// anything is touched: a window that is not open or a widget never handed
// out is an error reply, and so is a request that the kit performs itself
// (click, type, ...), which reaches the program only as the requests it
// sends for it.
#include <gtk/gtk.h>

#include "gui/channel/channel.h"
#include "gui/core/kinds.h"

namespace {

using fenster::channel::ErrorReply;
using fenster::channel::NameOf;
using fenster::channel::OkReply;
using fenster::channel::Request;
using fenster::channel::Word;

// How long a request waits for the program: a window to come on screen, the
// keyboard focus, GTK to settle.
constexpr int WaitMs = 5000;

Outcome Replied(std::string reply) {
  Outcome outcome;
  outcome.reply = std::move(reply);
  return outcome;
}
Outcome Refused(const std::string& reason) { return Replied(ErrorReply(reason)); }

Outcome Polled(std::function<Poll(std::string*)> poll, const std::string& onTimeout) {
  Outcome outcome;
  outcome.poll = std::move(poll);
  outcome.timeoutMs = WaitMs;
  outcome.timeoutReply = ErrorReply(onTimeout);
  return outcome;
}

std::string Number(int n) { return std::to_string(n); }

// A poll's end with an error reply.
Poll EndRefused(const std::string& why, std::string* reply) {
  *reply = ErrorReply(why);
  return Poll::Done;
}

// ---- Numbers ------------------------------------------------------------------

bool WindowOpen(int window, std::string* why) {
  if (IsOpenWindow(window)) return true;
  *why = NotOpenReason(window);
  return false;
}

// A widget of the window, or with allowWindow widget 0 for the window itself.
// A request that waits asks again at every poll: the window may have been
// destroyed meanwhile.
GtkWidget* Target(int window, int widget, bool allowWindow, std::string* why) {
  if (!WindowOpen(window, why)) return nullptr;
  if (widget == 0 && allowWindow) return WindowHandle[window];
  if (GtkWidget* handle = GivenOutWidget(window, widget)) return handle;
  *why = "window " + Number(window) + " has no widget " + Number(widget);
  return nullptr;
}

std::string CentreOf(const ScreenArea& area) {
  return OkReply(Number(area.x + area.width / 2) + " " + Number(area.y + area.height / 2));
}

// ---- Reading --------------------------------------------------------------------

Outcome Value(int window, int widget) {
  std::string why;
  GtkWidget* handle = Target(window, widget, false, &why);
  if (!handle) return Refused(why);
  const KindBehaviour* kind = BehaviourOf(window, widget);
  return Replied(OkReply(kind && kind->value.get ? kind->value.get(window, widget, handle) : ""));
}

Outcome Caption(int window, int widget) {
  std::string why;
  if (!Target(window, widget, true, &why)) return Refused(why);
  std::optional<std::string> caption = CaptionShown(window, widget);
  if (!caption) return Refused("widget " + Number(widget) + " shows no caption");
  return Replied(OkReply(ValueFromGtk(caption->c_str())));
}

Outcome Shown(int window, int widget) {
  std::string why;
  GtkWidget* handle = Target(window, widget, true, &why);
  if (!handle) return Refused(why);
  return Replied(OkReply(gtk_widget_get_mapped(handle) ? "1" : "0"));
}

Outcome Box(bool title) {
  std::string boxTitle, boxText;
  if (!LastMessageBox(&boxTitle, &boxText)) return Refused("no message box was shown");
  return Replied(OkReply(title ? boxTitle : boxText));
}

// ---- Dialogs and pictures -----------------------------------------------------------

Outcome AnswerBox(int result) {
  if (result < ResultOk || result > ResultYes)
    return Refused("answer-box takes a result from " + Number(ResultOk) + " to " +
                   Number(ResultYes));
  HoldBoxAnswer(result);
  return Replied(OkReply());
}

Outcome Screenshot(int window, const std::string& file) {
  std::string why;
  if (!WindowOpen(window, &why)) return Refused(why);
  if (file.empty() || file[0] != '/') return Refused("screenshot takes an absolute path");
  GdkPixbuf* picture = PictureOfWindow(WindowHandle[window]);
  if (!picture) return Refused("window " + Number(window) + " is not on screen");
  GError* error = nullptr;
  bool saved = gdk_pixbuf_save(picture, file.c_str(), "png", &error, nullptr);
  g_object_unref(picture);
  std::string reason = error ? error->message : "cannot write " + file;
  g_clear_error(&error);
  return saved ? Replied(OkReply()) : Refused(reason);
}

// The tree is UTF-8 whatever the program's encoding, as assistive
// technology reads it.  Only a real accessibility implementation has one,
// and it is read once GTK has handled what is pending: GAIL tells which
// object has the focus from an idle callback after the focus moved.
Outcome Accessible(int window) {
  std::string why;
  if (!WindowOpen(window, &why)) return Refused(why);
  const AccessibleTrees& trees = TreesLent();
  if (!trees.loaded())
    return Refused(std::string("no accessibility implementation is loaded: ") + trees.hint);
  return Polled(
      [window, trees](std::string* reply) {
        if (gdk_events_pending()) return Poll::Again;
        std::string why;
        if (!WindowOpen(window, &why)) return EndRefused(why, reply);
        *reply = OkReply(trees.text(WindowHandle[window]));
        return Poll::Done;
      },
      "the program did not settle within " + Number(WaitMs) + " ms");
}

// ---- Where to give input ------------------------------------------------------------

// Whether another toplevel of the program is shown, which could lie over
// this one.
bool OthersShown(GtkWidget* toplevel) {
  bool others = false;
  GList* all = gtk_window_list_toplevels();
  for (GList* w = all; w && !others; w = w->next)
    others = w->data != toplevel && gtk_widget_get_mapped(GTK_WIDGET(w->data)) &&
             gtk_window_get_window_type(GTK_WINDOW(w->data)) == GTK_WINDOW_TOPLEVEL;
  g_list_free(all);
  return others;
}

// The centre of what locate finds on the window.  A point on the window
// itself (not in an open list) comes with the window raised above the
// program's others, as a user brings a window to the front before clicking
// into it, and the raise done before the reply, so before the input comes.
Poll Locate(GtkWidget* toplevel, bool raise,
            const std::function<bool(ScreenArea*, std::string*)>& locate, std::string* reply) {
  ScreenArea area;
  std::string why;
  if (!locate(&area, &why)) {
    *reply = ErrorReply(why);
    return Poll::Done;
  }
  if (raise && !AnswerOutstanding() && OthersShown(toplevel)) {
    gdk_window_raise(gtk_widget_get_window(toplevel));
    gdk_display_sync(gdk_display_get_default());
  }
  *reply = CentreOf(area);
  return Poll::Done;
}

// A point on the window, once the display server shows it: a window that is
// shown but not yet mapped (a window manager takes its time) is waited for.
Outcome PointOnWindow(int window, bool raise,
                      std::function<bool(ScreenArea*, std::string*)> locate) {
  std::string why;
  if (!WindowOpen(window, &why)) return Refused(why);
  GtkWidget* toplevel = WindowHandle[window];
  if (!gtk_widget_get_visible(toplevel)) return Refused("window " + Number(window) + " is hidden");
  std::string reply;
  if (OnScreen(toplevel)) {
    Locate(toplevel, raise, locate, &reply);
    return Replied(reply);
  }
  return Polled(
      [window, raise, locate](std::string* reply) {
        std::string why;
        if (!WindowOpen(window, &why)) return EndRefused(why, reply);
        GtkWidget* toplevel = WindowHandle[window];
        return OnScreen(toplevel) ? Locate(toplevel, raise, locate, reply) : Poll::Wait;
      },
      "window " + Number(window) + " did not come on screen");
}

Outcome PointAtWidget(int window, int widget) {
  std::string why;
  if (!Target(window, widget, false, &why)) return Refused(why);
  return PointOnWindow(window, true, [window, widget](ScreenArea* area, std::string* why) {
    GtkWidget* handle = Target(window, widget, false, why);
    if (handle && AreaOfWidget(handle, area)) return true;
    if (handle) *why = "widget " + Number(widget) + " is not on screen";
    return false;
  });
}

// A grid list's row is on the window; an option menu's item in its open list.
Outcome PointAtPart(int window, int widget, const std::string& parts, int part) {
  std::string why;
  if (!Target(window, widget, false, &why)) return Refused(why);
  return PointOnWindow(window, parts == "rows", [=](ScreenArea* area, std::string* why) {
    return AreaOfPart(window, widget, parts, part, area, why);
  });
}

Outcome PointAtMenu(int window, int entry, bool header) {
  return PointOnWindow(window, header, [=](ScreenArea* area, std::string* why) {
    return header ? AreaOfMenuHeader(window, entry, area, why)
                  : AreaOfMenuEntry(window, entry, area, why);
  });
}

// The window gets the keyboard focus as a window manager gives it, then the
// widget as the Tab key gives it (into a combo box: its field), unless the
// focus is in it already.
bool FocusInside(GtkWindow* toplevel, GtkWidget* target) {
  GtkWidget* focus = gtk_window_get_focus(toplevel);
  return focus && (focus == target || gtk_widget_is_ancestor(focus, target));
}

// Whether the widget, or one inside it, can hold the keyboard focus.
bool CanTakeFocus(GtkWidget* widget) {
  if (gtk_widget_get_can_focus(widget) && gtk_widget_is_sensitive(widget)) return true;
  if (!GTK_IS_CONTAINER(widget)) return false;
  bool can = false;
  GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
  for (GList* c = children; c && !can; c = c->next) can = CanTakeFocus(GTK_WIDGET(c->data));
  g_list_free(children);
  return can;
}

Outcome Focus(int window, int widget) {
  std::string why;
  GtkWidget* target = Target(window, widget, true, &why);
  if (!target) return Refused(why);
  GtkWindow* toplevel = GTK_WINDOW(WindowHandle[window]);
  if (!gtk_widget_get_visible(GTK_WIDGET(toplevel)))
    return Refused("window " + Number(window) + " is hidden");
  if (widget != 0 && !CanTakeFocus(target))
    return Refused("widget " + Number(widget) + " takes no keyboard focus");
  if (!gtk_window_is_active(toplevel)) gtk_window_present(toplevel);
  return Polled(
      [window, widget](std::string* reply) {
        std::string why;
        GtkWidget* target = Target(window, widget, true, &why);
        if (!target) return EndRefused(why, reply);
        GtkWindow* toplevel = GTK_WINDOW(WindowHandle[window]);
        if (!gtk_window_is_active(toplevel)) return Poll::Wait;
        if (widget != 0 && !FocusInside(toplevel, target))
          gtk_widget_child_focus(target, GTK_DIR_TAB_FORWARD);
        *reply = widget == 0 || FocusInside(toplevel, target)
                     ? OkReply()
                     : ErrorReply("widget " + Number(widget) + " takes no keyboard focus");
        return Poll::Done;
      },
      "window " + Number(window) + " did not get the keyboard focus");
}

Outcome DisplayWindow(int window) {
  std::string why;
  if (!WindowOpen(window, &why)) return Refused(why);
  unsigned long id = DisplayWindowOf(WindowHandle[window]);
  if (!id) return Refused("window " + Number(window) + " was never shown");
  return Replied(OkReply(std::to_string(id)));
}

// Done once a round trip to the display server brings no further event: the
// program has handled everything that the input before caused, and waits.
Outcome Settle() {
  return Polled(
      [](std::string* reply) {
        if (AnswerOutstanding() || ActivationPending() || DeliveryPending()) return Poll::Wait;
        // Before GTK starts there is no display and nothing to handle.
        if (GdkDisplay* display = gdk_display_get_default()) {
          gdk_display_sync(display);
          if (gdk_events_pending()) return Poll::Again;
        }
        *reply = OkReply();
        return Poll::Done;
      },
      "the program did not settle within " + Number(WaitMs) + " ms");
}

}  // namespace

// A request without its case here does not compile.
#pragma GCC diagnostic error "-Wswitch"

Outcome Serve(const Request& request) {
  const std::vector<int>& n = request.numbers;
  switch (request.word) {
    case Word::Value:
      return Value(n[0], n[1]);
    case Word::Caption:
      return Caption(n[0], n[1]);
    case Word::Shown:
      return Shown(n[0], n[1]);
    case Word::BoxTitle:
      return Box(true);
    case Word::BoxText:
      return Box(false);
    case Word::AnswerBox:
      return AnswerBox(n[0]);
    case Word::AnswerFile:
      HoldFileAnswer(request.text);
      return Replied(OkReply());
    case Word::Screenshot:
      return Screenshot(n[0], request.text);
    case Word::Accessible:
      return Accessible(n[0]);
    case Word::Point:
      return PointAtWidget(n[0], n[1]);
    case Word::PointRow:
      return PointAtPart(n[0], n[1], "rows", n[2]);
    case Word::PointOption:
      return PointAtPart(n[0], n[1], "items", n[2]);
    case Word::PointHeader:
      return PointAtMenu(n[0], n[1], true);
    case Word::PointEntry:
      return PointAtMenu(n[0], n[1], false);
    case Word::Focus:
      return Focus(n[0], n[1]);
    case Word::Window:
      return DisplayWindow(n[0]);
    case Word::Settle:
      return Settle();
    case Word::Utf8:
      return Replied(OkReply(ValueForGtk(request.text)));
    case Word::InputPath:
      return Replied(OkReply(InputPath()));
    case Word::GtkClick:
    case Word::GtkKeys:
    case Word::GtkType:
    case Word::GtkClose:
      return DeliverInput(request);
    case Word::Click:
    case Word::Type:
    case Word::Key:
    case Word::Menu:
    case Word::Option:
    case Word::Row:
    case Word::Check:
    case Word::Close:
    case Word::WaitLine:
    case Word::WaitExit:
      break;
  }
  return Refused(NameOf(request.word) + " is the kit's own request, not the program's");
}
