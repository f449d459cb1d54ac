// Windows, the main loop and the event dispatch, on real GTK.
#include <gtest/gtest.h>

#include <glib/gstdio.h>

#include "gui/core/internal.h"
#include "tests/support/gui_harness.h"

namespace {

// Windows are never destroyed, so the tests share two of them.
class Core : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Both windows are opened together, so testing the first is enough; their order here decides
    // their numbers.
    if (first) return;
    first = OpenWindow(-1, -1, 300, 200, "Erstes Fenster");
    second = OpenWindow(-1, -1, 300, 200, "Zweites Fenster");
  }
  static int first, second;
};
int Core::first, Core::second;

// The numbers 1 and 2 and the widget count of 0 hold only while no window was opened and no widget
// added before, so this test has to run ahead of those that add buttons to the first window.
TEST_F(Core, WindowsAreNumberedFromOneAndTitledInUtf8) {
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
  // The literal is split because e is a hexadecimal digit and would otherwise be read as part of
  // the escape before it. FC turns into C3 BC and DF into C3 9F.
  SetWindowTitle(first, "Gr\xFC\xDF" "e");
  EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(WindowHandle[first])), "Gr\xC3\xBC\xC3\x9F" "e");
  EXPECT_EQ(WidgetCount[first], 0);
}

TEST_F(Core, CloseRequestIsReportedAndLeavesTheWindowOpen) {
  ShowWindow(first);
  ASSERT_TRUE(RunUntil([&] { return GTK_WIDGET_MAPPED(WindowHandle[first]); }));
  // Showing the window can record events of its own, such as a change of focus; they are dropped
  // before the close request is sent.
  RecordedEvents.clear();
  SendDeleteEvent(WindowHandle[first]);
  auto closes = EventsNamed("CLOSEBUTT");
  ASSERT_EQ(closes.size(), 1u);
  EXPECT_EQ(closes[0].window, first);
  EXPECT_EQ(closes[0].widget, 0);
  EXPECT_EQ(closes[0].active, 1);
  // GTK destroys a window after a delete event unless a handler claims the event. That the window
  // is still there and visible shows the request was reported and then stopped.
  EXPECT_TRUE(GTK_IS_WINDOW(WindowHandle[first]));
  EXPECT_TRUE(GTK_WIDGET_VISIBLE(WindowHandle[first]));
  HideWindow(first);
  EXPECT_FALSE(GTK_WIDGET_VISIBLE(WindowHandle[first]));
}

TEST_F(Core, ButtonClickNamesWindowAndWidgetAndClearsAfterwards) {
  int button = AddRawButton(second);
  // The signal runs its handlers before the call returns, so no main loop is needed to see the
  // event.
  gtk_button_clicked(GTK_BUTTON(WidgetHandle[second][button]));
  ASSERT_EQ(RecordedEvents.size(), 1u);
  const RecordedEvent& e = RecordedEvents[0];
  EXPECT_EQ(e.name, "CLICK");
  EXPECT_EQ(e.window, second);
  EXPECT_EQ(e.widget, button);
  EXPECT_EQ(e.menuItem, 0);
  EXPECT_EQ(e.value, "");
  // The record holds a copy made during the event, while the global variables are empty again once
  // the dispatch is over.
  EXPECT_EQ(EventName, "");
  EXPECT_EQ(EventWindow, 0);
  EXPECT_EQ(EventWidget, 0);
  EXPECT_EQ(EventActive, 0);
}

TEST_F(Core, UnregisteredObjectStillReachesTheEventProcedure) {
  GtkWidget* stray = gtk_button_new();
  // The button has no parent, so the test takes over the floating reference and gives it up at the
  // end, after destroying the widget.
  g_object_ref_sink(stray);
  ConnectSignal(stray, "clicked", G_CALLBACK(OnClick));
  gtk_button_clicked(GTK_BUTTON(stray));
  ASSERT_EQ(RecordedEvents.size(), 1u);
  EXPECT_EQ(RecordedEvents[0].name, "CLICK");
  // Zero for window and widget means the object is in no table; the event procedure is called all
  // the same.
  EXPECT_EQ(RecordedEvents[0].window, 0);
  EXPECT_EQ(RecordedEvents[0].widget, 0);
  gtk_widget_destroy(stray);
  g_object_unref(stray);
}

// A dialog opened by an event procedure runs a nested loop; the events it
// dispatches must leave the outer event's variables cleared, never let them
// pass for the outer event.
TEST_F(Core, NestedDispatchClearsTheOuterEvent) {
  int outer = AddRawButton(first);
  int inner = AddRawButton(first);
  RecordedEvent afterNested;
  OnEventHook = [&] {
    // The click on the inner button runs this hook again, now with the inner number. Without the
    // check it would click that button over and over and never return.
    if (EventWidget != outer) return;
    gtk_button_clicked(GTK_BUTTON(WidgetHandle[first][inner]));
    // Copied at once after the nested click, while the outer event is still being handled; this is
    // the state an event procedure finds when its dialog closes.
    afterNested = {EventName, EventWindow, EventWidget, EventMenuItem, EventValue, EventActive};
  };
  gtk_button_clicked(GTK_BUTTON(WidgetHandle[first][outer]));
  // The outer click is recorded before the hook runs, so it comes first and the inner one second.
  ASSERT_EQ(RecordedEvents.size(), 2u);
  EXPECT_EQ(RecordedEvents[1].widget, inner);
  EXPECT_EQ(afterNested.name, "");
  EXPECT_EQ(afterNested.window, 0);
  EXPECT_EQ(afterNested.widget, 0);
  EXPECT_EQ(afterNested.active, 0);
}

