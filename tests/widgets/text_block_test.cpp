// Text blocks on real GTK: a text view in a scroller in a sunken frame, the
// whole character set converted, scroll bars only when needed, and its
// value with line breaks.
#include <gtest/gtest.h>

#include <functional>

#include "gui/core/internal.h"
#include "tests/support/gui_harness.h"

namespace {

class TextBlock : public testing::Test {
 protected:
  const int window = SharedWindow("Texte", 800, 460);
  // The text is read from the buffer kept in WidgetAux, not from the view in WidgetHandle, and it
  // comes back in GTK's UTF-8.
  static std::string TextIn(int window, int block) {
    return TextOf(GTK_TEXT_BUFFER(WidgetAux[window][block]));
  }
};

TEST_F(TextBlock, IsAViewInAScrollerInASunkenFrame) {
  int n = AddTextBlock(window, 200, 232, 592, 104, "ggjhgjhg\nblahblah");
  ASSERT_GT(n, 0);
  GtkWidget* view = WidgetHandle[window][n];
  ASSERT_TRUE(GTK_IS_TEXT_VIEW(view));
  EXPECT_EQ(WidgetKind[window][n], "TEXTBLOCK");
  EXPECT_EQ(WidgetAux[window][n], gtk_text_view_get_buffer(GTK_TEXT_VIEW(view)));
  GtkTextBuffer* buffer = GTK_TEXT_BUFFER(WidgetAux[window][n]);
  EXPECT_EQ(TextOf(buffer), "ggjhgjhg\nblahblah");
  EXPECT_EQ(gtk_text_buffer_get_line_count(buffer), 2);
  EXPECT_TRUE(gtk_text_view_get_editable(GTK_TEXT_VIEW(view)));

  GtkWidget* scroller = gtk_widget_get_parent(view);
  ASSERT_TRUE(GTK_IS_SCROLLED_WINDOW(scroller));
  GtkPolicyType horizontal, vertical;
  gtk_scrolled_window_get_policy(GTK_SCROLLED_WINDOW(scroller), &horizontal, &vertical);
  EXPECT_EQ(horizontal, GTK_POLICY_AUTOMATIC);
  EXPECT_EQ(vertical, GTK_POLICY_AUTOMATIC);
  GtkWidget* frame = gtk_widget_get_parent(scroller);
  ASSERT_TRUE(GTK_IS_FRAME(frame));
  EXPECT_EQ(compat::FrameShadow(frame), compat::Shadow::In);
  EXPECT_EQ(gtk_frame_get_label_widget(GTK_FRAME(frame)), nullptr);
  ExpectPlaced(window, frame, 200, 232, -1, -1);
  EXPECT_EQ(SizeRequestOf(view), std::make_pair(592, 104));
  // Shown here: ShowWindow shows only the registered view.
  EXPECT_TRUE(gtk_widget_get_visible(frame));
  EXPECT_TRUE(gtk_widget_get_visible(scroller));
  EXPECT_TRUE(gtk_widget_get_visible(view));

  int empty = AddTextBlock(window, 0, 0, 50, 50, "");
  EXPECT_EQ(TextIn(window, empty), "");
}

TEST_F(TextBlock, ConvertsTheWholeCharacterSet) {
  std::string all;
  // Byte 0 is left out because it would end the C string handed to g_convert.
  for (int byte = 1; byte < 256; ++byte) all += char(byte);
  // The expected text comes from GLib's converter and not from the code under test. The result
  // belongs to the test, which frees it.
  gchar* expected = g_convert(all.c_str(), -1, "UTF-8", "ISO-8859-15", nullptr, nullptr, nullptr);
  ASSERT_NE(expected, nullptr);
  int n = AddTextBlock(window, 0, 0, 50, 50, all);
  EXPECT_EQ(TextIn(window, n), expected);
  g_free(expected);
  // The byte A4 is the euro sign in ISO-8859-15 but the general currency sign in ISO-8859-1, so
  // this catches a mix-up of the two sets.
  int euro = AddTextBlock(window, 0, 0, 50, 50, "\xA4");
  EXPECT_EQ(TextIn(window, euro), "\xE2\x82\xAC");
}

TEST_F(TextBlock, ShowsScrollBarsOnlyWhenTheTextDoesNotFit) {
  int w = OpenWindow(-1, -1, 400, 300, "Rollen");
  std::string tall;
  for (int i = 0; i < 40; ++i) tall += "Zeile\n";
  int fits = AddTextBlock(w, 0, 0, 150, 80, "kurz");
  int longer = AddTextBlock(w, 0, 100, 150, 80, tall);
  int wider = AddTextBlock(w, 200, 0, 150, 80, std::string(200, 'w'));
  int label = AddLabel(w, 200, 200, 80, 20, "versteckt");
  ShowWindow(w);
  ASSERT_TRUE(RunUntil([&] { return gtk_widget_get_mapped(WindowHandle[w]); }));
  auto bars = [&](int block) {
    GtkScrolledWindow* s = GTK_SCROLLED_WINDOW(gtk_widget_get_parent(WidgetHandle[w][block]));
    return std::make_pair(ShowsScrollbar(gtk_scrolled_window_get_hscrollbar(s)),
                          ShowsScrollbar(gtk_scrolled_window_get_vscrollbar(s)));
  };
  // GTK 4 shows the bars until its first layout has found them not needed.
  EXPECT_TRUE(RunUntil([&] {
    return bars(fits) == std::make_pair(false, false) &&
           bars(longer) == std::make_pair(false, true) &&
           bars(wider) == std::make_pair(true, false);
  }));
  DrainEvents();
  EXPECT_EQ(bars(fits), std::make_pair(false, false));
  EXPECT_EQ(bars(longer), std::make_pair(false, true));
  EXPECT_EQ(bars(wider), std::make_pair(true, false));

  // Added to a window on screen: the block appears at once, a label does not.
  int lateBlock = AddTextBlock(w, 200, 100, 100, 50, "sofort");
  int lateLabel = AddLabel(w, 200, 230, 80, 20, "sp\xE4ter");
  EXPECT_TRUE(RunUntil([&] { return gtk_widget_get_mapped(WidgetHandle[w][lateBlock]); }));
  EXPECT_FALSE(gtk_widget_get_visible(WidgetHandle[w][lateLabel]));
  EXPECT_TRUE(gtk_widget_get_visible(WidgetHandle[w][label]));
  ShowWindow(w);
  EXPECT_TRUE(gtk_widget_get_visible(WidgetHandle[w][lateLabel]));
  HideAndSettle(w);
}

TEST_F(TextBlock, ValueKeepsItsLineBreaks) {
  int block = AddTextBlock(window, 200, 0, 150, 80, "");
  // Two line breaks in a row leave an empty line that must survive both ways. The sharp s at the
  // end is the one byte DF here and the two bytes C3 9F in GTK.
  SetWidgetValue(window, block, "Zeile 1\nZeile 2\n\n\xDF");
  EXPECT_EQ(TextIn(window, block), "Zeile 1\nZeile 2\n\n\xC3\x9F");
  EXPECT_EQ(GetWidgetValue(window, block), "Zeile 1\nZeile 2\n\n\xDF");
}

// GTK's text is read a number of lines at a time: the value is the whole of
// it however many lines it holds, a character ISO-8859-15 lacks anywhere
// gives "", and text that a tag hides stays out.
TEST_F(TextBlock, ValueIsTheWholeVisibleText) {
  std::string lines;  // 1000 lines, well past the lines read at a time
  for (int i = 0; i < 1000; ++i)
    lines += "Zeile " + std::to_string(i) +
             " f\xFCr Stra\xDF"
             "en\n";
  const std::string utf8Lines = ConvertText(lines, EncodingIso8859, EncodingUtf8);
  const struct {
    const char* what;
    std::function<void(GtkTextBuffer*)> add;  // after the lines were set
    std::string value;
  } cases[] = {
      {"many lines", [](GtkTextBuffer*) {}, lines},
      {"a character ISO-8859-15 lacks in the last line",
       [](GtkTextBuffer* b) {
         GtkTextIter end;
         gtk_text_buffer_get_end_iter(b, &end);
         gtk_text_buffer_insert(b, &end, "\xCE\xA9", -1);  // Greek capital omega
       },
       ""},
      {"a hidden part",
       [](GtkTextBuffer* b) {
         GtkTextIter end;
         gtk_text_buffer_get_end_iter(b, &end);
         GtkTextTag* hidden = gtk_text_buffer_create_tag(b, nullptr, "invisible", TRUE, nullptr);
         gtk_text_buffer_insert_with_tags(b, &end, "versteckt", -1, hidden, nullptr);
       },
       lines},
  };
  for (const auto& c : cases) {
    int block = AddTextBlock(window, 0, 0, 150, 80, "");
    SetWidgetValue(window, block, lines);
    c.add(GTK_TEXT_BUFFER(WidgetAux[window][block]));
    EXPECT_EQ(GetWidgetValue(window, block), c.value) << c.what;
  }
  SetTextEncoding(EncodingUtf8);
  int block = AddTextBlock(window, 0, 0, 150, 80, "");
  SetWidgetValue(window, block, utf8Lines);
  EXPECT_EQ(GetWidgetValue(window, block), utf8Lines) << "in UTF-8";
  SetTextEncoding(EncodingIso8859);
}

}  // namespace
