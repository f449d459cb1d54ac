// Reading and writing widget values, kind by kind, on real widgets.
#include <gtest/gtest.h>

#include "gui/core/internal.h"
#include "tests/support/gui_harness.h"

namespace {

// A picture 2 pixels wide and 2 high with one colour and one character per pixel: the header, the
// colour line for the dot, then two rows of dots.
std::vector<std::string> TinyXpm() { return {"2 2 1 1", ". c #00FF00", "..", ".."}; }

// One widget of every kind, in one window shared by the tests.
class WidgetValues : public testing::Test {
 protected:
  // The guard keeps a repeated run from building the widgets twice. Tests share their state, so
  // each one sets the values it depends on.
  static void SetUpTestSuite() {
    if (window) return;
    window = OpenWindow(-1, -1, 600, 400, "Werte");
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
    image = AddImage(window, 400, 80, -1, -1, "", TinyXpm());
    menu = AddMenuBar(window, 400, 120, 150, 25, {"Datei", " Neu"});
    for (int id : {text, label, button, border, check, block, grid, combo, options, image, menu})
      ASSERT_GT(id, 0);
  }

  // Asks GTK directly, so that a mistake in SetWidgetValue cannot be hidden by a matching one in
  // GetWidgetValue.
  static std::string EntryText(int widget) {
    return gtk_entry_get_text(GTK_ENTRY(WidgetHandle[window][widget]));
  }
  static std::string BlockText() {
    GtkTextBuffer* buffer = GTK_TEXT_BUFFER(WidgetAux[window][block]);
    GtkTextIter start, end;
    gtk_text_buffer_get_bounds(buffer, &start, &end);
    gchar* contents = gtk_text_buffer_get_text(buffer, &start, &end, FALSE);
    std::string result = contents;
    g_free(contents);
    return result;
  }
  // A GtkCombo is a container; its text lives in the entry it holds as a public field.
  static GtkEntry* ComboEntry() { return GTK_ENTRY(GTK_COMBO(WidgetHandle[window][combo])->entry); }
  static GtkToggleButton* CheckButton() { return GTK_TOGGLE_BUTTON(WidgetHandle[window][check]); }

