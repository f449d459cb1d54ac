// Tooltips, label alignment and ApplyWidgetProps on real GTK widgets.
#include <gtest/gtest.h>

#include "gui/core/internal.h"
#include "tests/support/gui_harness.h"

namespace {

// One window, opened once for the suite, serves the tests here, and each test adds its own widgets
// to it and works with the numbers the Add calls return. A test changes a widget through
// SetTooltip, SetLabelAlignment or ApplyWidgetProps, then asks GTK itself about the widget found
// in WidgetHandle. WidgetProps is the record between the two: writing it changes nothing on the
// screen until ApplyWidgetProps hands it over. RecordedEvents shows whether that raised an event.
class Attributes : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The suite setup runs again when the tests are repeated in one process; the window number
    // from the first run is then kept.
    if (window) return;
    window = OpenWindow(-1, -1, 600, 400, "Attribute");
  }
  static int window;
};
int Attributes::window;

// The -1 start values lie outside GTK's range of 0 to 1, so a widget that is no GtkMisc shows up
// as (-1, -1). Exact comparison of the results works because 0, 0.25, 0.5 and 1 have exact float
// values.
std::pair<float, float> AlignmentOf(GtkWidget* widget) {
  float x = -1, y = -1;
  gtk_misc_get_alignment(GTK_MISC(widget), &x, &y);
  return {x, y};
}

// ---- Tooltips -----------------------------------------------------------------

TEST_F(Attributes, TooltipTextReachesGtkInUtf8InANewGroupPerCall) {
  int button = AddButton(window, 0, 0, 80, 30, "F_enster2", "", NoPicture);
  GtkWidget* handle = WidgetHandle[window][button];
  // The literal is split because "c" is a hex digit and would otherwise be read as part of \xFC.
  // The one byte FC must arrive as the two bytes C3 BC.
  EXPECT_EQ(SetTooltip(window, button, "Dr\xFC" "ck mich!"), 0);
  GtkTooltipsData* data = gtk_tooltips_data_get(handle);
  ASSERT_NE(data, nullptr);
  EXPECT_STREQ(data->tip_text, "Dr\xC3\xBC" "ck mich!");
  EXPECT_EQ(data->tip_private, nullptr);
  // Only the address is kept, for comparison with the group of the second call; it is not
  // dereferenced.
  GtkTooltips* firstGroup = data->tooltips;

  SetTooltip(window, button, "anders");
  // The data is fetched anew, since setting another tip can replace the record the old pointer
  // leads to.
  data = gtk_tooltips_data_get(handle);
  ASSERT_NE(data, nullptr);
  EXPECT_STREQ(data->tip_text, "anders");
  EXPECT_NE(data->tooltips, firstGroup);

  // An empty text hands GTK no tip text, which takes the tooltip away.
  SetTooltip(window, button, "");
  EXPECT_EQ(gtk_tooltips_data_get(handle), nullptr);
}

TEST_F(Attributes, TooltipSitsOnTheRegisteredWidget) {
  int block = AddTextBlock(window, 0, 0, 100, 50, "Block");
  int picture = AddButton(window, 0, 0, 80, 30, "Bild",
                          "", {"1 1 1 1", ". c #000000", "."});
  int label = AddLabel(window, 0, 0, 80, 20, "Etikett");
  for (int n : {block, picture, label}) {
    SetTooltip(window, n, "Hilfe");
    GtkTooltipsData* data = gtk_tooltips_data_get(WidgetHandle[window][n]);
    ASSERT_NE(data, nullptr) << n;
    EXPECT_STREQ(data->tip_text, "Hilfe");
  }
  // The text block's handle is the inner text view, so the widget around it must stay without a
  // tip.
  EXPECT_EQ(gtk_tooltips_data_get(gtk_widget_get_parent(WidgetHandle[window][block])), nullptr);
}

// ---- Label alignment ------------------------------------------------------------

TEST_F(Attributes, LabelAlignmentByPositionWords) {
  // Each axis knows three words, giving 0, 0.5 and 1, and is judged apart from the other: "RECHTS"
  // with "" gives (1, 0). Anything else counts as 0, be it lower case, an added space or a word of
  // the other axis, so "OBEN", "RECHTS" gives (0, 0).
  struct Case {
    const char* horizontal;
    const char* vertical;
    float x, y;
  } cases[] = {
      {"MITTE", "MITTE", 0.5f, 0.5f}, {"RECHTS", "UNTEN", 1.0f, 1.0f},
      {"LINKS", "OBEN", 0.0f, 0.0f},  {"MITTE", "UNTEN", 0.5f, 1.0f},
      {"RECHTS", "", 1.0f, 0.0f},     {"", "MITTE", 0.0f, 0.5f},
      {"mitte", "unten", 0.0f, 0.0f}, {" RECHTS", "UNTEN ", 0.0f, 0.0f},
      {"OBEN", "RECHTS", 0.0f, 0.0f}, {"UNTEN", "LINKS", 0.0f, 0.0f},
  };
  int n = AddLabel(window, 0, 0, 100, 40, "mittig");
  for (const Case& c : cases) {
    SetLabelAlignment(window, n, "RECHTS", "UNTEN");  // away from the expected place
    // Unknown words are no error: the result is 0 for them too.
    EXPECT_EQ(SetLabelAlignment(window, n, c.horizontal, c.vertical), 0);
    EXPECT_EQ(AlignmentOf(WidgetHandle[window][n]), std::make_pair(c.x, c.y))
        << '"' << c.horizontal << "\" \"" << c.vertical << '"';
  }
  // The last case left the label at 0, yet the record still holds 1.0. SetLabelAlignment moves the
  // GTK label and leaves XAlign as it was.
  EXPECT_EQ(WidgetProps[window][n].XAlign, 1.0);
}

