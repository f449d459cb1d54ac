// A single widget's state on real GTK: disabled widgets take no input from
// the user but go on for the program, hidden ones stay hidden through
// ShowWindow until ShowWidget, and both act on the whole widget.
#include <gtest/gtest.h>

#include "gui/core/internal.h"
#include "tests/support/gui_harness.h"
#include "tests/support/test_program.h"

namespace {

// What sits on the window's fixed container for the widget: a text block's
// frame, a grid list's scroller, an option menu's box.
GtkWidget* Placed(int window, int widget) {
  GtkWidget* w = WidgetHandle[window][widget];
  while (gtk_widget_get_parent(w) != WindowFixed[window]) w = gtk_widget_get_parent(w);
  return w;
}

class WidgetState : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    window = OpenWindow(-1, -1, 400, 300, "Zustand");
    button = AddButton(window, 10, 10, 120, 40, "Knopf", "", NoPicture);
    check = AddCheckBox(window, 10, 60, 120, 25, CheckBoxCleared, "Haken");
    field = AddTextField(window, 10, 90, 120, 25, 0, "Feld");
    block = AddTextBlock(window, 150, 10, 150, 80, "Block");
    grid = AddGridList(window, 150, 100, 150, 80, "", {"Name", ""});
    options = AddOptionMenu(window, 10, 200, 120, 25, {"eins", "zwei"});
    ASSERT_TRUE(ShowOnScreen(window));
    compat::RaiseWindow(WindowHandle[window]);
  }
  static void TearDownTestSuite() { HideAndSettle(window); }
  void TearDown() override {
    for (int widget : {button, check, field, block, grid, options}) {
      EnableWidget(window, widget);
      ShowWidget(window, widget);
    }
    DrainEvents();
  }
  static int window, button, check, field, block, grid, options;
};
int WidgetState::window, WidgetState::button, WidgetState::check, WidgetState::field,
    WidgetState::block, WidgetState::grid, WidgetState::options;

// A user's click is given through XTest, which only an X server has.
const char* const NoClickOnWayland =
    "a user's click is given through XTest, which needs an X server";

// The user's click reaches an enabled button only.
TEST_F(WidgetState, ADisabledWidgetTakesNoClick) {
  if (OnWayland()) GTEST_SKIP() << NoClickOnWayland;
  GtkWidget* handle = WidgetHandle[window][button];
  ClickWithPointer(handle);
  ASSERT_EQ(EventsNamed(ClickEvent).size(), 1u) << "the click reaches an enabled button";
  DisableWidget(window, button);
  EXPECT_FALSE(IsSensitive(handle));
  ClickWithPointer(handle);
  EXPECT_EQ(EventsNamed(ClickEvent).size(), 1u);
  EnableWidget(window, button);
  EXPECT_TRUE(IsSensitive(handle));
  ClickWithPointer(handle);
  EXPECT_EQ(EventsNamed(ClickEvent).size(), 2u);
}

// The program reads and writes a disabled widget as ever, and its check
// box's change is still a ClickEvent; it cannot take the focus.
TEST_F(WidgetState, ADisabledWidgetGoesOnForTheProgram) {
  for (int widget : {check, field}) DisableWidget(window, widget);
  SetWidgetValue(window, field, "neu");
  EXPECT_EQ(GetWidgetValue(window, field), "neu");
  SetWidgetValue(window, check, CheckBoxTicked);
  EXPECT_EQ(GetWidgetValue(window, check), CheckBoxTicked);
  std::vector<RecordedEvent> clicks = EventsNamed(ClickEvent);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].widget, check);
  GtkWindow* top = GTK_WINDOW(WindowHandle[window]);
  FocusWidget(window, 0);
  FocusWidget(window, field);
  EXPECT_EQ(gtk_window_get_focus(top), nullptr);
  EnableWidget(window, field);
  FocusWidget(window, field);
  EXPECT_TRUE(HasFocusIn(WindowHandle[window], WidgetHandle[window][field]));
  SetWidgetValue(window, check, CheckBoxCleared);
}

// A widget made of several GTK widgets is disabled and hidden as a whole.
TEST_F(WidgetState, TheWholeWidgetFollows) {
  for (int widget : {block, grid, options}) {
    DisableWidget(window, widget);
    EXPECT_FALSE(IsSensitive(Placed(window, widget))) << WidgetKind[window][widget];
    EXPECT_FALSE(IsSensitive(WidgetHandle[window][widget])) << WidgetKind[window][widget];
    HideWidget(window, widget);
    EXPECT_FALSE(IsShown(Placed(window, widget))) << WidgetKind[window][widget];
    ShowWidget(window, widget);
    EXPECT_TRUE(IsShown(Placed(window, widget))) << WidgetKind[window][widget];
  }
}

// Hidden, a widget takes no click and keeps its value; ShowWindow leaves it
// hidden, ShowWidget shows it again.
TEST_F(WidgetState, AHiddenWidgetStaysHiddenUntilShowWidget) {
  const bool clicks = !OnWayland();  // else: NoClickOnWayland
  GtkWidget* handle = WidgetHandle[window][button];
  SetWidgetValue(window, field, "bleibt");
  for (int widget : {button, field, block}) HideWidget(window, widget);
  if (clicks) ClickWithPointer(handle);
  EXPECT_TRUE(EventsNamed(ClickEvent).empty());
  HideWindow(window);
  ShowWindow(window);
  for (int widget : {button, field, block})
    EXPECT_FALSE(IsShown(Placed(window, widget))) << WidgetKind[window][widget];
  EXPECT_TRUE(IsShown(WidgetHandle[window][check])) << "the others are shown";
  EXPECT_EQ(GetWidgetValue(window, field), "bleibt");
  ShowWidget(window, button);
  EXPECT_TRUE(IsShown(handle));
  ASSERT_TRUE(RunUntil([&] { return gtk_widget_get_mapped(handle); }));
  if (!clicks) return;
  ClickWithPointer(handle);
  EXPECT_EQ(EventsNamed(ClickEvent).size(), 1u);
}

// A new widget waits for ShowWindow, unless ShowWidget shows it first.
TEST_F(WidgetState, ShowWidgetShowsANewWidgetAtOnce) {
  int late = AddLabel(window, 10, 240, 100, 20, "neu");
  int later = AddLabel(window, 120, 240, 100, 20, "auch neu");
  EXPECT_FALSE(IsShown(WidgetHandle[window][late]));
  ShowWidget(window, late);
  EXPECT_TRUE(IsShown(WidgetHandle[window][late]));
  EXPECT_FALSE(IsShown(WidgetHandle[window][later]));
}

TEST_F(WidgetState, NumbersNeverGivenOutAreRefused) {
  const std::pair<const char*, int (*)(int, int)> operations[] = {{"EnableWidget", EnableWidget},
                                                                  {"DisableWidget", DisableWidget},
                                                                  {"ShowWidget", ShowWidget},
                                                                  {"HideWidget", HideWidget}};
  for (auto [name, operation] : operations)
    ExpectNumbersNeverGivenOutRefused(
        window, name, [operation = operation](int w, int i) { EXPECT_EQ(operation(w, i), 0); });
}

}  // namespace
