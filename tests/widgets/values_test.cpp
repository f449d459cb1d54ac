// Reading and writing widget values on real widgets: the walks over every
// kind (each kind's own rules are checked in its own test).
#include <gtest/gtest.h>

#include "gui/core/internal.h"
#include "tests/support/gui_harness.h"
#include "tests/support/pictures.h"

namespace {

// One widget of every kind, in one window shared by the tests.
class WidgetValues : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The numbers are static and start at 0, so the first run creates the widgets. Should gtest
    // set the suite up again in the same process, as it does when tests are repeated, the existing
    // ones are kept.
    if (window) return;
    window = SharedWindow("Werte", 600, 400);
    text = AddTextField(window, 0, 0, 100, 25, 0, "");
    label = AddLabel(window, 0, 30, 100, 25, "Label");
    button = AddButton(window, 0, 60, 100, 25, "Knopf", "", NoPicture);
    border = AddBorderBox(window, 0, 90, 100, 50, "Rahmen");
    check = AddCheckBox(window, 0, 150, 100, 25, "0", "Haken");
    block = AddTextBlock(window, 200, 0, 150, 80, "");
    grid = AddGridList(window, 200, 100, 150, 80, "", {"Name", "Ort", ""});
    AddGridRow(window, grid, {"Meier", "Berlin", ""});
    AddGridRow(window, grid, {"Schulz", "Bonn", ""});
    std::vector<std::string> comboItems = {"rot", "gr\xFCn"};
    combo = AddComboBox(window, 400, 0, 150, 25, comboItems);
    options = AddOptionMenu(window, 400, 40, 150, 25, {"eins", "zwei", "drei"});
    image = AddImage(window, 400, 80, -1, -1, "", PlainXpm(2, 2));
    menu = AddMenuBar(window, 400, 120, 150, 25, {"Datei", " Neu"});
    for (int id : {text, label, button, border, check, block, grid, combo, options, image, menu})
      ASSERT_GT(id, 0);
  }

  static std::string EntryText(int widget) {
    return compat::EntryText(GTK_ENTRY(WidgetHandle[window][widget]));
  }
  // A text block's text lives in its buffer, which the registry keeps in WidgetAux, not in
  // WidgetHandle.
  static std::string BlockText() { return TextOf(GTK_TEXT_BUFFER(WidgetAux[window][block])); }

  // Static because SetUpTestSuite is, and so that the lambdas in the tests can name them without
  // capturing anything.
  static int window, text, label, button, border, check, block, grid, combo, options, image, menu;
};
int WidgetValues::window, WidgetValues::text, WidgetValues::label, WidgetValues::button,
    WidgetValues::border, WidgetValues::check, WidgetValues::block, WidgetValues::grid,
    WidgetValues::combo, WidgetValues::options, WidgetValues::image, WidgetValues::menu;

// What GTK holds after SetWidgetValue, and what GetWidgetValue gives back.
TEST_F(WidgetValues, TextsCrossToGtkAndBack) {
  // This array, widgets and readable run in parallel: entry k of each is about the same widget, so
  // a new kind needs an entry in all three at the same place.
  std::function<std::string()> heldBy[] = {
      [] { return EntryText(text); },
      [] { return BlockText(); },
      [] { return std::string(gtk_label_get_text(GTK_LABEL(WidgetHandle[window][label]))); },
      [] { return std::string(gtk_button_get_label(GTK_BUTTON(WidgetHandle[window][button]))); },
      [] { return std::string(gtk_frame_get_label(GTK_FRAME(WidgetHandle[window][border]))); },
  };
  const int widgets[] = {text, block, label, button, border};
  // Label, button and border take a new caption through SetWidgetValue but give "" when read, even
  // right after a successful write.
  const bool readable[] = {true, true, false, false, false};
  const struct {
    std::string value, utf8;
  } values[] = {
      {"M\xFCller", "M\xC3\xBCller"},
      {"Ausgew\xE4hlt", "Ausgew\xC3\xA4hlt"},
      {"caf\xE9", "caf\xC3\xA9"},                            // beyond the eight table characters
      {"\xA4 \xA6 \xBD", "\xE2\x82\xAC \xC5\xA0 \xC5\x93"},  // where ISO-8859-15 differs from -1
      {"100% &H1", "100% &H1"},
      {"", ""},
  };
  // GTK's text is read through heldBy and not through GetWidgetValue, so that two wrong
  // conversions which cancel each other out would still be noticed. As an example, the 5 bytes
  // "\xA4 \xA6 \xBD" become 9 in GTK (3 + 1 + 2 + 1 + 2) and must come back as the same 5.
  for (size_t k = 0; k < std::size(widgets); ++k)
    for (const auto& v : values) {
      SetWidgetValue(window, widgets[k], v.value);
      EXPECT_EQ(heldBy[k](), v.utf8) << KindOf(window, widgets[k]) << " '" << v.value << "'";
      EXPECT_EQ(GetWidgetValue(window, widgets[k]), readable[k] ? v.value : "")
          << KindOf(window, widgets[k]) << " '" << v.value << "'";
    }
}