TEST_F(Attributes, LabelAlignmentLeavesOtherKindsAlone) {
  int check = AddCheckBox(window, 0, 0, 80, 20, "0", "Haken");
  // The caption is a label inside the check button and could take an alignment, so it shows
  // whether the call reached past the registered widget.
  GtkWidget* caption = gtk_bin_get_child(GTK_BIN(WidgetHandle[window][check]));
  std::pair<float, float> before = AlignmentOf(caption);
  int others[] = {check, AddButton(window, 0, 0, 80, 30, "Knopf", "", NoPicture),
                  AddTextField(window, 0, 0, 80, 20, 10, "Feld"),
                  AddTextBlock(window, 0, 0, 80, 40, "Block"),
                  AddBorderBox(window, 0, 0, 80, 40, "Rahmen")};
  for (int n : others) EXPECT_EQ(SetLabelAlignment(window, n, "MITTE", "MITTE"), 0);
  EXPECT_EQ(AlignmentOf(caption), before);
}

// ---- ApplyWidgetProps -------------------------------------------------------------

TEST_F(Attributes, ApplyPutsALabelBackToItsRecordedAlignment) {
  int n = AddLabel(window, 0, 0, 100, 40, "zur\xFC" "ck");
  GtkWidget* label = WidgetHandle[window][n];
  SetLabelAlignment(window, n, "MITTE", "MITTE");
  EXPECT_EQ(ApplyWidgetProps(window, n), 0);
  // The untouched record holds 1.0, so the label goes from (0.5, 0.5) to the right edge; the
  // vertical place becomes 0.
  EXPECT_EQ(AlignmentOf(label), std::make_pair(1.0f, 0.0f));
  WidgetProps[window][n].XAlign = 0.25;
  SetLabelAlignment(window, n, "RECHTS", "UNTEN");
  ApplyWidgetProps(window, n);
  // From (1, 1) only the horizontal value follows the record, to 0.25; the vertical one is again
  // set to 0 and "UNTEN" is lost.
  EXPECT_EQ(AlignmentOf(label), std::make_pair(0.25f, 0.0f));
}

TEST_F(Attributes, ApplyHandsTheEditableFlagToATextField) {
  int n = AddTextField(window, 0, 0, 100, 20, 0, "Feld");
  GtkEditable* entry = GTK_EDITABLE(WidgetHandle[window][n]);
  WidgetProps[window][n].Editable = 0;
  ApplyWidgetProps(window, n);
  EXPECT_FALSE(gtk_editable_get_editable(entry));
  WidgetProps[window][n].Editable = 1;
  ApplyWidgetProps(window, n);
  EXPECT_TRUE(gtk_editable_get_editable(entry));
  // Neither switch of the flag counts as an event.
  EXPECT_TRUE(RecordedEvents.empty());
}

TEST_F(Attributes, ApplyHandsTheRecordedStateToACheckBox) {
  int n = AddCheckBox(window, 0, 0, 80, 20, "0", "Haken");
  GtkToggleButton* box = GTK_TOGGLE_BUTTON(WidgetHandle[window][n]);
  gtk_button_clicked(GTK_BUTTON(box));  // the user ticks it: the dispatch records 1
  ASSERT_EQ(RecordedEvents.size(), 1u);
  // Record and box both say 1 here, and GTK emits no signal when a toggle button is set to the
  // state it already has.
  ApplyWidgetProps(window, n);
  EXPECT_TRUE(gtk_toggle_button_get_active(box));
  EXPECT_EQ(RecordedEvents.size(), 1u);  // nothing changed, nothing raised

  WidgetProps[window][n].CheckState = 0;
  ApplyWidgetProps(window, n);
  EXPECT_FALSE(gtk_toggle_button_get_active(box));
  // A change made through the record raises an event just as the click did, so code that applies a
  // record must expect its handler to run.
  ASSERT_EQ(RecordedEvents.size(), 2u);
  EXPECT_EQ(RecordedEvents[1].widget, n);
}

// A record written for another kind is never handed to GTK.
TEST_F(Attributes, ApplyDoesNothingForOtherKinds) {
  int block = AddTextBlock(window, 0, 0, 80, 40, "Block");
  int button = AddButton(window, 0, 0, 80, 30, "Knopf", "", NoPicture);
  int frame = AddBorderBox(window, 0, 0, 80, 40, "Rahmen");
  for (int n : {block, button, frame}) {
    WidgetProps[window][n] = {"x", 0, 0.5, 1};
    EXPECT_EQ(ApplyWidgetProps(window, n), 0);
  }
  // A text view has an editable flag and a button an alignment, as a text field and a label do, so
  // ApplyWidgetProps has to choose by the registered kind and not by what GTK would accept.
  EXPECT_TRUE(gtk_text_view_get_editable(GTK_TEXT_VIEW(WidgetHandle[window][block])));
  float x = -1, y = -1;
  // A button is no GtkMisc, so AlignmentOf cannot read it; GTK centres a button's content by
  // default, hence 0.5 for both.
  gtk_button_get_alignment(GTK_BUTTON(WidgetHandle[window][button]), &x, &y);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(0.5f, 0.5f));
  EXPECT_TRUE(RecordedEvents.empty());
}

}  // namespace