// Tie-breaks of the scan, with the tables arranged so that one pointer sits
// in several places.
TEST_F(Core, DispatchScanTieBreaks) {
  // The test holds its own references to both objects, as they are put into the tables by hand and
  // must outlive all cases.
  GtkWidget* shared = gtk_label_new("");
  g_object_ref_sink(shared);
  GtkWidget* item = gtk_menu_item_new();
  g_object_ref_sink(item);

  // The cases run in order and build on each other: what one puts into the tables is still there
  // for the next unless that one removes it.
  struct Case {
    const char* what;
    std::function<void()> arrange;
    gpointer first, second;
    int window, widget, menuItem;
  };
  // Numbers are claimed in ascending order, so a is below b and is the one expected when both hold
  // the same pointer.
  int a = ClaimWidgetId(first, "test"), b = ClaimWidgetId(first, "test");
  int c = ClaimWidgetId(second, "test");
  int k = ClaimMenuItem(second, "test"), o = ClaimOptionItem(second, "test");
  // The 77 is a marker with no widget behind it. Seeing it in the event proves that the number
  // came from the option item's owner and not from entry c, which still matches the first value.
  Case cases[] = {
      {"lowest index wins within a window",
       [&] { WidgetHandle[first][a] = shared; WidgetHandle[first][b] = shared; }, shared, nullptr,
       first, a, 0},
      {"a later window overwrites an earlier one",
       [&] { WidgetHandle[second][c] = shared; }, shared, nullptr, second, c, 0},
      {"option item overwrites the widget of its window",
       [&] { OptionItemHandle[second][o] = item; OptionItemOwner[second][o] = 77; }, shared, item,
       second, 77, 0},
      {"menu item is found by the second value",
       [&] { OptionItemHandle[second][o] = nullptr; MenuItemHandle[second][k] = item; }, nullptr,
       item, second, 0, k},
      {"a window handle sets only the window", [] {}, WindowHandle[first], nullptr, first, 0, 0},
  };
  for (const Case& t : cases) {
    t.arrange();
    RecordedEvents.clear();
    // The name is cleared after each dispatch, so it has to be set anew for every case.
    EventName = "KEY";
    DispatchEvent(t.first, t.second);
    ASSERT_EQ(RecordedEvents.size(), 1u) << t.what;
    EXPECT_EQ(RecordedEvents[0].window, t.window) << t.what;
    EXPECT_EQ(RecordedEvents[0].widget, t.widget) << t.what;
    EXPECT_EQ(RecordedEvents[0].menuItem, t.menuItem) << t.what;
  }
  // Leave no stray handles behind for later tests.
  WidgetHandle[first][a] = WidgetHandle[first][b] = WidgetHandle[second][c] = gtk_label_new("");
  // The fourth case already emptied the option entry, so this was the last table entry with the
  // item, and both references can now be given up.
  MenuItemHandle[second][k] = nullptr;
  g_object_unref(item);
  g_object_unref(shared);
}

TEST_F(Core, ShowWindowShowsRegisteredWidgetsThenTheWindow) {
  int button = AddRawButton(second);
  EXPECT_FALSE(GTK_WIDGET_VISIBLE(WidgetHandle[second][button]));
  ShowWindow(second);
  EXPECT_TRUE(GTK_WIDGET_VISIBLE(WidgetHandle[second][button]));
  EXPECT_TRUE(GTK_WIDGET_VISIBLE(WindowHandle[second]));
  // Hiding the window leaves the button's own visible flag set, and showing it a second time must
  // work as well.
  HideWindow(second);
  ShowWindow(second);
  EXPECT_TRUE(GTK_WIDGET_VISIBLE(WidgetHandle[second][button]));
  HideWindow(second);
}

TEST_F(Core, FocusChangesAreReportedForTheWindow) {
  ShowWindow(first);
  gtk_window_present(GTK_WINDOW(WindowHandle[first]));
  // Focus is granted by the X server and the window manager at a time of their own, so the test
  // waits for the event instead of expecting it at once.
  ASSERT_TRUE(RunUntil([] { return !EventsNamed("GOTFOCUS").empty(); }));
  EXPECT_EQ(EventsNamed("GOTFOCUS")[0].window, first);
  ShowWindow(second);
  gtk_window_present(GTK_WINDOW(WindowHandle[second]));
  ASSERT_TRUE(RunUntil([] { return !EventsNamed("LOSTFOCUS").empty(); }));
  EXPECT_EQ(EventsNamed("LOSTFOCUS")[0].window, first);
  // Both windows are hidden and the queue is emptied so that a late focus event doesn't turn up in
  // the next test.
  HideWindow(first);
  HideWindow(second);
  DrainEvents();
}

