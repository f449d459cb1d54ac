// The event dispatch on real GTK: what the event variables hold while the
// event procedure runs, and that they are cleared around it, nested
// dispatches included.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "gui/core/internal.h"
#include "tests/support/gui_harness.h"
#include "tests/support/test_program.h"

namespace {

class Dispatch : public testing::Test {
 protected:
  const int first = SharedWindow("Erstes Fenster", 300, 200);
  const int second = SharedWindow("Zweites Fenster", 300, 200);
};

TEST_F(Dispatch, CloseRequestIsReportedAndLeavesTheWindowOpen) {
  ShowWindow(first);
  ASSERT_TRUE(RunUntil([&] { return gtk_widget_get_mapped(WindowHandle[first]); }));
  RecordedEvents.clear();
  SendDeleteEvent(WindowHandle[first]);
  auto closes = EventsNamed("CLOSEBUTT");
  ASSERT_EQ(closes.size(), 1u);
  EXPECT_EQ(closes[0].window, first);
  EXPECT_EQ(closes[0].widget, 0);
  EXPECT_EQ(closes[0].active, 1);
  EXPECT_TRUE(GTK_IS_WINDOW(WindowHandle[first]));
  EXPECT_TRUE(gtk_widget_get_visible(WindowHandle[first]));
  HideWindow(first);
  EXPECT_FALSE(gtk_widget_get_visible(WindowHandle[first]));
  DrainEvents();
}

// A window's focus is the display server's keyboard focus coming to it and
// going: on X it is given and taken through the X server, as a window
// manager does; a Wayland compositor gives it to the window it maps, and
// takes it to the next one.  A window with no widget has no focus widget
// to tell too.
TEST_F(Dispatch, TheDisplayServersFocusIsTheWindowsFocus) {
  if (OnWayland()) {
    const int w = OpenWindow(-1, -1, 200, 100, "Fokus");
    const int next = OpenWindow(-1, -1, 200, 100, "Danach");
    auto ofW = [w](const char* name) {
      std::vector<RecordedEvent> seen;
      for (const RecordedEvent& e : EventsNamed(name))
        if (e.window == w) seen.push_back(e);
      return seen;
    };
    RecordedEvents.clear();
    ASSERT_TRUE(ShowOnScreen(w));
    EXPECT_EQ(ofW(GotFocusEvent).size(), 1u);
    RecordedEvents.clear();
    ASSERT_TRUE(ShowOnScreen(next));
    RunUntil([&] { return !ofW(LostFocusEvent).empty(); });
    EXPECT_EQ(ofW(LostFocusEvent).size(), 1u);
    EXPECT_TRUE(ofW(GotFocusEvent).empty());
    HideAndSettle(next);
    HideAndSettle(w);
    return;
  }
  const int w = OpenWindow(-1, -1, 200, 100, "Fokus");
  ASSERT_TRUE(ShowOnScreen(w));
  for (bool in : {true, false}) {
    RecordedEvents.clear();
    ASSERT_TRUE(GiveKeyboardFocus(WindowHandle[w], in));
    std::vector<RecordedEvent> seen = EventsNamed(in ? GotFocusEvent : LostFocusEvent);
    ASSERT_EQ(seen.size(), RecordedEvents.size()) << in;
    ASSERT_EQ(seen.size(), 1u) << in;
    EXPECT_EQ(seen[0].window, w);
    EXPECT_EQ(seen[0].widget, 0);
    EXPECT_EQ(seen[0].active, 1);
  }
  HideAndSettle(w);
}

TEST_F(Dispatch, ButtonClickNamesWindowAndWidgetAndClearsAfterwards) {
  int button = AddRawButton(second);
  compat::PressButton(WidgetHandle[second][button]);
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

// A dialog opened by an event procedure runs a nested loop; the events it
// dispatches must leave the outer event's variables cleared, never let them
// pass for the outer event.
TEST_F(Dispatch, NestedDispatchClearsTheOuterEvent) {
  int outer = AddRawButton(first);
  int inner = AddRawButton(first);
  RecordedEvent afterNested;
  OnEventHook = [&] {
    if (EventWidget != outer) return;
    compat::PressButton(WidgetHandle[first][inner]);
    afterNested = CurrentEvent();
  };
  compat::PressButton(WidgetHandle[first][outer]);
  ASSERT_EQ(RecordedEvents.size(), 2u);
  EXPECT_EQ(RecordedEvents[1].widget, inner);
  EXPECT_EQ(afterNested.name, "");
  EXPECT_EQ(afterNested.window, 0);
  EXPECT_EQ(afterNested.widget, 0);
  EXPECT_EQ(afterNested.active, 0);
}

// What the event procedure sees for every source a program can make, as
// the table at the top of gui/core/dispatch.cpp gives it.  Each signal is
// emitted through GTK on a hidden window, so no focus change of the display
// adds events of its own.
TEST_F(Dispatch, EverySourceIsNamedAsTheTableSays) {
  const int w = OpenWindow(-1, -1, 400, 300, "Quellen");
  GtkWidget* top = WindowHandle[w];
  int field = AddTextField(w, 0, 0, 100, 25, 10, "Feld");
  int button = AddButton(w, 0, 30, 100, 25, "Knopf", "", NoPicture);
  int box = AddCheckBox(w, 0, 60, 100, 25, "0", "Haken");
  int grid = AddGridList(w, 0, 90, 200, 80, "", {"Name", ""});
  for (const char* name : {"eins", "zwei", "drei"}) AddGridRow(w, grid, {name});
  int combo = AddComboBox(w, 0, 180, 100, 25, {"a", "b"});
  testing::internal::CaptureStdout();  // the menu listing and the tree's traces
  AddMenuBar(w, 200, 0, 200, 25, {"Datei", " Neu", " Ende", "Hilfe", " Info"});
  int tree = AddTreeDemo(w, 200, 30);
  testing::internal::GetCapturedStdout();
  int red = AddOptionMenu(w, 200, 240, 100, 25, {"rot", "gr\xFCn"});
  int one = AddOptionMenu(w, 300, 240, 100, 25, {"eins", "zwei"});
  ASSERT_GT(one, red);
  GtkWidget* stray = gtk_button_new();
  g_object_ref_sink(stray);
  g_signal_connect(stray, "clicked", G_CALLBACK(OnClick), nullptr);  // as a program might

  auto focus = [](GtkWidget* widget, bool in) { return [=] { EmitFocusChange(widget, in); }; };
  GtkWidget* entry = WidgetHandle[w][field];
  const struct {
    const char* source;
    std::function<void()> act;
    const char* name;
    int window, widget, menuItem;
    const char* value;
  } rows[] = {
      {"close request", [&] { EmitCloseRequest(top); }, CloseEvent, w, 0, 0, ""},
      {"window focus in", focus(top, true), GotFocusEvent, w, 0, 0, ""},
      {"window focus out", focus(top, false), LostFocusEvent, w, 0, 0, ""},
      {"window mnemonics", [&] { g_signal_emit_by_name(top, "keys-changed"); }, KeyEvent, w, 0, 0,
       ""},
      {"Enter in a field", [&] { PressEnterIn(entry); }, KeyEnterEvent, w, field, 0, ""},
      {"field focus in", focus(entry, true), GotFocusEvent, w, field, 0, ""},
      {"field focus out", focus(entry, false), LostFocusEvent, w, field, 0, ""},
      {"button", [&] { compat::PressButton(WidgetHandle[w][button]); }, ClickEvent, w, button, 0,
       ""},
      {"check box", [&] { compat::PressButton(WidgetHandle[w][box]); }, ClickEvent, w, box, 0, ""},
      {"grid row", [&] { SelectGridRow(WidgetHandle[w][grid], 2); }, ClickEvent, w, grid, 0, "2"},
      {"Enter in a combo box",
       [&] { PressEnterIn(GTK_WIDGET(ComboEntryOf(WidgetHandle[w][combo]))); }, ClickEvent, w,
       combo, 0, "0"},
      {"menu item", [&] { ActivateMenuEntry(w, 5); }, ClickEvent, w, 0, 5, ""},
      {"option item", [&] { ActivateOptionItem(w, 4); }, ClickEvent, w, one, 0, ""},
      {"tree sub-item", [&] { SelectInTreeDemo(WidgetHandle[w][tree], 1, 2); }, ClickEvent, 0, 0, 0,
       ""},
      {"program's own object", [&] { compat::PressButton(stray); }, ClickEvent, 0, 0, 0, ""},
  };
  for (const auto& row : rows) {
    // GTK 4 tells a window's activation alone: TheDisplayServersFocusIs...
    if (!WindowFocusIsEmitted && std::string(row.source).rfind("window focus", 0) == 0) continue;
    RecordedEvents.clear();
    row.act();
    ASSERT_FALSE(RecordedEvents.empty()) << row.source;
    // The tree's item and subtree both report a selection.
    for (const RecordedEvent& e : RecordedEvents) {
      EXPECT_EQ(e.name, row.name) << row.source;
      EXPECT_EQ(e.window, row.window) << row.source;
      EXPECT_EQ(e.widget, row.widget) << row.source;
      EXPECT_EQ(e.menuItem, row.menuItem) << row.source;
      EXPECT_EQ(e.value, row.value) << row.source;
      EXPECT_EQ(e.active, 1) << row.source;
    }
    EXPECT_EQ(CurrentEvent().name, "") << row.source;
    EXPECT_EQ(CurrentEvent().window, 0) << row.source;
  }
  g_object_unref(stray);
}

// The last column of a window's widgets and of its menu-bar entries, and
// the last window: each names itself, not a neighbour's row.
TEST_F(Dispatch, TheLastWidgetAndTheLastEntryOfAWindowNameThemselves) {
  const int w = OpenWindow(-1, -1, 300, 200, "Randspalten");
  testing::internal::CaptureStdout();
  std::vector<std::string> entries = {"Datei"};
  while (entries.size() < size_t(MaxMenuItems)) entries.push_back(" Eintrag");
  AddMenuBar(w, 0, 0, 100, 25, entries);
  testing::internal::GetCapturedStdout();
  while (WidgetCount[w] < MaxWidgets - 1) ASSERT_GT(AddLabel(w, 0, 0, 10, 10, ""), 0);
  int last = AddButton(w, 0, 0, 50, 20, "Letzter", "", NoPicture);
  ASSERT_EQ(last, MaxWidgets);
  ASSERT_EQ(MenuItemCount[w], MaxMenuItems);

  compat::PressButton(WidgetHandle[w][last]);
  ActivateMenuEntry(w, MaxMenuItems);
  ASSERT_EQ(RecordedEvents.size(), 2u);
  EXPECT_EQ(RecordedEvents[0].window, w);
  EXPECT_EQ(RecordedEvents[0].widget, MaxWidgets);
  EXPECT_EQ(RecordedEvents[0].menuItem, 0);
  EXPECT_EQ(RecordedEvents[1].window, w);
  EXPECT_EQ(RecordedEvents[1].widget, 0);
  EXPECT_EQ(RecordedEvents[1].menuItem, MaxMenuItems);
}

// A pointer the layer did not connect is looked up among the registry's
// handles: first among windows and widgets, second among menu-bar entries
// and option-menu items (an item names its option menu), as a program that
// connects its own handler to a handle of the tables passes them.  What
// matches nothing (null, an address inside a table, any number) names
// nothing and is never read.  The second value is also the signal's: a grid
// list's row.
TEST_F(Dispatch, AProgramsOwnPointersAreFoundInTheRegistry) {
  const int w = OpenWindow(-1, -1, 300, 200, "Eigene Zeiger");
  int grid = AddGridList(w, 0, 0, 100, 50, "", {"Name", ""});
  int button = AddRawButton(w);
  testing::internal::CaptureStdout();  // the menu listing
  AddMenuBar(w, 0, 60, 100, 25, {"Datei", " Neu", " Ende"});
  testing::internal::GetCapturedStdout();
  int options = AddOptionMenu(w, 0, 90, 100, 25, {"rot", "blau"});
  const int item = OptionItemCount[w];  // "blau"
  const EventSource* gridSource = WidgetSource(w, grid);
  ASSERT_NE(gridSource, nullptr);
  const struct {
    const char* what;
    gpointer first, second;
    int window, widget, menuItem;
    const char* value;
  } rows[] = {
      {"the layer's record", const_cast<EventSource*>(gridSource), GINT_TO_POINTER(7), w, grid, 0,
       "7"},
      {"a window handle", WindowHandle[w], nullptr, w, 0, 0, ""},
      {"a widget handle", WidgetHandle[w][button], nullptr, w, button, 0, ""},
      {"a grid list and its row", WidgetHandle[w][grid], GINT_TO_POINTER(2), w, grid, 0, "2"},
      {"a menu-bar entry", nullptr, MenuItemHandle[w][3], w, 0, 3, ""},
      {"an option item", nullptr, OptionItemHandle[w][item], w, options, 0, ""},
      {"a widget and an option item", WidgetHandle[w][button], OptionItemHandle[w][item], w,
       options, 0, ""},
      {"null", nullptr, nullptr, 0, 0, 0, ""},
      {"a widget as second", nullptr, WidgetHandle[w][button], 0, 0, 0, ""},
      {"an address in a table", &WidgetHandle[w][button], nullptr, 0, 0, 0, ""},
      {"beside a record", reinterpret_cast<char*>(const_cast<EventSource*>(gridSource)) + 1,
       nullptr, 0, 0, 0, ""},
      {"a small number", GINT_TO_POINTER(1), GINT_TO_POINTER(1), 0, 0, 0, ""},
      {"all bits", reinterpret_cast<gpointer>(~uintptr_t(0)), nullptr, 0, 0, 0, ""},
  };
  for (const auto& row : rows) {
    RecordedEvents.clear();
    OnClick(row.first, row.second);
    ASSERT_EQ(RecordedEvents.size(), 1u) << row.what;
    EXPECT_EQ(RecordedEvents[0].name, "CLICK") << row.what;
    EXPECT_EQ(RecordedEvents[0].window, row.window) << row.what;
    EXPECT_EQ(RecordedEvents[0].widget, row.widget) << row.what;
    EXPECT_EQ(RecordedEvents[0].menuItem, row.menuItem) << row.what;
    EXPECT_EQ(RecordedEvents[0].value, row.value) << row.what;
  }

  // A handler of the program's own on a registered button, beside the
  // layer's: GTK hands it the button, which names it as well.
  gulong own = g_signal_connect(WidgetHandle[w][button], "clicked", G_CALLBACK(OnClick), nullptr);
  RecordedEvents.clear();
  compat::PressButton(WidgetHandle[w][button]);
  g_signal_handler_disconnect(WidgetHandle[w][button], own);
  ASSERT_EQ(RecordedEvents.size(), 2u);
  for (const RecordedEvent& e : RecordedEvents) {
    EXPECT_EQ(e.window, w);
    EXPECT_EQ(e.widget, button);
  }
}

// The registry's last rows: window 50, and in it widget 200 and menu-bar
// entry 200, each found by its handle.
TEST(DispatchFresh, TheLastWindowWidgetAndEntryAreFoundByTheirHandles) {
  InFreshRun([] {
    for (int n = 1; n < MaxWindows; ++n) ASSERT_EQ(OpenWindow(-1, -1, 10, 10, ""), n);
    const int w = OpenWindow(-1, -1, 300, 200, "Letztes");
    ASSERT_EQ(w, MaxWindows);
    testing::internal::CaptureStdout();
    std::vector<std::string> entries = {"Datei"};
    while (entries.size() < size_t(MaxMenuItems)) entries.push_back(" Eintrag");
    AddMenuBar(w, 0, 0, 100, 25, entries);
    testing::internal::GetCapturedStdout();
    while (WidgetCount[w] < MaxWidgets) ASSERT_GT(AddLabel(w, 0, 0, 10, 10, ""), 0);
    const struct {
      gpointer first, second;
      int widget, menuItem;
    } rows[] = {
        {WindowHandle[w], nullptr, 0, 0},
        {WidgetHandle[w][MaxWidgets], nullptr, MaxWidgets, 0},
        {nullptr, MenuItemHandle[w][MaxMenuItems], 0, MaxMenuItems},
    };
    for (const auto& row : rows) {
      RecordedEvents.clear();
      DispatchEvent(row.first, row.second);
      ASSERT_EQ(RecordedEvents.size(), 1u);
      EXPECT_EQ(RecordedEvents[0].window, MaxWindows);
      EXPECT_EQ(RecordedEvents[0].widget, row.widget);
      EXPECT_EQ(RecordedEvents[0].menuItem, row.menuItem);
    }
  });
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
