// Tooltips and ApplyWidgetProps on real GTK widgets: a tooltip per call on
// the registered widget, and a record handed back only to the kinds that
// keep one (their own tests check what they take).
#include <gtest/gtest.h>

#include "gui/core/internal.h"
#include "tests/support/gui_harness.h"

namespace {

class Attributes : public testing::Test {
 protected:
  const int window = SharedWindow("Attribute", 600, 400);
};

// ---- Tooltips -----------------------------------------------------------------

TEST_F(Attributes, TooltipTextReachesGtkInUtf8InANewGroupPerCall) {
  int button = AddButton(window, 0, 0, 80, 30, "F_enster2", "", NoPicture);
  GtkWidget* handle = WidgetHandle[window][button];
  SetTooltip(window, button, "Dr\xFC" "ck mich!");
  GtkTooltipsData* data = gtk_tooltips_data_get(handle);
  ASSERT_NE(data, nullptr);
  EXPECT_STREQ(data->tip_text, "Dr\xC3\xBC" "ck mich!");
  EXPECT_EQ(data->tip_private, nullptr);
  GtkTooltips* firstGroup = data->tooltips;

  SetTooltip(window, button, "anders");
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
  EXPECT_EQ(gtk_tooltips_data_get(gtk_widget_get_parent(WidgetHandle[window][block])), nullptr);
}

// ---- ApplyWidgetProps -------------------------------------------------------------

// A record written for a kind that keeps none is never handed to GTK.
TEST_F(Attributes, ApplyDoesNothingForOtherKinds) {
  std::vector<std::string> items = {"eins"};
  int others[] = {AddTextBlock(window, 0, 0, 80, 40, "Block"),
                  AddButton(window, 0, 0, 80, 30, "Knopf", "", NoPicture),
                  AddBorderBox(window, 0, 0, 80, 40, "Rahmen"),
                  AddGridList(window, 0, 0, 80, 40, "", {"A", ""}),
                  AddComboBox(window, 0, 0, 80, 25, items),
                  AddImage(window, 0, 0, 5, 5, "", NoPicture),
                  AddOptionMenu(window, 0, 0, 80, 25, {"x"})};
  for (int n : others) WidgetProps[window][n] = {"x", 0, 0.5, 1};
  LayerSnapshot before;
  for (int n : others) ApplyWidgetProps(window, n);
  EXPECT_TRUE(before.Unchanged());
}

// ---- Numbers never given out ----------------------------------------------------------

TEST_F(Attributes, TooltipsAndApplyIgnoreNumbersNeverGivenOut) {
  AddLabel(window, 0, 0, 50, 20, "da");
  LayerSnapshot before;
  for (auto [w, i] : NumbersNeverGivenOut(window)) {
    SetTooltip(w, i, "Hilfe");
    SetTooltip(w, i, "");
    ApplyWidgetProps(w, i);
  }
  EXPECT_TRUE(before.Unchanged());
}

}  // namespace
