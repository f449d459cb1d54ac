// What each request of the driver channel does in the program: Serve's case
// for every row of the table of requests (gui/channel/request.h, which says
// what each replies).  Every number is checked against the registry before
// anything is touched: a window that is not open or a widget never handed
// out is an error reply, and so is a request that the kit performs itself
// (click, type, ...), which reaches the program only as the requests it
// sends for it.
#include <gtk/gtk.h>

#include <memory>

#include "gui/channel/channel.h"
#include "gui/core/held_texts.h"
#include "gui/core/kinds.h"

namespace {

using fenster::channel::ErrorReply;
using fenster::channel::NameOf;
using fenster::channel::OkReply;
using fenster::channel::Request;
using fenster::channel::RowOf;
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
  std::string why = HoldBoxAnswer(result);
  return why.empty() ? Replied(OkReply()) : Refused(why);
}

// The window's picture once it has drawn what it shows now: handed to use,
// which replies.
Outcome WithPicture(int window, const std::string& file,
                    std::function<std::string(GdkPixbuf* picture)> use) {
  std::string why;
  if (!WindowOpen(window, &why)) return Refused(why);
  if (file.empty() || file[0] != '/') return Refused("a picture's file takes an absolute path");
  GtkWidget* toplevel = WindowHandle[window];
  if (!OnScreen(toplevel)) return Refused("window " + Number(window) + " is not on screen");
  std::function<bool()> drawn = FrameDrawn(toplevel);
  return Polled(
      [=](std::string* reply) {
        if (!drawn()) return Poll::Wait;
        GdkPixbuf* picture = PictureOfWindow(toplevel);
        if (!picture) {
          *reply = ErrorReply("window " + Number(window) + " is not on screen");
          return Poll::Done;
        }
        *reply = use(picture);
        g_object_unref(picture);
        return Poll::Done;
      },
      "window " + Number(window) + " drew no frame within " + Number(WaitMs) + " ms");
}

Outcome Screenshot(int window, const std::string& file) {
  return WithPicture(window, file, [file](GdkPixbuf* picture) {
    GError* error = nullptr;
    bool saved = gdk_pixbuf_save(picture, file.c_str(), "png", &error, nullptr);
    std::string reason = error ? error->message : "cannot write " + file;
    g_clear_error(&error);
    return saved ? OkReply() : ErrorReply(reason);
  });
}

// "FILE" or "FILE TOLERANCE", the tolerance in per cent of the pixels.
bool ReadTolerance(const std::string& text, std::string* file, double* tolerance) {
  *file = text;
  *tolerance = 0;
  size_t space = text.rfind(' ');
  if (space == std::string::npos) return true;
  std::string last = text.substr(space + 1);
  if (last.empty() || last.find_first_not_of("0123456789.") != std::string::npos) return true;
  char* end = nullptr;
  double value = g_ascii_strtod(last.c_str(), &end);
  if (*end || value > 100) return false;
  *file = text.substr(0, space);
  *tolerance = value;
  return true;
}

Outcome ExpectPicture(int window, const std::string& text) {
  std::string file;
  double tolerance = 0;
  if (!ReadTolerance(text, &file, &tolerance))
    return Refused("expect-picture takes a tolerance from 0 to 100 (per cent of the pixels)");
  return WithPicture(window, file, [=](GdkPixbuf* picture) {
    std::string differs = CompareWithPicture(picture, file, tolerance);
    return differs.empty() ? OkReply() : ErrorReply("window " + Number(window) + ": " + differs);
  });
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
        if (compat::EventsPending()) return Poll::Again;
        std::string why;
        if (!WindowOpen(window, &why)) return EndRefused(why, reply);
        *reply = OkReply(trees.text(WindowHandle[window]));
        return Poll::Done;
      },
      "the program did not settle within " + Number(WaitMs) + " ms");
}

// ---- Where to give input ------------------------------------------------------------

// The modal window that keeps input from the toplevel, as GTK's grab does: a
// dialog waiting for its answer, or a window the program made modal; ""
// when none does.  An open menu's grab blocks nothing: a click closes it.
std::string Blocker(GtkWidget* toplevel) {
  GtkWidget* modal = compat::ModalToplevel();
  if (!modal || modal == toplevel) return "";
  std::string dialog = AwaitedDialog(modal);
  if (!dialog.empty()) return dialog;
  const char* title = gtk_window_get_title(GTK_WINDOW(modal));
  std::string named = "\"" + ValueFromGtk(title ? title : "") + "\"";
  for (int w = 1; w <= WindowCount; ++w)
    if (WindowHandle[w] == modal) return "window " + Number(w) + " " + named + ", which is modal";
  return "the modal window " + named;
}

