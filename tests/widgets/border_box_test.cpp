// Border boxes on real GTK: an empty frame, its style commands and titles.
#include <gtest/gtest.h>

#include "gui/core/internal.h"
#include "tests/support/gui_harness.h"

namespace {

class BorderBox : public testing::Test {
 protected:
  const int window = SharedWindow("K\xE4sten", 600, 400);
};

TEST_F(BorderBox, IsAnEmptyFrameOnTheFixedContainer) {
  int n = AddBorderBox(window, 0, 0, 485, 35, "$STYLE:DOWN");
  // n indexes the registries below, so the test stops here if no widget was made.
  ASSERT_GT(n, 0);
  GtkWidget* frame = WidgetHandle[window][n];
  ASSERT_TRUE(GTK_IS_FRAME(frame));
  EXPECT_EQ(WidgetKind[window][n], "BORDERBOX");
  EXPECT_EQ(WidgetAux[window][n], nullptr);
  // The style command is used up when the box is made: the record keeps an empty text, not
  // "$STYLE:DOWN".
  EXPECT_EQ(WidgetProps[window][n].Text, "");
  EXPECT_EQ(compat::ChildOf(frame), nullptr);
  ExpectPlaced(window, frame, 0, 0, 485, 35);
  // Creating the box does not show it.
  EXPECT_FALSE(gtk_widget_get_visible(frame));
}

// GTK's own default for a frame (GTK 2's and 3's GTK_SHADOW_ETCHED_IN, GTK
// 4's style sheet's).  A style command with another keyword is untitled too,
// with a line.
TEST_F(BorderBox, StyleCommandsAndTitles) {
  // A new widget's reference is floating; ref_sink makes it the test's own, so the unref below
  // destroys the frame. Measuring a plain frame gives the default to expect on each toolkit.
  GtkWidget* plain = g_object_ref_sink(gtk_frame_new(nullptr));
  const std::optional<compat::Shadow> byDefault = compat::FrameShadow(plain);
  g_object_unref(plain);
  const bool unknown = true;
  using compat::Shadow;
  // The rows fall into three groups. An exact command sets a shadow; "$STYLE:" followed by
  // anything else gives the default shadow and a line; all other text is a title. Case and the
  // colon count, so "$style:DOWN" and "$STYLE" are titles.
  struct Case {
    std::string text;
    const char* title;  // null: untitled
    std::optional<Shadow> shadow;
    bool unknownStyle = false;
  } cases[] = {
      {"$STYLE:DOWN", nullptr, Shadow::In},
      {"$STYLE:TOP", nullptr, Shadow::Out},
      {"$STYLE:+DOWN", nullptr, Shadow::EtchedIn},
      {"$STYLE:+TOP", nullptr, Shadow::EtchedOut},
      {"$STYLE:down", nullptr, byDefault, unknown},
      {"$STYLE:DOWN ", nullptr, byDefault, unknown},
      {"$STYLE: DOWN", nullptr, byDefault, unknown},
      {"$STYLE:DOWNTOP", nullptr, byDefault, unknown},
      {"$STYLE:", nullptr, byDefault, unknown},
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
    int n = 0;
    auto lines = StderrLinesOf([&] { n = AddBorderBox(window, 10, 10, 100, 50, c.text); });
    std::vector<std::string> expected;
    if (c.unknownStyle)
      expected.push_back(RefusalLine("AddBorderBox",
                                     "\"" + c.text +
                                         "\" is no style ($STYLE:DOWN, $STYLE:TOP, $STYLE:+DOWN or "
                                         "$STYLE:+TOP): GTK's default shadow"));
    // The whole list is compared, so rows with a known style or a title also prove that nothing is
    // written to stderr.
    EXPECT_EQ(lines, expected);
    GtkFrame* frame = GTK_FRAME(WidgetHandle[window][n]);
    // An empty text is still a title: its row expects a label holding "", while a null title
    // expects no label widget at all.
    if (c.title) {
      EXPECT_STREQ(gtk_frame_get_label(frame), c.title) << c.text;
    } else {
      EXPECT_EQ(gtk_frame_get_label_widget(frame), nullptr) << c.text;
    }
    EXPECT_EQ(compat::FrameShadow(GTK_WIDGET(frame)), c.shadow) << c.text;
  }
}

}  // namespace