  static int window, text, label, button, border, check, block, grid, combo, options, image, menu;
};
int WidgetValues::window, WidgetValues::text, WidgetValues::label, WidgetValues::button,
    WidgetValues::border, WidgetValues::check, WidgetValues::block, WidgetValues::grid,
    WidgetValues::combo, WidgetValues::options, WidgetValues::image, WidgetValues::menu;

// What GTK holds after SetWidgetValue, and what GetWidgetValue gives back.
TEST_F(WidgetValues, TextsCrossToGtkAndBack) {
  // This list, widgets and readable go together by index, so a new kind must be added at the same
  // place in all three. The readers build a std::string straight from GTK's pointer, so an empty
  // value must leave an empty string there and not null.
  std::function<std::string()> heldBy[] = {
      [] { return EntryText(text); },
      [] { return BlockText(); },
      [] { return std::string(gtk_label_get_text(GTK_LABEL(WidgetHandle[window][label]))); },
      [] { return std::string(gtk_button_get_label(GTK_BUTTON(WidgetHandle[window][button]))); },
      [] { return std::string(gtk_frame_get_label(GTK_FRAME(WidgetHandle[window][border]))); },
  };
  const int widgets[] = {text, block, label, button, border};
  // Labels, buttons and border boxes can be written but read back as empty, whatever they show.
  const bool readable[] = {true, true, false, false, false};
  // In ISO-8859-1 the bytes A4, A6 and BD would be a currency sign, a broken bar and one half;
  // here they must become the euro sign, S with caron and the oe ligature. "100% &H1" must pass as
  // plain text, although a check box would read "&H1" as a number.
  const struct {
    std::string value, utf8;
  } values[] = {
      {"M\xFCller", "M\xC3\xBCller"},
      {"Ausgew\xE4hlt", "Ausgew\xC3\xA4hlt"},
      {"caf\xE9", "caf\xC3\xA9"},              // beyond the eight table characters
      {"\xA4 \xA6 \xBD", "\xE2\x82\xAC \xC5\xA0 \xC5\x93"},  // where ISO-8859-15 differs from -1
      {"100% &H1", "100% &H1"},
      {"", ""},
  };
  for (size_t k = 0; k < std::size(widgets); ++k)
    for (const auto& v : values) {
      // Each write replaces the value before it, so the final empty case also shows that old text
      // is cleared.
      EXPECT_EQ(SetWidgetValue(window, widgets[k], v.value), 0);
      EXPECT_EQ(heldBy[k](), v.utf8) << KindOf(window, widgets[k]) << " '" << v.value << "'";
      EXPECT_EQ(GetWidgetValue(window, widgets[k]), readable[k] ? v.value : "")
          << KindOf(window, widgets[k]) << " '" << v.value << "'";
    }
}

TEST_F(WidgetValues, TextBlockKeepsItsLineBreaks) {
  // The sharp s at the end shows that conversion works across line breaks: DF goes in, C3 9F is
  // held, and DF comes back.
  SetWidgetValue(window, block, "Zeile 1\nZeile 2\n\n\xDF");
  EXPECT_EQ(BlockText(), "Zeile 1\nZeile 2\n\n\xC3\x9F");
  EXPECT_EQ(GetWidgetValue(window, block), "Zeile 1\nZeile 2\n\n\xDF");
}

// A character that ISO-8859-15 lacks makes the whole text unreadable.
TEST_F(WidgetValues, TextBeyondIso885915ReadsAsEmpty) {
  // The first two contain an arrow, which the character set lacks; the words around it are lost as
  // well, so no partial text comes back. The third is the currency sign, whose old place A4
  // belongs to the euro sign in ISO-8859-15.
  for (const char* utf8 : {"\xE2\x86\x92", "Pfeil \xE2\x86\x92 hier", "\xC2\xA4"}) {
    // Written straight to GTK, because SetWidgetValue takes its input as ISO-8859-15 and could not
    // produce these characters.
    gtk_entry_set_text(GTK_ENTRY(WidgetHandle[window][text]), utf8);
    EXPECT_EQ(GetWidgetValue(window, text), "") << utf8;
    gtk_text_buffer_set_text(GTK_TEXT_BUFFER(WidgetAux[window][block]), utf8, -1);
    EXPECT_EQ(GetWidgetValue(window, block), "") << utf8;
  }
}

// A combo box exchanges its texts in GTK's own UTF-8, unconverted.
TEST_F(WidgetValues, ComboPassesTextsUnconverted) {
  // The umlaut goes in as C3 BC and comes back as C3 BC, while a text field would return it as the
  // single byte FC.
  for (const char* value : {"Berlin", "gr\xC3\xBCn", ""}) {
    SetWidgetValue(window, combo, value);
    EXPECT_STREQ(gtk_entry_get_text(ComboEntry()), value);
    EXPECT_EQ(GetWidgetValue(window, combo), value);
  }
  // A lone E4 is no UTF-8 (GTK would take it for the start of a three-byte
  // character and read past the end): it can only mean ISO-8859-15's ä.
  SetWidgetValue(window, combo, "gr\xFCn \xE4");
  // The text is not valid UTF-8, so it is converted as a whole: FC becomes C3 BC and E4 becomes C3
  // A4.
  EXPECT_STREQ(gtk_entry_get_text(ComboEntry()), "gr\xC3\xBCn \xC3\xA4");
}

TEST_F(WidgetValues, CheckBoxTakesWholeNumbers) {
  // Any number other than zero ticks the box, including negative and hexadecimal ones and those
  // after a blank. Text that is no number counts as zero.
  const struct {
    std::string value;
    bool ticked;
  } cases[] = {{"1", true},  {"-1", true}, {" 7", true},  {"&H1", true},
               {"0", false}, {"ja", false}, {"", false}, {"&H0", false}};
  for (const auto& c : cases) {
    // The box is first put into the opposite state so that the call under test makes a real
    // change. The event this raises is cleared, which leaves exactly one to expect.
    gtk_toggle_button_set_active(CheckButton(), !c.ticked);
    RecordedEvents.clear();
    SetWidgetValue(window, check, c.value);
    EXPECT_EQ(bool(gtk_toggle_button_get_active(CheckButton())), c.ticked) << "'" << c.value << "'";
    EXPECT_EQ(GetWidgetValue(window, check), c.ticked ? "1" : "0") << "'" << c.value << "'";
    // The change was reported, and the registry followed it, before the call returned.
    ASSERT_EQ(RecordedEvents.size(), 1u) << "'" << c.value << "'";
    EXPECT_EQ(RecordedEvents[0].widget, check);
    // Reads the registry's own record, which must agree with the button without a separate
    // refresh.
    EXPECT_EQ(PropsOf(window, check)->CheckState, c.ticked ? 1 : 0);
  }
  RecordedEvents.clear();
  // The last case left the box cleared, so neither of these two calls changes anything.
  SetWidgetValue(window, check, "0");
  SetWidgetValue(window, check, "0");
  EXPECT_EQ(EventsNamed("CLICK").size(), 0u) << "the state it already had raises nothing";
}

TEST_F(WidgetValues, OptionMenuSelectsByIndex) {
  GtkOptionMenu* menu = GTK_OPTION_MENU(WidgetHandle[window][options]);
  // Starting at "2", each case but the last two moves to a different entry. "abc" after " 1" shows
  // that text without a number selects entry 0 and does not keep the old one, and it leaves the
  // menu at 0 for the loop below.
  const struct {
    std::string value;
    int index;
  } cases[] = {{"2", 2}, {"&H1", 1}, {"0", 0}, {" 1", 1}, {"abc", 0}};
  for (const auto& c : cases) {
    SetWidgetValue(window, options, c.value);
    EXPECT_EQ(gtk_option_menu_get_history(menu), c.index) << "'" << c.value << "'";
    EXPECT_EQ(GetWidgetValue(window, options), std::to_string(c.index)) << "'" << c.value << "'";
  }
  // An index the menu does not have changes nothing, and GTK stays quiet.
  for (const char* beyond : {"3", "-1", "&HFFFFFFFF", "99999999999"}) {
    // The menu has the entries 0 to 2, so 3 is the first one past the end. "&HFFFFFFFF" lies
    // outside whether it is taken as -1 or as 4294967295, and the last value does not fit into 32
    // bits.
    SetWidgetValue(window, options, beyond);
    EXPECT_EQ(gtk_option_menu_get_history(menu), 0) << beyond;
  }
}

// The row comes from the event variables: it is there only while the grid
// list's own selection is being dispatched.
TEST_F(WidgetValues, GridListReadsTheRowOfItsSelectionEvent) {
  std::vector<std::string> seen;
  OnEventHook = [&] {
    // The hook runs for every event, so those of other widgets are skipped here.
    if (EventWidget == grid) seen.push_back(GetWidgetValue(window, grid));
  };
  gtk_clist_select_row(GTK_CLIST(WidgetHandle[window][grid]), 0, 0);
  gtk_clist_select_row(GTK_CLIST(WidgetHandle[window][grid]), 1, 0);
  EXPECT_EQ(seen, (std::vector<std::string>{"0", "1"}));
  // The selection is still on row 1, but its event is over, so there is no row left to report.
  EXPECT_EQ(GetWidgetValue(window, grid), "");

  // The value cannot be returned by GetWidgetValue here, so it tells a tick that has not come yet
  // from one that read an empty string.
  std::string fromTick = "unset";
  OnTickHook = [&] { fromTick = GetWidgetValue(window, grid); };
  guint tick = gtk_timeout_add(100, OnTick, nullptr);
  EXPECT_TRUE(RunUntil([&] { return fromTick != "unset"; }));
  // The hook refers to a local variable, so the timer is stopped before the test ends.
  g_source_remove(tick);
  EXPECT_EQ(fromTick, "");
}

TEST_F(WidgetValues, KindsWithoutAValueAreLeftAlone) {
  // Comparing the pointer afterwards shows that the image still holds the very same picture
  // object.
  GdkPixbuf* picture = gtk_image_get_pixbuf(GTK_IMAGE(WidgetHandle[window][image]));
  for (int widget : {grid, menu, image}) EXPECT_EQ(SetWidgetValue(window, widget, "x"), 0);
  EXPECT_EQ(gtk_image_get_pixbuf(GTK_IMAGE(WidgetHandle[window][image])), picture);
  // GTK returns 1 when the cell exists and holds text; the text itself is not needed, hence the
  // null. It shows that the rows survived the write.
  EXPECT_EQ(gtk_clist_get_text(GTK_CLIST(WidgetHandle[window][grid]), 0, 0, nullptr), 1);
  for (int widget : {label, button, border, menu, image})
    EXPECT_EQ(GetWidgetValue(window, widget), "") << KindOf(window, widget);
}

// Numbers that were never given out, or lie outside the tables.
TEST_F(WidgetValues, NumbersNeverGivenOutDoNothing) {
  // Eleven widgets exist, so 150 and 200 lie inside the table but were never given out, while 201
  // is the first number past it. MaxWindows is likewise a valid window number that was not opened.
  const std::pair<int, int> bad[] = {{window, 0},       {window, -1},       {window, 150},
                                     {window, 200},     {window, 201},      {window, 100000},
                                     {0, 1},            {-1, 1},            {MaxWindows, 1},
                                     {MaxWindows + 1, 1}, {100000, 100000}};
  for (auto [w, i] : bad) {
    EXPECT_EQ(SetWidgetValue(w, i, "1"), 0) << w << "/" << i;
    EXPECT_EQ(GetWidgetValue(w, i), "") << w << "/" << i;
  }
}

}  // namespace
