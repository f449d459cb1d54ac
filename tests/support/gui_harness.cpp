/*
 * Gives tests shared windows of the layer, and checks them against both the layer's tables and the
 * GTK widgets these point to. A window number indexes WindowHandle, WindowFixed and WidgetCount
 * directly, so the helpers that take one need the number of an open window. The refusal checks
 * take a LayerSnapshot, make calls that must be refused while capturing stderr, then compare the
 * state with the snapshot.
 */
#include "tests/support/gui_harness.h"

#include <map>

#include "gui/core/internal.h"
#include "gui/core/kinds.h"
#include "tests/support/test_program.h"

int SharedWindow(const std::string& title, int width, int height) {
  static std::map<std::string, int> opened;
  // A new title starts at 0, which stands for not opened yet. The reference lets a replacement's
  // number overwrite the old one. Size arguments count only when a window is opened: a later call
  // with another size gets the existing window as it is.
  int& window = opened[title];
  if (!window || WidgetCount[window] >= MaxPropsWidget / 2)
    window = OpenWindow(-1, -1, width, height, title);
  return window;
}

// A Wayland compositor gives a window it maps the keyboard focus, a little
// later (more than a second later under the sanitizers); a bare X server
// gives none.
bool ShowOnScreen(int window) {
  ShowWindow(window);
  bool shown = RunUntil([window] { return gtk_widget_get_mapped(WindowHandle[window]); });
  // The outcome of this wait is dropped: the result tells only whether the window was mapped.
  if (OnWayland())
    RunUntil([window] { return gtk_window_is_active(GTK_WINDOW(WindowHandle[window])); });
  DrainEvents();
  return shown;
}

void HideAndSettle(int window) {
  HideWindow(window);
  DrainEvents();
}

void StartTickOnce() {
  // The flag lasts for the whole run, since a second timer would call OnTick twice per interval.
  static bool started = false;
  if (!started) g_timeout_add(100, OnTick, nullptr);
  started = true;
}

int AddRawButton(int window) {
  // The row is handed over by address, so it is static and outlives the call.
  static const KindBehaviour rawButton = {KindButton, nullptr, nullptr, nullptr, nullptr};
  int n = ClaimWidgetId(window, "test");
  GtkWidget* button = gtk_button_new_with_label("x");
  RegisterWidget(window, n, button, &rawButton);
  gtk_fixed_put(GTK_FIXED(WindowFixed[window]), button, 0, 0);
  ConnectEvent(button, "clicked", G_CALLBACK(OnClick), WidgetSource(window, n));
  return n;
}

std::pair<int, int> PositionOnFixed(int window, GtkWidget* child) {
  int x = -1, y = -1;
  compat::PositionOnFixed(WindowFixed[window], child, &x, &y);
  return {x, y};
}

std::pair<int, int> SizeRequestOf(GtkWidget* widget) {
  int width = 0, height = 0;
  gtk_widget_get_size_request(widget, &width, &height);
  return {width, height};
}

void ExpectPlaced(int window, GtkWidget* placed, int x, int y, int width, int height) {
  // A wrong parent ends the check here, since a position on the fixed container has meaning only
  // for its own child. The calling test goes on.
  ASSERT_EQ(gtk_widget_get_parent(placed), WindowFixed[window]);
  EXPECT_EQ(PositionOnFixed(window, placed), std::make_pair(x, y));
  EXPECT_EQ(SizeRequestOf(placed), std::make_pair(width, height));
}

bool HasFocusIn(GtkWidget* window, GtkWidget* widget) {
  GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(window));
  // With no focus in the window the answer is false, and so it is when the focus is on a container
  // around the widget.
  return focus && (focus == widget || gtk_widget_is_ancestor(focus, widget));
}

GtkWidget* LabelIn(GtkWidget* widget) {
  if (GTK_IS_LABEL(widget)) return widget;
  for (GtkWidget* child : compat::EveryChild(widget))
    if (GtkWidget* label = LabelIn(child)) return label;
  return nullptr;
}

std::string TextOf(GtkTextBuffer* buffer) {
  GtkTextIter start, end;
  gtk_text_buffer_get_bounds(buffer, &start, &end);
  // GTK returns a new string, to be freed once copied; FALSE leaves out text tagged invisible.
  gchar* text = gtk_text_buffer_get_text(buffer, &start, &end, FALSE);
  std::string result = text;
  g_free(text);
  return result;
}

std::vector<NeverGivenOut> NumbersNeverGivenOut(int window) {
  auto noWidget = [window](int widget) {
    return NeverGivenOut{
        window, widget,
        "window " + std::to_string(window) + " has no widget " + std::to_string(widget)};
  };
  auto notOpen = [](int w, int widget) {
    return NeverGivenOut{w, widget, "window " + std::to_string(w) + " is not open"};
  };
  // The counts are read at the time of the call: with 3 windows open and 12 widgets in this one,
  // the list holds widget 13 and window 4. In the last pair both numbers are bad, and the window's
  // reason is the one expected.
  return {noWidget(0),
          noWidget(-1),
          noWidget(WidgetCount[window] + 1),
          noWidget(MaxWidgets + 1),
          noWidget(1000000),
          notOpen(0, 1),
          notOpen(-1, 1),
          notOpen(WindowCount + 1, 1),
          notOpen(MaxWindows + 1, 1),
          notOpen(1000000, 1000000)};
}

void ExpectNumbersNeverGivenOutRefused(int window, const std::string& operation,
                                       const std::function<void(int w, int i)>& call) {
  // Taken before the first call and compared once after the last, so a change is reported for the
  // operation, not for the pair that caused it.
  LayerSnapshot before;
  for (const NeverGivenOut& bad : NumbersNeverGivenOut(window))
    EXPECT_EQ(StderrLinesOf([&] { call(bad.window, bad.widget); }),
              std::vector<std::string>{RefusalLine(operation, bad.reason)})
        << bad.window << "/" << bad.widget;
  EXPECT_TRUE(before.Unchanged()) << operation;
}

void ExpectOtherKindRefused(int window, int widget, const std::string& operation,
                            const std::string& isA, const std::string& wanted,
                            const std::function<void(int w, int i)>& call) {
  LayerSnapshot before;
  // For widget 4 of window 2 this may read "widget 4 of window 2 is a MENU, not a GRIDLIST". The
  // line must match exactly and be the only one: silence fails, as does a second line.
  std::string reason = "widget " + std::to_string(widget) + " of window " + std::to_string(window) +
                       " is " + isA + ", not " + wanted;
  EXPECT_EQ(StderrLinesOf([&] { call(window, widget); }),
            std::vector<std::string>{RefusalLine(operation, reason)});
  EXPECT_TRUE(before.Unchanged()) << operation;
}
