// Labels on real GTK: creation, texts, alignment by position words, and the
// alignment that ApplyWidgetProps hands back.
#include <gtest/gtest.h>

#include "gui/core/internal.h"
#include "tests/support/gui_harness.h"
#include "tests/support/texts.h"

namespace {

// Compares what AddLabel records in the widget tables with what the GTK label shows, then moves
// the text with SetLabelAlignment and back with ApplyWidgetProps. Alignments are pairs of x and y,
// where 0 is left or top and 1 is right or bottom. SetLabelAlignment changes the GTK label but not
// the XAlign in WidgetProps, and ApplyWidgetProps goes by that record, so it undoes the position
// words. Refused calls must leave one line on standard error and change nothing.
class Label : public testing::Test {
 protected:
  const int window = SharedWindow("Etiketten", 800, 460);
};

std::pair<float, float> AlignmentOf(GtkWidget* widget) { return TextAlignmentOf(widget); }

TEST_F(Label, IsRightAlignedAtTheTopOfItsBox) {
  // Counting from the present number of widgets, not from 1, keeps the test valid on a window that
  // already holds some.
  int before = WidgetCount[window];
  int n = AddLabel(window, 20, 100, 80, 20, "Zeit");
  int next = AddLabel(window, 20, 130, 80, 20, "");
  EXPECT_EQ(n, before + 1);
  EXPECT_EQ(next, n + 1);
  GtkWidget* label = WidgetHandle[window][n];
  ASSERT_TRUE(GTK_IS_LABEL(label));
  EXPECT_EQ(WidgetKind[window][n], "LABEL");
  EXPECT_EQ(WidgetAux[window][n], nullptr);
  EXPECT_EQ(WidgetProps[window][n].Text, "Zeit");
  EXPECT_EQ(WidgetProps[window][n].XAlign, 1.0);
  EXPECT_EQ(WidgetProps[window][n].Editable, 0);
  EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(label)), "Zeit");
  EXPECT_EQ(AlignmentOf(label), std::make_pair(1.0f, 0.0f));
  ExpectPlaced(window, label, 20, 100, 80, 20);
  EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(WidgetHandle[window][next])), "");
  EXPECT_EQ(WidgetProps[window][next].Text, "");
}

TEST_F(Label, TextsReachGtkAsUtf8) {
  for (const CaptionCase& c : CaptionCases) {
    int n = AddLabel(window, 0, 0, 100, 20, c.text);
    EXPECT_EQ(gtk_label_get_text(GTK_LABEL(WidgetHandle[window][n])), c.utf8) << c.what;
    // The record holds the converted UTF-8 text too, not the bytes that were passed in.
    EXPECT_EQ(WidgetProps[window][n].Text, c.utf8) << c.what;
  }
}

// ---- Alignment ------------------------------------------------------------------

