// The event dispatch on real GTK: what the event variables hold while the
// event procedure runs, and that they are cleared around it, nested
// dispatches included.
#include <gtest/gtest.h>

#include "gui/core/internal.h"
#include "tests/support/gui_harness.h"

namespace {

class Dispatch : public testing::Test {
 protected:
  const int first = SharedWindow("Erstes Fenster", 300, 200);
  const int second = SharedWindow("Zweites Fenster", 300, 200);
};

TEST_F(Dispatch, CloseRequestIsReportedAndLeavesTheWindowOpen) {
  ShowWindow(first);
  ASSERT_TRUE(RunUntil([&] { return GTK_WIDGET_MAPPED(WindowHandle[first]); }));
  RecordedEvents.clear();
  SendDeleteEvent(WindowHandle[first]);
  auto closes = EventsNamed("CLOSEBUTT");
  ASSERT_EQ(closes.size(), 1u);
  EXPECT_EQ(closes[0].window, first);
  EXPECT_EQ(closes[0].widget, 0);
  EXPECT_EQ(closes[0].active, 1);
  EXPECT_TRUE(GTK_IS_WINDOW(WindowHandle[first]));
  EXPECT_TRUE(GTK_WIDGET_VISIBLE(WindowHandle[first]));
  HideWindow(first);
  EXPECT_FALSE(GTK_WIDGET_VISIBLE(WindowHandle[first]));
  DrainEvents();
}

TEST_F(Dispatch, ButtonClickNamesWindowAndWidgetAndClearsAfterwards) {
  int button = AddRawButton(second);
  gtk_button_clicked(GTK_BUTTON(WidgetHandle[second][button]));
  ASSERT_EQ(RecordedEvents.size(), 1u);
  const RecordedEvent& e = RecordedEvents[0];
  EXPECT_EQ(e.name, "CLICK");
  EXPECT_EQ(e.window, second);
  EXPECT_EQ(e.widget, button);
  EXPECT_EQ(e.menuItem, 0);
  EXPECT_EQ(e.value, "");
  EXPECT_EQ(EventName, "");
  EXPECT_EQ(EventWindow, 0);
  EXPECT_EQ(EventWidget, 0);
  EXPECT_FALSE(EventActive);
}

TEST_F(Dispatch, UnregisteredObjectStillReachesTheEventProcedure) {
  GtkWidget* stray = gtk_button_new();
  g_object_ref_sink(stray);
  ConnectSignal(stray, "clicked", G_CALLBACK(OnClick));
  gtk_button_clicked(GTK_BUTTON(stray));
  ASSERT_EQ(RecordedEvents.size(), 1u);
  EXPECT_EQ(RecordedEvents[0].name, "CLICK");
  EXPECT_EQ(RecordedEvents[0].window, 0);
  EXPECT_EQ(RecordedEvents[0].widget, 0);
  gtk_widget_destroy(stray);
  g_object_unref(stray);
}

// A dialog opened by an event procedure runs a nested loop; the events it
// dispatches must leave the outer event's variables cleared, never let them
// pass for the outer event.
TEST_F(Dispatch, NestedDispatchClearsTheOuterEvent) {
  int outer = AddRawButton(first);
  int inner = AddRawButton(first);
  RecordedEvent afterNested;
  OnEventHook = [&] {
    if (EventWidget != outer) return;
    gtk_button_clicked(GTK_BUTTON(WidgetHandle[first][inner]));
    afterNested = CurrentEvent();
  };
  gtk_button_clicked(GTK_BUTTON(WidgetHandle[first][outer]));
  ASSERT_EQ(RecordedEvents.size(), 2u);
  EXPECT_EQ(RecordedEvents[1].widget, inner);
  EXPECT_EQ(afterNested.name, "");
  EXPECT_EQ(afterNested.window, 0);
  EXPECT_EQ(afterNested.widget, 0);
  EXPECT_EQ(afterNested.active, 0);
}

// Tie-breaks of the scan, with the tables arranged so that one pointer sits
// in several places.
TEST_F(Dispatch, DispatchScanTieBreaks) {
  GtkWidget* shared = gtk_label_new("");
  g_object_ref_sink(shared);
  GtkWidget* item = gtk_menu_item_new();
  g_object_ref_sink(item);

  struct Case {
    const char* what;
    std::function<void()> arrange;
    gpointer first, second;
    int window, widget, menuItem;
  };
  int a = ClaimWidgetId(first, "test"), b = ClaimWidgetId(first, "test");
  int c = ClaimWidgetId(second, "test");
  int k = ClaimMenuItem(second, "test"), o = ClaimOptionItem(second, "test");
  Case cases[] = {
      {"lowest index wins within a window",
       [&] {
         WidgetHandle[first][a] = shared;
         WidgetHandle[first][b] = shared;
       },
       shared, nullptr, first, a, 0},
      {"a later window overwrites an earlier one", [&] { WidgetHandle[second][c] = shared; },
       shared, nullptr, second, c, 0},
      {"option item overwrites the widget of its window",
       [&] {
         OptionItemHandle[second][o] = item;
         OptionItemOwner[second][o] = 77;
       },
       shared, item, second, 77, 0},
      {"menu item is found by the second value",
       [&] {
         OptionItemHandle[second][o] = nullptr;
         MenuItemHandle[second][k] = item;
       },
       nullptr, item, second, 0, k},
      {"a window handle sets only the window", [] {}, WindowHandle[first], nullptr, first, 0, 0},
  };
  for (const Case& t : cases) {
    t.arrange();
    RecordedEvents.clear();
    EventName = "KEY";
    DispatchEvent(t.first, t.second);
    ASSERT_EQ(RecordedEvents.size(), 1u) << t.what;
    EXPECT_EQ(RecordedEvents[0].window, t.window) << t.what;
    EXPECT_EQ(RecordedEvents[0].widget, t.widget) << t.what;
    EXPECT_EQ(RecordedEvents[0].menuItem, t.menuItem) << t.what;
  }
  // Leave no stray handles behind for later tests.
  WidgetHandle[first][a] = WidgetHandle[first][b] = WidgetHandle[second][c] = gtk_label_new("");
  MenuItemHandle[second][k] = nullptr;
  g_object_unref(item);
  g_object_unref(shared);
}

TEST_F(Dispatch, FocusChangesAreReportedForTheWindow) {
  ShowWindow(first);
  gtk_window_present(GTK_WINDOW(WindowHandle[first]));
  ASSERT_TRUE(RunUntil([] { return !EventsNamed("GOTFOCUS").empty(); }));
  EXPECT_EQ(EventsNamed("GOTFOCUS")[0].window, first);
  ShowWindow(second);
  gtk_window_present(GTK_WINDOW(WindowHandle[second]));
  ASSERT_TRUE(RunUntil([] { return !EventsNamed("LOSTFOCUS").empty(); }));
  EXPECT_EQ(EventsNamed("LOSTFOCUS")[0].window, first);
  HideWindow(first);
  HideAndSettle(second);
}

}  // namespace
