// Combo boxes on real GTK: items converted in place, replaced and cleared,
// Enter in the field, and the value that passes in GTK's own UTF-8.
#include <gtest/gtest.h>

#include "gui/core/internal.h"
#include "tests/support/gui_harness.h"

namespace {

class ComboBox : public testing::Test {
 protected:
  const int window = SharedWindow("Allerlei", 500, 400);
  GtkEntry* Entry(int widget) const { return ComboEntryOf(WidgetHandle[window][widget]); }
  std::string Field(int widget) const { return compat::EntryText(Entry(widget)); }
  std::vector<std::string> PopdownTexts(int widget) const {
    return ComboListOf(WidgetHandle[window][widget]);
  }
};

TEST_F(ComboBox, ConvertsItsItemsInPlace) {
  std::vector<std::string> items = {"\xC4pfel", "Birne", "sch\xE4l"};
  int n = AddComboBox(window, 15, 25, 140, 26, items);
  ASSERT_GT(n, 0);
  EXPECT_EQ(WidgetKind[window][n], "COMBO");
  GtkWidget* combo = WidgetHandle[window][n];
  ASSERT_TRUE(IsLayerComboBox(combo));
  ExpectPlaced(window, combo, 15, 25, 140, 26);
  const std::vector<std::string> utf8 = {"\xC3\x84pfel", "Birne", "sch\xC3\xA4l"};
  EXPECT_EQ(items, utf8);
  EXPECT_EQ(PopdownTexts(n), utf8);
  EXPECT_EQ(Field(n), utf8[0]);  // GTK's choice for a new list

  // A list passed again is converted again.  Its bytes are now no
  // ISO-8859-15 text GTK could show after the eight-character conversion
  // (C3 followed by the euro sign), so the whole character set is converted:
  // GTK always gets valid UTF-8.
  SetComboItems(window, n, items);
  EXPECT_EQ(items[2], "sch\303\203\342\202\254l");
  EXPECT_EQ(PopdownTexts(n)[2], items[2]);
}

// A UTF-8 program's list is left as it is, bytes that are no UTF-8 too: GTK
// gets repaired copies, and shows the first one in the field.
TEST_F(ComboBox, AUtf8ProgramsListIsLeftUntouched) {
  ASSERT_EQ(SetTextEncoding(EncodingUtf8), -1);
  const std::vector<std::string> given = {"gr\xFCn \xC3\xA4", "Birne"};  // a lone FC, then ä
  std::vector<std::string> items = given;
  int n = AddComboBox(window, 0, 0, 100, 25, items);
  EXPECT_EQ(items, given);
  EXPECT_EQ(GetWidgetValue(window, n), "gr\xC3\xBCn \xC3\xA4");
  SetComboItems(window, n, items);
  EXPECT_EQ(items, given);
  SetTextEncoding(EncodingIso8859);
}

TEST_F(ComboBox, ItemsReplaceTheListAndLeaveTheField) {
  std::vector<std::string> items = {"eins", "zwei"};
  int n = AddComboBox(window, 0, 0, 100, 25, items);
  compat::SetEntryText(Entry(n), "getippt");
  std::vector<std::string> more = {"drei", "vier", "f\xFCnf"};
  SetComboItems(window, n, more);
  EXPECT_EQ(PopdownTexts(n), (std::vector<std::string>{"drei", "vier", "f\xC3\xBCnf"}));
  EXPECT_EQ(Field(n), "getippt");

  ClearComboBox(window, n);
  EXPECT_TRUE(PopdownTexts(n).empty());
  EXPECT_EQ(Field(n), "");
  std::vector<std::string> again = {"sechs"};
  SetComboItems(window, n, again);
  EXPECT_EQ(PopdownTexts(n), std::vector<std::string>{"sechs"});
  EXPECT_EQ(Field(n), "");

  std::vector<std::string> none;
  int empty = AddComboBox(window, 0, 30, 100, 25, none);
  EXPECT_TRUE(PopdownTexts(empty).empty());
  EXPECT_EQ(Field(empty), "");
}

TEST_F(ComboBox, EnterInTheFieldNamesTheComboBox) {
  std::vector<std::string> items = {"a", "b"};
  int n = AddComboBox(window, 0, 0, 100, 25, items);
  ShowWindow(window);
  ASSERT_TRUE(RunUntil([&] { return gtk_widget_get_mapped(WindowHandle[window]); }));
  g_signal_emit_by_name(Entry(n), "activate");
  DrainEvents();
  EXPECT_TRUE(CloseComboList(WidgetHandle[window][n]));
  HideWindow(window);
  auto clicks = EventsNamed("CLICK");
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].window, window);
  EXPECT_EQ(clicks[0].widget, n);
  EXPECT_EQ(clicks[0].menuItem, 0);
  EXPECT_EQ(clicks[0].value, "0");
}

// A combo box exchanges its texts in GTK's own UTF-8, unconverted.
TEST_F(ComboBox, ValuePassesUnconverted) {
  std::vector<std::string> items = {"rot", "gr\xFCn"};
  int combo = AddComboBox(window, 400, 0, 150, 25, items);
  for (const char* value : {"Berlin", "gr\xC3\xBCn", ""}) {
    SetWidgetValue(window, combo, value);
    EXPECT_STREQ(compat::EntryText(Entry(combo)), value);
    EXPECT_EQ(GetWidgetValue(window, combo), value);
  }
  // A lone E4 is no UTF-8 (GTK would take it for the start of a three-byte
  // character and read past the end): it can only mean ISO-8859-15's ä.
  SetWidgetValue(window, combo, "gr\xFCn \xE4");
  EXPECT_STREQ(compat::EntryText(Entry(combo)), "gr\xC3\xBCn \xC3\xA4");
}

// Items for numbers never given out and for other kinds are refused, change
// nothing and are not converted.
TEST_F(ComboBox, OperationsRefuseOtherNumbers) {
  std::vector<std::string> kept = {"bleibt"};
  AddComboBox(window, 0, 0, 100, 25, kept);
  int image = AddImage(window, 0, 0, 5, 5, "", NoPicture);
  std::vector<std::string> items = {"\xE4"};
  auto setItems = [&items](int w, int i) { SetComboItems(w, i, items); };
  auto clear = [](int w, int i) { ClearComboBox(w, i); };
  ExpectNumbersNeverGivenOutRefused(window, "SetComboItems", setItems);
  ExpectNumbersNeverGivenOutRefused(window, "ClearComboBox", clear);
  ExpectOtherKindRefused(window, image, "SetComboItems", "an IMAGE", "a COMBO", setItems);
  ExpectOtherKindRefused(window, image, "ClearComboBox", "an IMAGE", "a COMBO", clear);
  EXPECT_EQ(items, std::vector<std::string>{"\xE4"});
}

}  // namespace