TEST_F(Core, RefusesWindowAndWidgetNumbersOutsideTheTables) {
  // 3 is the number after the two shared windows. It is free only because the tests that open
  // further windows come later.
  for (int bad : {-1, 0, 3, 51, 1000}) {
    EXPECT_EQ(ShowWindow(bad), 0);
    EXPECT_EQ(HideWindow(bad), 0);
    EXPECT_EQ(SetWindowTitle(bad, "x"), 0);
    EXPECT_EQ(SetWindowIcon(bad, "", NoPicture), 0);
    EXPECT_EQ(FocusWidget(first, bad), 0);
  }
}

// ---- Icons ----------------------------------------------------------------

std::vector<std::string> SmallXpm() {
  // Two wide and three high, so a mix-up of width and height would show.
  return {"2 3 2 1", ". c #FF0000", "x c #0000FF", "..", "x.", ".x"};
}

TEST_F(Core, IconFromXpmLines) {
  SetWindowIcon(second, "", SmallXpm());
  GdkPixbuf* icon = gtk_window_get_icon(GTK_WINDOW(WindowHandle[second]));
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(gdk_pixbuf_get_width(icon), 2);
  EXPECT_EQ(gdk_pixbuf_get_height(icon), 3);
}

TEST_F(Core, IconFromFileIgnoresTheLinesAndABadFileSetsNothing) {
  // A new window, since one that already had an icon couldn't show that the bad file set nothing.
  int w = OpenWindow(-1, -1, 10, 10, "");
  gchar* path = g_build_filename(g_get_tmp_dir(), "fenster-icon-test.png", nullptr);
  GdkPixbuf* picture = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, 5, 7);
  gdk_pixbuf_fill(picture, 0x336699ff);
  ASSERT_TRUE(gdk_pixbuf_save(picture, path, "png", nullptr, nullptr));
  g_object_unref(picture);

  // The lines are a valid picture, yet they aren't used in place of a file that can't be read.
  // With a good file the width of 5, not 2, shows which source was taken.
  SetWindowIcon(w, "/nonexistent/icon.png", SmallXpm());
  EXPECT_EQ(gtk_window_get_icon(GTK_WINDOW(WindowHandle[w])), nullptr);
  SetWindowIcon(w, path, SmallXpm());
  GdkPixbuf* icon = gtk_window_get_icon(GTK_WINDOW(WindowHandle[w]));
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(gdk_pixbuf_get_width(icon), 5);
  g_remove(path);
  g_free(path);
}

TEST_F(Core, MalformedXpmListsGiveNoPicture) {
  // The header says how many lines must follow: "2 3 2 1" calls for 1 + 2 + 3 = 6 in all. GDK's
  // own XPM reader gets no line count, so a list that is too short has to be refused before its
  // data is read.
  const std::vector<std::vector<std::string>> lists = {
      {},
      {""},
      {"garbage"},
      {"2 3 2 1", ". c #FF0000", "x c #0000FF", "..", "x."},  // a row short
      {"2 3 2 1", ". c #FF0000"},                              // colours short
      {"2 3 2 1", ". c #FF0000", "x c #0000FF", "..", "x", ".x"},  // row too narrow
      {"2 3 2 2", ". c #FF0000", "x c #0000FF", "..", "x.", ".x"}, // colour key too short
      {"0 3 2 1", ". c #FF0000", "x c #0000FF"},
      {"2 3 -2 1", "..", "x.", ".x"},
      {"2 3 2 40", ". c #FF0000", "x c #0000FF", "..", "x.", ".x"},
  };
  for (const auto& lines : lists) EXPECT_EQ(PixbufFromXpm(lines), nullptr) << lines.size();
  int w = OpenWindow(-1, -1, 10, 10, "");
  // The list that lacks one row; the window must stay without an icon.
  SetWindowIcon(w, "", lists[3]);
  EXPECT_EQ(gtk_window_get_icon(GTK_WINDOW(WindowHandle[w])), nullptr);
}

// ---- Main loop ---------------------------------------------------------------

TEST_F(Core, MainLoopTicksEveryHundredMilliseconds) {
  TickCount = 0;
  // Set up before the loop starts, as RunMainLoop returns only after the quit. With ticks at 100
  // to 500 ms, five fit into 550 ms, and the lower bound of 4 allows for one that is late.
  RunLater(550, [] { gtk_main_quit(); });
  gint64 start = g_get_monotonic_time();
  EXPECT_EQ(RunMainLoop(), 0);
  double seconds = (g_get_monotonic_time() - start) / 1e6;
  EXPECT_GE(TickCount, 4);
  // The upper bound follows the time really taken, so a slow machine doesn't fail the test: 0.55 s
  // allows 5 + 1 = 6 ticks.
  EXPECT_LE(TickCount, int(seconds * 10) + 1);
}

}  // namespace
