// The demo as a screen reader meets it from outside: started by the test kit
// on a private accessibility session, its windows read over AT-SPI as Orca
// reads them, and each control operated through AT-SPI (an action, a text
// set through EditableText, a row selected), with what the program does
// seen through the kit: its standard output, its dialogs, its values.
// Widgets by the demo's numbers: 6 the option menu, 11 the text field.
#include <gtest/gtest.h>

#include <set>

#include "gui/gui.h"
#include "tests/support/atspi_program.h"

namespace {

using fenster::drive::atspi::Object;

class DemoAtspi : public testing::Test {
 protected:
  // A message box that a failure left open is answered first.
  void TearDown() override {
    demo.Kit().AnswerBox(ResultCancel);
    demo.Kit().Close(1);
    EXPECT_EQ(demo.Kit().WaitExit(), 0);
  }

  // The program's dialog of that name, once it shows.
  Object Dialog(const std::string& name) {
    Object found;
    demo.WaitUntil([&] {
      found = ShownWindow(demo.Application(), name);
      return bool(found);
    });
    return found;
  }

  AtspiProgram demo{FENSTER_DEMO_PATH};
};

// What a screen reader tells of a control: its name, its value (the text it
// shows or holds), its description.
struct Told {
  const char* role;
  const char* name;
  const char* value;  // the Text interface's text, nullptr for none read
  const char* description;
};

TEST_F(DemoAtspi, EveryControlTellsItsNameValueAndDescription) {
  Object window = demo.Window("Mein 1.Fenster");
  const Told told[] = {
      {"combo box", "Textauswahl", "text1", ""},  // the option menu and its chosen text
      {"push button", "Fenster2", nullptr, "Drück mich!"},
      {"push button", "der Text", nullptr, ""},
      {"push button", "Zähler", nullptr, ""},
      {"text", "Textblock", "ggjhgjhg\nblahblah", ""},
      {"text", "Textfeld", "gfgfghfhgfhg", ""},
  };
  for (const Told& t : told) {
    Object control = window.Find(t.role, t.name);
    ASSERT_TRUE(control) << t.role << " \"" << t.name << "\" in\n" << TreeText(window);
    if (t.value) {
      EXPECT_EQ(ChosenText(control), t.value) << t.name;
    }
    EXPECT_EQ(control.Description(), t.description) << t.name;
  }
  if (Atspi.keyBindings) {
    EXPECT_EQ(window.Find("push button", "Fenster2").KeyBinding("click"), "<Alt>e");
  }

  // Every control has a name, and no two the same one.
  std::set<std::string> names;
  for (const Object& control : ShownControls(window)) {
    EXPECT_NE(SpokenName(control), "") << control.Role() << " in\n" << TreeText(window);
    EXPECT_TRUE(names.insert(control.Role() + " " + control.Name()).second) << control.Name();
  }
}

TEST_F(DemoAtspi, MenuItemsAreNamedAsTheyReadWithoutTheListingsSpace) {
  Object window = demo.Window("Mein 1.Fenster");
  OpenMenu(demo.Kit(), 1);
  std::vector<std::string> items;
  for (const Object& item : window.FindAll("menu item"))
    if (item.Parent().Role() != "combo box" && item.Parent().Parent().Role() != "combo box")
      items.push_back(item.Name());
  // The option menu's items are its own, the rest the menu bar's (GTK 4:
  // its headers too, menu items themselves, and the open menu's items).
  std::vector<std::string> expected = {"Dateibox", "Zeile2", "Zeile3", "Info"};
  if (!Atspi.closedMenus) expected = {"Haupteintrag", "Dateibox", "Zeile2", "Zeile3", "Info"};
  EXPECT_EQ(items, expected) << TreeText(window);
}

TEST_F(DemoAtspi, TextSetThroughAtspiReachesTheProgram) {
  Object window = demo.Window("Mein 1.Fenster");
  window.Find("text", "Textfeld").SetText("Grüße an Anna");
  EXPECT_EQ(demo.Kit().Value(1, 11), "Gr\xFC\xDF" "e an Anna");  // the program's ISO-8859-15
  window.Find("text", "Textblock").SetText("Zeile eins\nZeile zwei");
  EXPECT_EQ(demo.Kit().Value(1, 10), "Zeile eins\nZeile zwei");
}

// A dialog is named by its title, so that Orca reads "Nachricht" and the
// message, not "Warning"; a file dialog too.  They are opened here as a
// user opens them (a dialog opened by an AT-SPI action runs inside the
// program's bridge, which answers nothing until the dialog is closed).
TEST_F(DemoAtspi, DialogsAreNamedByTheirTitlesAndDescribedByTheirMessages) {
  demo.Kit().Click(1, 8);  // "der Text"
  Object box = Dialog("Nachricht");
  ASSERT_TRUE(box) << "no message box \"Nachricht\" in\n" << TreeText(demo.Application());
  EXPECT_EQ(box.Role(), Atspi.messageBox);
  EXPECT_EQ(box.Description(), "Der Text aus dem Textfeld: gfgfghfhgfhg");
  demo.Kit().AnswerBox(ResultOk);
  EXPECT_TRUE(demo.WaitUntil([&] { return !ShownWindow(demo.Application(), "Nachricht"); }));

  demo.Kit().Menu(1, 2);  // " Dateibox"
  EXPECT_TRUE(Dialog("Datei lesen")) << "no file dialog \"Datei lesen\" in\n"
                                     << TreeText(demo.Application());
  demo.Kit().AnswerFile("");
  EXPECT_TRUE(demo.WaitUntil([&] { return !ShownWindow(demo.Application(), "Datei lesen"); }));
}

TEST_F(DemoAtspi, TheOptionMenuTellsTheItemChosenThroughItsAction) {
  Object window = demo.Window("Mein 1.Fenster");
  Object options = window.Find("combo box", "Textauswahl");
  ASSERT_TRUE(options) << TreeText(window);
  if (Atspi.optionItemsAct)
    options.Find("menu item", "text3").Do("click");
  else
    demo.Kit().Option(1, 6, 2);  // GTK 4: chosen through the kit, read over AT-SPI
  EXPECT_TRUE(demo.WaitUntil([&] { return demo.Kit().Value(1, 6) == "2"; }));
  EXPECT_TRUE(demo.WaitUntil([&] { return ChosenText(options) == "text3"; })) << TreeText(options);
  EXPECT_EQ(options.Name(), "Textauswahl");  // its purpose, whatever it shows
}

// Their dialogs are read and answered through the kit: see above.
TEST_F(DemoAtspi, ButtonsAndMenuItemsPressedThroughAtspiRunTheirRules) {
  Object window = demo.Window("Mein 1.Fenster");
  window.Find("push button", "Zähler").Do("click");
  demo.Kit().WaitLine("10000");
  // The clock label, set 10 000 times in one event, reads as the last text.
  EXPECT_TRUE(window.Find("label", "10000")) << TreeText(window);

  OpenMenu(demo.Kit(), 1);
  MenuItem(window, "Dateibox").Do("click");
  demo.Kit().AnswerFile("/tmp/gelesen.txt");
  EXPECT_TRUE(demo.WaitUntil([&] { return demo.Kit().Value(1, 11) == "/tmp/gelesen.txt"; }));

  // On GTK 4 "Info" is an entry of the bar itself, which has no menu.
  if (!Atspi.barEntriesAct) GTEST_SKIP() << "the menu bar's entry: " << NotOnGtk4;
  MenuItem(window, "Info").Do("click");
  demo.Kit().AnswerBox(ResultCancel);
  EXPECT_TRUE(demo.WaitUntil([&] { return demo.Kit().BoxTitle() == "Men\xFC"; }));
  EXPECT_EQ(demo.Kit().BoxText(), "Info im Men\xFC gedr\xFC" "ckt");
  EXPECT_TRUE(demo.WaitUntil([&] { return !ShownWindow(demo.Application(), "Menü"); }));
}

// The list's rule runs its message box from the selection's handler, where
// the program's bridge answers nothing until the box is closed: the kit
// reads and answers the box.
TEST_F(DemoAtspi, TheSecondWindowsListSelectsARowThroughAtspi) {
  if (!Atspi.rowsSelect) GTEST_SKIP() << NotOnGtk4;
  Object main = demo.Window("Mein 1.Fenster");
  main.Find("push button", "Fenster2").Do("click");
  Object second = demo.Window("Mein 2.Fenster");
  ASSERT_TRUE(demo.WaitUntil([&] { return second.Has(Atspi.shown); }));
  Object list = second.Find(Atspi.gridList, "Namen und Orte");
  ASSERT_TRUE(list) << TreeText(second);
  EXPECT_TRUE(list.SelectedRows().empty());
  list.SelectRow(1);  // "Meier", "Entenhausen"
  demo.Kit().AnswerBox(ResultOk);
  EXPECT_EQ(demo.Kit().BoxTitle(), "Ausgew\xE4hlt");
  EXPECT_EQ(demo.Kit().BoxText(), "Folgende Spalte wurde gew\xE4hlt: 1");
  EXPECT_EQ(list.SelectedRows(), std::vector<int>{1});
}

}  // namespace