// A character that ISO-8859-15 lacks makes the whole text unreadable.
TEST_F(WidgetValues, TextBeyondIso885915ReadsAsEmpty) {
  // The first two contain an arrow, U+2192, and the second shows that convertible letters around
  // it do not save the text. The third is the currency sign U+00A4, which ISO-8859-1 has but
  // ISO-8859-15 replaced with the euro sign.
  for (const char* utf8 : {"\xE2\x86\x92", "Pfeil \xE2\x86\x92 hier", "\xC2\xA4"}) {
    // These texts are put into GTK directly, since SetWidgetValue takes ISO-8859-15 and could not
    // express them.
    compat::SetEntryText(GTK_ENTRY(WidgetHandle[window][text]), utf8);
    EXPECT_EQ(GetWidgetValue(window, text), "") << utf8;
    gtk_text_buffer_set_text(GTK_TEXT_BUFFER(WidgetAux[window][block]), utf8, -1);
    EXPECT_EQ(GetWidgetValue(window, block), "") << utf8;
  }
}

// Writing is refused for the kinds without a writable value, and changes
// nothing; reading gives "" for those without a readable one, which is their
// plain value, no refusal.
TEST_F(WidgetValues, KindsWithoutAValue) {
  // Taken before the three refused writes and compared after them, so a write that reports its
  // refusal but still alters something is caught as well.
  LayerSnapshot before;
  for (auto [widget, kind] : {std::pair{grid, "a GRIDLIST"}, {menu, "a MENU"}, {image, "an IMAGE"}})
    EXPECT_EQ(StderrLinesOf([&] { SetWidgetValue(window, widget, "x"); }),
              std::vector<std::string>{
                  RefusalLine("SetWidgetValue", "widget " + std::to_string(widget) + " of window " +
                                                    std::to_string(window) + " is " + kind +
                                                    ", which takes no value")});
  EXPECT_TRUE(before.Unchanged());
  // Label, button and border are here though they accept writes, and the grid, which refuses them,
  // is not: being writable and being readable are separate properties of a kind.
  for (int widget : {label, button, border, menu, image}) {
    // Starts as "?" so that the "" expected below can only come from the call.
    std::string value = "?";
    EXPECT_EQ(StderrLinesOf([&] { value = GetWidgetValue(window, widget); }),
              std::vector<std::string>{});
    EXPECT_EQ(value, "") << KindOf(window, widget);
  }
}

TEST_F(WidgetValues, NumbersNeverGivenOutAreRefused) {
  ExpectNumbersNeverGivenOutRefused(window, "SetWidgetValue",
                                    [](int w, int i) { SetWidgetValue(w, i, "1"); });
  // A refused read still has to return something, and that is "", the same value that the kinds
  // without a readable one give silently.
  ExpectNumbersNeverGivenOutRefused(window, "GetWidgetValue",
                                    [](int w, int i) { EXPECT_EQ(GetWidgetValue(w, i), ""); });
}

}  // namespace
