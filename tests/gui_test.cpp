// The names gui.h gives to the layer's keywords and codes are the ones its
// operations act on: kinds stored, events raised, styles, position words,
// check-box states and image sizes.
#include <gtest/gtest.h>

#include "gui/core/internal.h"
#include "tests/support/gui_harness.h"
#include "tests/support/pictures.h"

namespace {

// One window, opened before the first test, serves the whole suite, and the widgets each test adds
// stay in it. So a test works with the ids its own Add calls return and assumes no fixed number.
// Each test sets something up through a constant from the header, then reads the result back from
// the layer's tables, the recorded events or the GTK widget itself.
class HeaderNames : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // As a static, window starts at 0, which here means not yet opened. The check keeps a repeated
    // run of the suite in one process from opening a second window.
    if (!window) window = OpenWindow(-1, -1, 400, 300, "Namen");
  }
  static int window;
};
int HeaderNames::window;

TEST_F(HeaderNames, KindsAreWhatTheCreatingOperationsStore) {
  std::vector<std::string> items = {"a"};
  // The braces are evaluated in order, so all the widgets exist side by side before the first kind
  // is checked.
  const std::pair<int, const char*> created[] = {
      {AddTextField(window, 0, 0, 50, 20, 0, ""), KindText},
      {AddLabel(window, 0, 0, 50, 20, ""), KindLabel},
      {AddButton(window, 0, 0, 50, 20, "", "", NoPicture), KindButton},
      {AddBorderBox(window, 0, 0, 50, 20, ""), KindBorderBox},
      {AddCheckBox(window, 0, 0, 50, 20, CheckBoxCleared, ""), KindCheckBox},
      {AddTextBlock(window, 0, 0, 50, 20, ""), KindTextBlock},
      {AddGridList(window, 0, 0, 50, 20, "", {"", ""}), KindGridList},
      {AddMenuBar(window, 0, 0, 50, 20, {}), KindMenu},
      {AddComboBox(window, 0, 0, 50, 20, items), KindCombo},
      {AddImage(window, 0, 0, 50, 20, "", PlainXpm(1, 1)), KindImage},
      {AddOptionMenu(window, 0, 0, 50, 20, items), KindOptionMenu},
  };
  for (auto [widget, kind] : created) {
    // Stops the test before an id of 0 or less is used as an index into WidgetKind.
    ASSERT_GT(widget, 0) << kind;
    EXPECT_EQ(WidgetKind[window][widget], kind);
  }
}

TEST_F(HeaderNames, EventsAreWhatTheHandlersRaise) {
  int field = AddTextField(window, 0, 0, 50, 20, 0, "");
  int button = AddButton(window, 0, 0, 50, 20, "", "", NoPicture);
  GtkWidget* top = WindowHandle[window];
  // The lambdas only run in the loop below, after the window is shown.
  const std::pair<std::function<void()>, const char*> raised[] = {
      {[&] { SendDeleteEvent(top); }, CloseEvent},
      {[&] { PressEnterIn(WidgetHandle[window][field]); }, KeyEnterEvent},
      {[&] { EmitFocusChange(top, true); }, GotFocusEvent},
      {[&] { EmitFocusChange(top, false); }, LostFocusEvent},
      {[&] { compat::PressButton(WidgetHandle[window][button]); }, ClickEvent},
      {[&] { g_signal_emit_by_name(top, "keys-changed"); }, KeyEvent},
  };
  ShowOnScreen(window);
  for (const auto& [act, name] : raised) {
    // GTK 4 tells a window's activation alone: dispatch_test's
    // TheDisplayServersFocusIsTheWindowsFocus.
    bool windowFocus = name == std::string(GotFocusEvent) || name == std::string(LostFocusEvent);
    if (windowFocus && !WindowFocusIsEmitted) continue;
    // Drops what showing the window or the previous action recorded, so that the counts below
    // belong to this action alone.
    RecordedEvents.clear();
    act();
    DrainEvents();
    // Focus on the window reaches its focus widget too: one event or two.
    EXPECT_FALSE(RecordedEvents.empty()) << name;
    // Equal counts mean that no event of another name came along: two focus events give 2 and 2,
    // but a click with a stray key event would give 1 and 2. Nothing recorded would also be equal,
    // 0 and 0, hence the check for empty before it.
    EXPECT_EQ(EventsNamed(name).size(), RecordedEvents.size()) << name;
  }
  // The window is shared, so it is not left showing for the tests that follow.
  HideWindow(window);
}

TEST_F(HeaderNames, StylesSelectTheirShadows) {
  using compat::Shadow;
  const std::pair<const char*, Shadow> styles[] = {{StyleSunken, Shadow::In},
                                                   {StyleRaised, Shadow::Out},
                                                   {StyleEtchedIn, Shadow::EtchedIn},
                                                   {StyleEtchedOut, Shadow::EtchedOut}};
  for (auto [style, shadow] : styles) {
    GtkWidget* frame = WidgetHandle[window][AddBorderBox(window, 0, 0, 50, 20, style)];
    EXPECT_EQ(compat::FrameShadow(frame), shadow) << style;
    // The style word must select the shadow without also appearing as the frame's caption.
    EXPECT_EQ(gtk_frame_get_label(GTK_FRAME(frame)), nullptr) << style;
  }
}

TEST_F(HeaderNames, PositionWordsPlaceALabel) {
  int label = AddLabel(window, 0, 0, 50, 20, "x");
  const struct {
    const char *horizontal, *vertical;
    float x, y;
  } cases[] = {{AlignLeft, AlignTop, 0.0f, 0.0f},
               {AlignMiddle, AlignMiddle, 0.5f, 0.5f},
               {AlignRight, AlignBottom, 1.0f, 1.0f}};
  // The same label is moved each time, so a later case also shows that the earlier position is
  // replaced. 0, 0.5 and 1 are exact as floats and can be compared with plain equality.
  for (const auto& c : cases) {
    SetLabelAlignment(window, label, c.horizontal, c.vertical);
    auto [x, y] = TextAlignmentOf(WidgetHandle[window][label]);
    EXPECT_EQ(x, c.x) << c.horizontal;
    EXPECT_EQ(y, c.y) << c.vertical;
  }
}

TEST_F(HeaderNames, CheckBoxStatesAreWrittenAndRead) {
  for (const char* state : {CheckBoxTicked, CheckBoxCleared}) {
    int box = AddCheckBox(window, 0, 0, 50, 20, state, "");
    EXPECT_EQ(GetWidgetValue(window, box), state);
    // This compares pointers, not text, which works because state was taken from these same two
    // constants.
    const char* other = state == CheckBoxTicked ? CheckBoxCleared : CheckBoxTicked;
    SetWidgetValue(window, box, other);
    EXPECT_EQ(GetWidgetValue(window, box), other);
  }
}

TEST_F(HeaderNames, ImageSizesComeFromThePicture) {
  // The height of 50 gives way too: with ImageOwnSize as the width, the 1 by 1 picture sets both
  // sides.
  int image = AddImage(window, 0, 0, ImageOwnSize, 50, "", PlainXpm(1, 1));
  EXPECT_EQ(SizeRequestOf(WidgetHandle[window][image]), std::make_pair(1, 1));
  // Unequal sides would show up a swapped width and height, which the 1 by 1 picture cannot.
  SetImage(window, image, ImageResize, "", PlainXpm(3, 2));
  EXPECT_EQ(SizeRequestOf(WidgetHandle[window][image]), std::make_pair(3, 2));
}

}  // namespace
