/*
 * Acts on a GTK program as its user, its window manager or another X client would, from inside the
 * test's own process. Effects of a request come back as events that the main loop must handle, so
 * the focus and pointer helpers end by running it through RunUntil or DrainEvents.
 * DestroyFromOutside and KillClientFromOutside run no loop afterwards, so the caller must. Actions
 * given to RunLater and RunWhenReady run only while something iterates the default main context,
 * which a blocking modal dialog does as well.
 */
#include "tests/support/gtk_driving.h"

// Before X11's headers, whose macros (None, Bool) break GoogleTest's.
#include "tests/support/test_program.h"
#include "tests/support/toolkit.h"

#include <X11/extensions/XTest.h>

#include "gui/core/gtk_compat.h"

#include <chrono>
#include <utility>

bool RunUntil(const std::function<bool()>& done, int timeoutMs) {
  // The steady clock does not jump when the system time is set, so the bound holds.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!done()) {
    // The condition gets a last look once the time is up. With timeoutMs 0 it is tested twice and
    // no event is handled.
    if (std::chrono::steady_clock::now() >= deadline) return done();
    // A blocking iteration could sleep past the deadline if no event came. The 1 ms sleep, taken
    // only when nothing was dispatched, keeps the wait from spinning.
    if (!g_main_context_iteration(nullptr, FALSE)) g_usleep(1000);
  }
  return true;
}

void DrainEvents() {
  // The round trip must come first: without it the loop below could find nothing pending while
  // events are still on their way.
  SyncWithDisplay();
  while (g_main_context_pending(nullptr)) g_main_context_iteration(nullptr, FALSE);
}

void RunLater(int delayMs, std::function<void()> action) {
  // A GLib timeout carries only a pointer, so the action moves to the heap and the callback owns
  // it.
  auto* heap = new std::function<void()>(std::move(action));
  g_timeout_add(
      delayMs,
      [](gpointer data) -> gboolean {
        auto* f = static_cast<std::function<void()>*>(data);
        (*f)();
        // FALSE removes the source, so the freed action is not called again.
        delete f;
        return FALSE;
      },
      heap);
}

void RunWhenReady(int intervalMs, std::function<bool(bool timedOut)> action, int timeoutMs) {
  struct Waiting {
    std::function<bool(bool)> action;
    std::chrono::steady_clock::time_point deadline;
  };
  auto* waiting = new Waiting{
      std::move(action), std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs)};
  g_timeout_add(
      intervalMs,
      [](gpointer data) -> gboolean {
        auto* w = static_cast<Waiting*>(data);
        // The clock is read before the action runs, so the call that gets timedOut true is the
        // last one. With an interval of 100 ms and a timeout of 250, the calls at about 100 and
        // 200 ms get false and the one at 300 gets true.
        bool timedOut = std::chrono::steady_clock::now() >= w->deadline;
        // TRUE keeps both the source and its Waiting for the next interval. GLib does not dispatch
        // a source again while its callback runs, so an action that iterates the loop itself is
        // not re-entered.
        if (!w->action(timedOut) && !timedOut) return TRUE;
        delete w;
        return FALSE;
      },
      waiting);
}

void SendDeleteEvent(GtkWidget* toplevel) { compat::RequestClose(toplevel); }

namespace {

// Only an X server has these: a test on Wayland that asks for them is wrong.
bool OnXServer(const char* what) {
  if (!OnWayland()) return true;
  // The failure does not end the test, so callers must return when they get false.
  ADD_FAILURE() << what << " needs an X server: the test must skip it on Wayland";
  return false;
}

}  // namespace

void DestroyFromOutside(GtkWidget* toplevel) {
  if (!OnXServer("another X client")) return;
  gdk_display_sync(gdk_display_get_default());  // the X window is made by now
  // A connection of its own makes the request come from a different client, and the default
  // display's name leads it to the same server.
  Display* other = XOpenDisplay(gdk_display_get_name(gdk_display_get_default()));
  XDestroyWindow(other, compat::XWindowOf(toplevel));
  XCloseDisplay(other);  // sends the request and waits for the server
}

void KillClientFromOutside(GtkWidget* toplevel) {
  if (!OnXServer("another X client")) return;
  gdk_display_sync(gdk_display_get_default());  // the X window is made by now
  Display* other = XOpenDisplay(gdk_display_get_name(gdk_display_get_default()));
  XKillClient(other, compat::XWindowOf(toplevel));
  // XKillClient only puts its request in this connection's buffer; closing the connection sends
  // it.
  XCloseDisplay(other);
}

