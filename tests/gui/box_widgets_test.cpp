// Border boxes and check boxes on real GTK: style commands and titles,
// initial states from state texts, and the events a check box raises.
#include <gtest/gtest.h>

#include "gui/core/internal.h"
#include "tests/support/gui_harness.h"

namespace {

// Boxes are added to one window shared by the suite, and each is checked twice: in the program's
// own tables under the number the Add call returned, and in the GTK widget behind that number. The
// text given to a border box decides its title and shadow, the state text given to a check box
// decides its tick. Later toggles travel from GTK into WidgetProps first and then out as an event,
// which the last test follows with OnEventHook.
class BoxWidgets : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (window) return;
    window = OpenWindow(-1, -1, 600, 400, "K\xE4sten");
  }
  static int window;
};
int BoxWidgets::window;

// The parent is checked first because a position on the window's fixed container means something
// only for its direct child. A failed ASSERT leaves this helper but not the test that called it.
void ExpectPlaced(int window, GtkWidget* placed, int x, int y, int width, int height) {
  ASSERT_EQ(gtk_widget_get_parent(placed), WindowFixed[window]);
  auto [atX, atY] = PositionOnFixed(window, placed);
  auto [w, h] = SizeRequestOf(placed);
  EXPECT_EQ(atX, x);
  EXPECT_EQ(atY, y);
  EXPECT_EQ(w, width);
  EXPECT_EQ(h, height);
}

// ---- Border box ---------------------------------------------------------------

TEST_F(BoxWidgets, BorderBoxIsAnEmptyFrameOnTheFixedContainer) {
  int n = AddBorderBox(window, 0, 0, 485, 35, "$STYLE:DOWN");
  // Widget numbers are positive; the test stops here rather than index the tables with a failed
  // result.
  ASSERT_GT(n, 0);
  GtkWidget* frame = WidgetHandle[window][n];
  ASSERT_TRUE(GTK_IS_FRAME(frame));
  EXPECT_EQ(WidgetKind[window][n], "BORDERBOX");
  EXPECT_EQ(WidgetAux[window][n], nullptr);
  EXPECT_EQ(WidgetProps[window][n].Text, "");
  // GTK keeps a frame's title apart from its child, so this shows an empty frame, not a missing
  // title.
  EXPECT_EQ(gtk_bin_get_child(GTK_BIN(frame)), nullptr);
  ExpectPlaced(window, frame, 0, 0, 485, 35);
  // Adding a widget does not show it; that is a separate step.
  EXPECT_FALSE(GTK_WIDGET_VISIBLE(frame));
}

// GTK's own default for a frame is GTK_SHADOW_ETCHED_IN.
TEST_F(BoxWidgets, BorderBoxStyleCommandsAndTitles) {
  // Text that begins with exactly "$STYLE:" is a command and never a title, even when the word
  // after it is unknown: "$STYLE:down" gives an untitled frame with the default shadow. Without
  // that exact beginning, as in "$STYLE" or " $STYLE:DOWN", the whole text is the title. Titles
  // are read as ISO 8859-15, where byte A4 is the euro sign, E2 82 AC in UTF-8.
  const GtkShadowType byDefault = GTK_SHADOW_ETCHED_IN;
  struct Case {
    std::string text;
    const char* title;  // null: untitled
    GtkShadowType shadow;
  } cases[] = {
      {"$STYLE:DOWN", nullptr, GTK_SHADOW_IN},
      {"$STYLE:TOP", nullptr, GTK_SHADOW_OUT},
      {"$STYLE:+DOWN", nullptr, GTK_SHADOW_ETCHED_IN},
      {"$STYLE:+TOP", nullptr, GTK_SHADOW_ETCHED_OUT},
      {"$STYLE:down", nullptr, byDefault},
      {"$STYLE:DOWN ", nullptr, byDefault},
      {"$STYLE: DOWN", nullptr, byDefault},
      {"$STYLE:DOWNTOP", nullptr, byDefault},
      {"$STYLE:", nullptr, byDefault},
      {"$style:DOWN", "$style:DOWN", byDefault},
      {" $STYLE:DOWN", " $STYLE:DOWN", byDefault},
      {"$STYLE", "$STYLE", byDefault},
      {"TOP", "TOP", byDefault},
      {"", "", byDefault},
      {"mein Text", "mein Text", byDefault},
      {"\xA4 und \xFC", "\xE2\x82\xAC und \xC3\xBC", byDefault},
      // The whole character set: ConvertText would leave these bytes alone.
      {"\xBD\xE9\xA6", "\xC5\x93\xC3\xA9\xC5\xA0", byDefault},
  };
  for (const Case& c : cases) {
    int n = AddBorderBox(window, 10, 10, 100, 50, c.text);
    GtkFrame* frame = GTK_FRAME(WidgetHandle[window][n]);
    // An empty text still makes a title, the empty string, which differs from no title. For the
    // untitled case the label widget is asked for, since gtk_frame_get_label also returns null for
    // a title widget that is no label.
    if (c.title) {
      EXPECT_STREQ(gtk_frame_get_label(frame), c.title) << c.text;
    } else {
      EXPECT_EQ(gtk_frame_get_label_widget(frame), nullptr) << c.text;
    }
    EXPECT_EQ(gtk_frame_get_shadow_type(frame), c.shadow) << c.text;
  }
}