// A word that is none of its direction's three counts as the start of that
// direction, with one line for the call naming every such word.
TEST_F(Label, AlignmentByPositionWords) {
  // Both texts start with a blank because the quoted word goes in front of them. Two bad words in
  // one call are joined by "; ", the horizontal one first.
  const std::string noHorizontal = " is no horizontal position (LINKS, MITTE or RECHTS): LINKS";
  const std::string noVertical = " is no vertical position (OBEN, MITTE or UNTEN): OBEN";
  // Words must match exactly, so lower case or an added blank is refused. Each direction is judged
  // on its own: "RECHTS" with "" still gives x = 1.0, and only y falls back to 0.0.
  struct Case {
    const char* horizontal;
    const char* vertical;
    float x, y;
    std::string refusal;  // the reason, "" for none
  } cases[] = {
      {"MITTE", "MITTE", 0.5f, 0.5f, ""},
      {"RECHTS", "UNTEN", 1.0f, 1.0f, ""},
      {"LINKS", "OBEN", 0.0f, 0.0f, ""},
      {"MITTE", "UNTEN", 0.5f, 1.0f, ""},
      {"RECHTS", "", 1.0f, 0.0f, "\"\"" + noVertical},
      {"", "MITTE", 0.0f, 0.5f, "\"\"" + noHorizontal},
      {"mitte", "unten", 0.0f, 0.0f, "\"mitte\"" + noHorizontal + "; \"unten\"" + noVertical},
      {" RECHTS", "UNTEN ", 0.0f, 0.0f, "\" RECHTS\"" + noHorizontal + "; \"UNTEN \"" + noVertical},
      {"OBEN", "RECHTS", 0.0f, 0.0f, "\"OBEN\"" + noHorizontal + "; \"RECHTS\"" + noVertical},
      {"UNTEN", "LINKS", 0.0f, 0.0f, "\"UNTEN\"" + noHorizontal + "; \"LINKS\"" + noVertical},
  };
  int n = AddLabel(window, 0, 0, 100, 40, "mittig");
  for (const Case& c : cases) {
    SetLabelAlignment(window, n, "RECHTS", "UNTEN");  // away from the expected place
    // Only the second call is captured, so nothing from the preparing call can get into the
    // compared lines.
    auto lines = StderrLinesOf([&] { SetLabelAlignment(window, n, c.horizontal, c.vertical); });
    // The values 0, 0.5 and 1 are exact in a float, so comparing with == is sound here.
    EXPECT_EQ(AlignmentOf(WidgetHandle[window][n]), std::make_pair(c.x, c.y))
        << '"' << c.horizontal << "\" \"" << c.vertical << '"';
    std::vector<std::string> expected;
    if (!c.refusal.empty()) expected.push_back(RefusalLine("SetLabelAlignment", c.refusal));
    EXPECT_EQ(lines, expected);
  }
  // The last case left the label at x = 0.0, yet the record still has the 1.0 from AddLabel.
  EXPECT_EQ(WidgetProps[window][n].XAlign, 1.0);
}

// Other kinds are refused and keep everything, the caption of a check box
// (a label inside it, centred by GTK) included.
TEST_F(Label, AlignmentRefusesOtherKinds) {
  const std::pair<int, const char*> others[] = {
      {AddCheckBox(window, 0, 0, 80, 20, "0", "Haken"), "a CHECKBOX"},
      {AddButton(window, 0, 0, 80, 30, "Knopf", "", NoPicture), "a BUTTON"},
      {AddTextField(window, 0, 0, 80, 20, 10, "Feld"), "a TEXT"},
      {AddTextBlock(window, 0, 0, 80, 40, "Block"), "a TEXTBLOCK"},
      {AddBorderBox(window, 0, 0, 80, 40, "Rahmen"), "a BORDERBOX"}};
  // Must come after the widgets are made, because adding them changes the tables that are
  // compared.
  LayerSnapshot before;
  for (auto [n, kind] : others)
    EXPECT_EQ(
        StderrLinesOf([&] { SetLabelAlignment(window, n, "RECHTS", "UNTEN"); }),
        std::vector<std::string>{RefusalLine(
            "SetLabelAlignment", "widget " + std::to_string(n) + " of window " +
                                     std::to_string(window) + " is " + kind + ", not a LABEL")});
  EXPECT_TRUE(before.Unchanged());
}

TEST_F(Label, AlignmentRefusesNumbersNeverGivenOut) {
  AddLabel(window, 0, 0, 50, 20, "da");
  ExpectNumbersNeverGivenOutRefused(
      window, "SetLabelAlignment", [](int w, int i) { SetLabelAlignment(w, i, "MITTE", "MITTE"); });
}

TEST_F(Label, ApplyPutsItBackToItsRecordedAlignment) {
  int n = AddLabel(window, 0, 0, 100, 40, "zur\374ck");
  GtkWidget* label = WidgetHandle[window][n];
  SetLabelAlignment(window, n, "MITTE", "MITTE");
  // The record was not touched, so the label goes from 0.5, 0.5 back to the 1.0, 0.0 it was
  // created with.
  ApplyWidgetProps(window, n);
  EXPECT_EQ(AlignmentOf(label), std::make_pair(1.0f, 0.0f));
  // No position word gives 0.25, so finding it on the label proves that it came from the record.
  // The vertical part returns to the top again.
  WidgetProps[window][n].XAlign = 0.25;
  SetLabelAlignment(window, n, "RECHTS", "UNTEN");
  ApplyWidgetProps(window, n);
  EXPECT_EQ(AlignmentOf(label), std::make_pair(0.25f, 0.0f));
}

}  // namespace