bool ConfirmFileDialog(const std::string& path) {
  GtkWidget* dialog = ShownToplevelOfType(FileDialogType());
  if (!dialog) return false;
  ChooseInFileDialog(dialog, path);
  PressDialogButton(dialog, GTK_RESPONSE_OK);
  // True means that a dialog was found. A missing OK button shows up as a test failure from
  // PressDialogButton instead.
  return true;
}

bool GiveKeyboardFocus(GtkWidget* toplevel, bool in) {
  if (!OnXServer("the X server's keyboard focus")) return false;
  Display* display = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
  // The window must be viewable, or the server answers with a BadMatch error.
  XSetInputFocus(display, in ? compat::XWindowOf(toplevel) : PointerRoot, RevertToPointerRoot,
                 CurrentTime);
  // GTK learns of the focus change from an event, so the active state is polled rather than read
  // once.
  bool done = RunUntil([=] { return bool(gtk_window_is_active(GTK_WINDOW(toplevel))) == in; });
  DrainEvents();
  return done;
}

void ClickWithPointer(GtkWidget* widget) {
  if (!OnXServer("XTest")) return;
  AwaitFrame(widget);
  GtkWidget* toplevel = compat::Toplevel(widget);
  GtkAllocation place;
  gtk_widget_get_allocation(widget, &place);
  int x = 0, y = 0, left = 0, top = 0;
  // The middle is taken in the widget's own coordinates, then moved to the toplevel's and the
  // screen's. For an 80x30 widget it is (40, 15); if that is (140, 65) in a toplevel whose origin
  // is at (200, 100), the pointer goes to (340, 165).
  compat::TranslatePoint(widget, toplevel, place.width / 2, place.height / 2, &x, &y);
  compat::OriginOnScreen(toplevel, &left, &top);
  Display* display = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
  // Screen -1 is the one the pointer is on. The button events carry no position, so the motion
  // must precede them.
  XTestFakeMotionEvent(display, -1, left + x, top + y, 0);
  XTestFakeButtonEvent(display, 1, True, 0);
  XTestFakeButtonEvent(display, 1, False, 0);
  DrainEvents();
}

bool IsShown(GtkWidget* widget) { return gtk_widget_get_visible(widget); }
bool IsSensitive(GtkWidget* widget) { return gtk_widget_is_sensitive(widget); }

GtkWidget* ShownToplevelOfType(GType type) {
  GtkWidget* found = nullptr;
  GList* windows = gtk_window_list_toplevels();
  for (GList* w = windows; w; w = w->next)
    if (G_TYPE_CHECK_INSTANCE_TYPE(w->data, type) && gtk_widget_get_visible(GTK_WIDGET(w->data)))
      found = GTK_WIDGET(w->data);
  // The caller owns the list but not the windows in it, so only the links are freed.
  g_list_free(windows);
  return found;
}

GtkAllocation AllocationOf(GtkWidget* widget) {
  GtkAllocation allocation;
  gtk_widget_get_allocation(widget, &allocation);
  return allocation;
}

std::vector<GtkWidget*> DialogButtons(GtkWidget* dialog) {
  std::vector<GtkWidget*> buttons;
  // Buttons come in the order of this list, not as the dialog lays them out, and a button with a
  // response of the program's own is left out.
  for (int response :
       {GTK_RESPONSE_OK, GTK_RESPONSE_CANCEL, GTK_RESPONSE_CLOSE, GTK_RESPONSE_YES, GTK_RESPONSE_NO,
        GTK_RESPONSE_APPLY, GTK_RESPONSE_HELP, GTK_RESPONSE_ACCEPT, GTK_RESPONSE_REJECT})
    if (GtkWidget* button = gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), response))
      buttons.push_back(button);
  return buttons;
}

void PressDialogButton(GtkWidget* dialog, int response) {
  GtkWidget* button = gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), response);
  if (button)
    compat::PressButton(button);
  else
    ADD_FAILURE() << "the dialog has no button for response " << response;
}

namespace {

bool IsBoxOf(GtkWidget* widget, GtkOrientation orientation) {
  // The type is tested first, as a widget that is not orientable must not reach the cast; such a
  // widget is neither kind of box.
  return GTK_IS_BOX(widget) &&
         gtk_orientable_get_orientation(GTK_ORIENTABLE(widget)) == orientation;
}

}  // namespace

bool IsVerticalBox(GtkWidget* widget) { return IsBoxOf(widget, GTK_ORIENTATION_VERTICAL); }
bool IsHorizontalBox(GtkWidget* widget) { return IsBoxOf(widget, GTK_ORIENTATION_HORIZONTAL); }

std::vector<GtkWidget*> ChildrenOf(GtkWidget* container) { return compat::Children(container); }