// An open window that input can reach: not hidden, not blocked.
bool InputReaches(int window, std::string* why) {
  if (!WindowOpen(window, why)) return false;
  GtkWidget* toplevel = WindowHandle[window];
  if (!gtk_widget_get_visible(toplevel)) {
    *why = "window " + Number(window) + " is hidden";
    return false;
  }
  std::string blocker = Blocker(toplevel);
  if (!blocker.empty()) *why = "window " + Number(window) + " is blocked by " + blocker;
  return blocker.empty();
}

// Whether another toplevel of the program is shown, which could lie over
// this one.
bool OthersShown(GtkWidget* toplevel) {
  bool others = false;
  GList* all = gtk_window_list_toplevels();
  for (GList* w = all; w && !others; w = w->next)
    others = w->data != toplevel && gtk_widget_get_mapped(GTK_WIDGET(w->data)) &&
             compat::IsToplevelWindow(GTK_WINDOW(w->data));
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
    compat::RaiseWindow(toplevel);
    gdk_display_sync(gdk_display_get_default());
  }
  *reply = CentreOf(InWindowOf(toplevel, area));
  return Poll::Done;
}

// A point on the window, once the display server shows it: a window that is
// shown but not yet mapped (a window manager takes its time) is waited for.
//
// On Wayland the compositor places an open list where it fits, once GTK has
// drawn its first frame: a point in it is named after that frame.
Outcome PointOnWindow(int window, bool raise,
                      std::function<bool(ScreenArea*, std::string*)> locate) {
  std::string why;
  if (!InputReaches(window, &why)) return Refused(why);
  GtkWidget* toplevel = WindowHandle[window];
  std::string reply;
  bool inList = !raise && !compat::OnX11();
  if (OnScreen(toplevel) && !inList) {
    Locate(toplevel, raise, locate, &reply);
    return Replied(reply);
  }
  auto listDrawn = std::make_shared<std::function<bool()>>();
  return Polled(
      [window, raise, locate, inList, listDrawn](std::string* reply) {
        std::string why;
        if (!WindowOpen(window, &why)) return EndRefused(why, reply);
        GtkWidget* toplevel = WindowHandle[window];
        if (!OnScreen(toplevel)) return Poll::Wait;
        if (inList && !*listDrawn) {
          ScreenArea area;
          std::string notYet;
          if (!locate(&area, &notYet)) return Locate(toplevel, raise, locate, reply);
          *listDrawn = FrameDrawn(ToplevelLocatedLast());
        }
        if (inList && !(*listDrawn)()) return Poll::Wait;
        return Locate(toplevel, raise, locate, reply);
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
  if (compat::TakesFocus(widget) && gtk_widget_is_sensitive(widget)) return true;
  for (GtkWidget* child : compat::Children(widget))
    if (CanTakeFocus(child)) return true;
  return false;
}

// Whether the widget, or one inside it, is a text that can be typed into,
// and why not.
bool TakesText(GtkWidget* widget, std::string* why) {
  if (GTK_IS_EDITABLE(widget) || GTK_IS_TEXT_VIEW(widget)) {
    bool editable = GTK_IS_EDITABLE(widget) ? gtk_editable_get_editable(GTK_EDITABLE(widget))
                                            : gtk_text_view_get_editable(GTK_TEXT_VIEW(widget));
    if (!editable) *why = "is read-only";
    return editable;
  }
  for (GtkWidget* child : compat::Children(widget))
    if (TakesText(child, why)) return true;
  return false;
}

// The widget that typed text would reach: the window's focus for widget 0.
bool TakesTypedText(int window, int widget, GtkWidget* target, std::string* why) {
  GtkWidget* typedInto = widget ? target : gtk_window_get_focus(GTK_WINDOW(WindowHandle[window]));
  std::string named = widget ? WidgetIs(window, widget) : "the widget with the focus";
  std::string cause;
  if (typedInto && TakesText(typedInto, &cause)) return true;
  *why = named + (cause.empty() ? ", which takes no text" : " and " + cause);
  if (!typedInto) *why = "no widget of window " + Number(window) + " has the keyboard focus";
  return false;
}

Outcome Focus(int window, int widget, bool text) {
  std::string why;
  GtkWidget* target = Target(window, widget, true, &why);
  if (!target || !InputReaches(window, &why)) return Refused(why);
  GtkWindow* toplevel = GTK_WINDOW(WindowHandle[window]);
  if (widget != 0 && !gtk_widget_is_sensitive(target))
    return Refused("widget " + Number(widget) + " is disabled");
  if (widget != 0 && !CanTakeFocus(target))
    return Refused("widget " + Number(widget) + " takes no keyboard focus");
  if (text && widget != 0 && !TakesTypedText(window, widget, target, &why)) return Refused(why);
  if (!gtk_window_is_active(toplevel)) gtk_window_present(toplevel);
  return Polled(
      [window, widget, text](std::string* reply) {
        std::string why;
        GtkWidget* target = Target(window, widget, true, &why);
        if (!target) return EndRefused(why, reply);
        GtkWindow* toplevel = GTK_WINDOW(WindowHandle[window]);
        if (!gtk_window_is_active(toplevel)) return Poll::Wait;
        if (widget != 0 && !FocusInside(toplevel, target))
          gtk_widget_child_focus(target, GTK_DIR_TAB_FORWARD);
        if (widget != 0 && !FocusInside(toplevel, target))
          *reply = ErrorReply("widget " + Number(widget) + " takes no keyboard focus");
        else if (text && widget == 0 && !TakesTypedText(window, 0, target, &why))
          *reply = ErrorReply(why);
        else
          *reply = OkReply();
        return Poll::Done;
      },
      "window " + Number(window) + " did not get the keyboard focus");
}

// The window as the display server knows it, for the kit's close request
// (X) or to find it among the compositor's (Wayland).
Outcome DisplayWindow(int window) {
  std::string why;
  if (!InputReaches(window, &why)) return Refused(why);
  unsigned long id = DisplayWindowOf(WindowHandle[window]);
  if (!id) return Refused("window " + Number(window) + " was never shown");
  return Replied(OkReply(std::to_string(id)));
}

Outcome Surface(int window) {
  std::string why;
  if (!InputReaches(window, &why)) return Refused(why);
  GtkWidget* toplevel = WindowHandle[window];
  if (!OnScreen(toplevel)) return Refused("window " + Number(window) + " is not on screen");
  const char* title = gtk_window_get_title(GTK_WINDOW(toplevel));
  GtkAllocation frame;
  gtk_widget_get_allocation(toplevel, &frame);
  return Replied(
      OkReply(Number(frame.width) + " " + Number(frame.height) + " " + (title ? title : "")));
}

// Once GTK has heard the pointer move into the toplevel of the point named
// last: on Wayland the compositor tells it in its own time, and a press that
// came before would go to no window.
Outcome Hover() {
  return Polled(
      [](std::string* reply) {
        GtkWidget* toplevel = ToplevelLocatedLast();
        if (toplevel && !PointerIn(toplevel)) return Poll::Wait;
        *reply = toplevel ? OkReply() : ErrorReply("no point was named");
        return Poll::Done;
      },
      "the pointer did not reach the window within " + Number(WaitMs) + " ms");
}

// Two pictures of a window that has not changed are the same: no
// animation is under way and no cursor blinks, as GTK draws for a user who
// wants no motion.  A toolkit without such a setting has none to turn off.
Outcome Steady() {
  GtkSettings* settings = gtk_settings_get_default();
  for (const char* setting : {"gtk-enable-animations", "gtk-cursor-blink"})
    if (settings && g_object_class_find_property(G_OBJECT_GET_CLASS(settings), setting))
      g_object_set(settings, setting, FALSE, nullptr);
  return Replied(OkReply());
}

// The number of what the name finds.
Outcome Found(bool (*find)(int, const std::string&, int*, std::string*), int window,
              const std::string& name) {
  int number = 0;
  std::string why;
  if (!find(window, name, &number, &why)) return Refused(why);
  return Replied(OkReply(Number(number)));
}

// ---- Waiting for a condition --------------------------------------------------------

// Polled until holds() or ms have passed; then the reply tells what was
// there instead, as holds() wrote it: "after 50 ms widget 4 shows ...".
Outcome WaitUntil(int ms, std::function<bool(std::string* instead)> holds) {
  gint64 deadline = g_get_monotonic_time() + gint64(ms) * 1000;
  Outcome outcome = Polled(
      [=](std::string* reply) {
        std::string instead;
        if (holds(&instead)) {
          *reply = OkReply();
          return Poll::Done;
        }
        if (g_get_monotonic_time() < deadline) return Poll::Wait;
        *reply = ErrorReply("after " + Number(ms) + " ms " + instead);
        return Poll::Done;
      },
      "");
  outcome.timeoutMs = ms + WaitMs;  // the poll's own deadline comes first
  return outcome;
}

// The widget, or why there is none (yet): a window or widget may come.
GtkWidget* Awaited(int window, int widget, std::string* instead) {
  std::string why;
  GtkWidget* handle = Target(window, widget, true, &why);
  if (!handle) *instead = why;
  return handle;
}

Outcome WaitCaption(int window, int widget, int ms, const std::string& caption) {
  return WaitUntil(ms, [=](std::string* instead) {
    if (!Awaited(window, widget, instead)) return false;
    std::optional<std::string> shown = CaptionShown(window, widget);
    if (!shown) {
      *instead = "widget " + Number(widget) + " shows no caption";
      return false;
    }
    std::string now = ValueFromGtk(shown->c_str());
    *instead = "widget " + Number(widget) + " shows \"" + now + "\", not \"" + caption + "\"";
    return now == caption;
  });
}

Outcome WaitValue(int window, int widget, int ms, const std::string& value) {
  return WaitUntil(ms, [=](std::string* instead) {
    GtkWidget* handle = Awaited(window, widget, instead);
    if (!handle || widget == 0) {
      if (handle) *instead = "a window holds no value";
      return false;
    }
    const KindBehaviour* kind = BehaviourOf(window, widget);
    std::string now = kind && kind->value.get ? kind->value.get(window, widget, handle) : "";
    *instead = "widget " + Number(widget) + " holds \"" + now + "\", not \"" + value + "\"";
    return now == value;
  });
}

Outcome WaitShown(int window, int widget, int ms, int state) {
  if (state > 1) return Refused("wait-shown takes 1 (shown) or 0 (not shown)");
  return WaitUntil(ms, [=](std::string* instead) {
    GtkWidget* handle = Awaited(window, widget, instead);
    bool shown = handle && gtk_widget_get_mapped(handle);
    std::string what = widget ? "widget " + Number(widget) : "window " + Number(window);
    if (handle) *instead = what + (shown ? " is still shown" : " is not shown");
    return shown == (state == 1);
  });
}

// Done once a round trip to the display server brings no further event: the
// program has handled everything that the input before caused, and waits.
// An answer held that could not be given as asked is its error.
Outcome Settle() {
  return Polled(
      [](std::string* reply) {
        if (AnswerOutstanding() || ActivationPending()) return Poll::Wait;
        // Before GTK starts there is no display and nothing to handle.
        if (GdkDisplay* display = gdk_display_get_default()) {
          gdk_display_sync(display);
          if (compat::EventsPending()) return Poll::Again;
        }
        std::string missed = TakeMissedAnswer();
        *reply = missed.empty() ? OkReply() : ErrorReply(missed);
        return Poll::Done;
      },
      "the program did not settle within " + Number(WaitMs) + " ms");
}

}  // namespace

// A request without its case here does not compile.
#pragma GCC diagnostic error "-Wswitch"

Outcome Serve(const Request& given) {
  LandHeldTexts();  // a request reads what GTK holds, the texts last set
  Request request = given;
  if (!request.name.empty()) {  // a widget or entry by name: its number in its place
    std::string why;
    bool entry = RowOf(request.word).named == fenster::channel::Named::Entry;
    if (!(entry ? FindEntryNamed : FindWidgetNamed)(request.numbers[0], request.name,
                                                    &request.numbers[1], &why))
      return Refused(why);
  }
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
    case Word::ExpectPicture:
      return ExpectPicture(n[0], request.text);
    case Word::WaitCaption:
      return WaitCaption(n[0], n[1], n[2], request.text);
    case Word::WaitValue:
      return WaitValue(n[0], n[1], n[2], request.text);
    case Word::WaitShown:
      return WaitShown(n[0], n[1], n[2], n[3]);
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
    case Word::Hover:
      return Hover();
    case Word::Focus:
      return Focus(n[0], n[1], false);
    case Word::FocusText:
      return Focus(n[0], n[1], true);
    case Word::Window:
      return DisplayWindow(n[0]);
    case Word::Surface:
      return Surface(n[0]);
    case Word::Settle:
      return Settle();
    case Word::Utf8:
      return Replied(OkReply(ValueForGtk(request.text)));
    case Word::InputPath:
      return Replied(OkReply(InputPath()));
    case Word::Steady:
      return Steady();
    case Word::Find:
      return Found(FindWidgetNamed, n[0], request.text);
    case Word::FindEntry:
      return Found(FindEntryNamed, n[0], request.text);
    case Word::Record:
      StartRecording(request.text);
      return Replied(OkReply());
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