// ---- Check box ------------------------------------------------------------------

TEST_F(BoxWidgets, CheckBoxIsRegisteredWithItsCaption) {
  // "e" is a hex digit, so it needs a literal of its own after \xDF.
  int n = AddCheckBox(window, 30, 60, 120, 25, "1", "Gr\xFC\xDF" "e");
  ASSERT_GT(n, 0);
  GtkWidget* box = WidgetHandle[window][n];
  ASSERT_TRUE(GTK_IS_CHECK_BUTTON(box));
  EXPECT_EQ(WidgetKind[window][n], "CHECKBOX");
  EXPECT_EQ(WidgetAux[window][n], nullptr);
  EXPECT_EQ(WidgetProps[window][n].Text, "Gr\xC3\xBC\xC3\x9F" "e");
  EXPECT_EQ(WidgetProps[window][n].CheckState, 1);
  GtkWidget* caption = gtk_bin_get_child(GTK_BIN(box));
  ASSERT_TRUE(GTK_IS_LABEL(caption));
  EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(caption)), "Gr\xC3\xBC\xC3\x9F" "e");
  ExpectPlaced(window, box, 30, 60, 120, 25);
  EXPECT_FALSE(GTK_WIDGET_VISIBLE(box));

  int bare = AddCheckBox(window, 30, 90, 120, 25, "0", "");
  // An empty caption still gets a label as the button's child; without one there would be no text
  // to compare.
  EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(gtk_bin_get_child(GTK_BIN(WidgetHandle[window][bare])))),
               "");
  EXPECT_EQ(WidgetProps[window][bare].Text, "");
}

TEST_F(BoxWidgets, CheckBoxInitialStateFromTheStateText) {
  // The text is read as a number up to the first character that does not fit, so "1x" ticks the
  // box and "x1" does not. "&HFFFFFFFF" is -1 as a signed 32-bit value and ticks like "-1". The
  // test is not simply for "not zero": "2" and "-10" leave the box empty, while "10" ticks it.
  struct Case {
    std::string state;
    int ticked;
  } cases[] = {
      {"1", 1},   {"-1", 1},  {"+1", 1}, {"10", 1},  {"1x", 1},   {"&H1", 1}, {"&h1", 1},
      {"&O1", 1}, {"&B1", 1}, {" 1", 1}, {" -1", 1}, {"01", 1},   {"&HFFFFFFFF", 1},
      {"0", 0},   {"2", 0},   {"-2", 0}, {"ja", 0},  {"", 0},     {"x1", 0},  {"&H2", 0},
      {"-10", 0}, {"&", 0},   {" ", 0},
  };
  for (const Case& c : cases) {
    int n = AddCheckBox(window, 0, 0, 50, 20, c.state, "x");
    EXPECT_EQ(bool(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(WidgetHandle[window][n]))),
              bool(c.ticked))
        << '"' << c.state << '"';
    EXPECT_EQ(WidgetProps[window][n].CheckState, c.ticked) << '"' << c.state << '"';
  }
  // Pending events are handled first, so that a late one would still be counted.
  DrainEvents();
  EXPECT_TRUE(RecordedEvents.empty());  // creating a ticked box raises nothing
}

TEST_F(BoxWidgets, ToggleIsAClickWithTheNewStateAlreadyStored) {
  int n = AddCheckBox(window, 0, 0, 50, 20, "0", "an");
  GtkWidget* box = WidgetHandle[window][n];
  std::vector<int> stateDuringEvent;
  // The hook reads the record while the event is being delivered, which a check after the click
  // could not tell. It refers to locals of this test and must not be called once the test has
  // returned.
  OnEventHook = [&] { stateDuringEvent.push_back(WidgetProps[window][n].CheckState); };

  gtk_button_clicked(GTK_BUTTON(box));
  // The event has arrived by the time gtk_button_clicked returns, without a run of the main loop.
  ASSERT_EQ(RecordedEvents.size(), 1u);
  EXPECT_EQ(RecordedEvents[0].name, "CLICK");
  EXPECT_EQ(RecordedEvents[0].window, window);
  EXPECT_EQ(RecordedEvents[0].widget, n);
  EXPECT_EQ(RecordedEvents[0].value, "");

  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(box), TRUE);  // already ticked: nothing
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(box), FALSE);
  DrainEvents();
  // Three calls make two events: the click and the unticking by the program, which is reported
  // like a user's click.
  EXPECT_EQ(RecordedEvents.size(), 2u);
  // The handler saw 1 at the first event and 0 at the second, the new state each time, so it may
  // rely on CheckState.
  EXPECT_EQ(stateDuringEvent, (std::vector<int>{1, 0}));
  EXPECT_EQ(WidgetProps[window][n].CheckState, 0);
}

}  // namespace
