// Every action of the demo, done as a user does it: pointer clicks and keys
// through xdotool on a private Xvfb, with the program's standard output,
// windows and exit status watched from outside.  What a dialog or a widget
// shows inside is checked in-process (demo_inside_test.cpp).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

#include "tests/e2e/demo_process.h"
#include "tests/support/test_program.h"

namespace {

const char* const MenuTitle = "Men\xC3\xBC";  // "Menü", as the X server holds it

class Actions : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(demo.Start()) << demo.Err().Text();
    main = WaitForWindow(demo.X(), "Mein 1.Fenster", 1000);
    ASSERT_NE(main, 0u);
    // The first tick has written the clock: the demo runs its main loop.
    ASSERT_TRUE(demo.Out().WaitForLineCount(7, 5000)) << demo.Out().Text();
  }
  void TearDown() override {
    std::string err = demo.Err().Text();
    EXPECT_FALSE(HasGtkWarning(err)) << err;
    EXPECT_EQ(err.find("fenster-gui:"), std::string::npos) << err;  // no refused request
  }

  // Lines written since the start that are not a new minute's time line.
  std::vector<std::string> LinesBesidesTheClock(size_t from) {
    std::vector<std::string> lines = demo.Out().Lines(), found;
    for (size_t i = from; i < lines.size(); ++i)
      if (!LooksLikeTimeOfDay(lines[i])) found.push_back(lines[i]);
    return found;
  }

  size_t ViewableWindows() {
    size_t count = 0;
    for (const WindowInfo& w : TitledWindows(demo.X())) count += w.viewable;
    return count;
  }

  const std::string& D() const { return demo.DisplayName(); }

  // Opens the first drop-down menu with a click, then walks it with keys.
  void ChooseMenuItem(const std::vector<std::string>& keys) {
    ASSERT_TRUE(ClickAt(D(), main, MenuBarFirstHeader));
    ASSERT_TRUE(PressKeys(D(), keys));
  }

  // Escape answers a dialog like its close button.
  void DismissWithEscape(Window dialog, const std::string& title) {
    ASSERT_TRUE(Focus(D(), dialog));
    ASSERT_TRUE(PressKeys(D(), {"Escape"}));
    EXPECT_TRUE(WaitForWindowGone(demo.X(), title, 3000)) << title;
  }

  void ExpectExitStatusZeroAfterClose() {
    SendCloseRequest(demo.X(), main);
    int status = -1;
    ASSERT_TRUE(demo.WaitForExit(5000, &status));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }

  DemoProcess demo;
  Window main = 0;
};

// One line of the menu-bar listing: the entry, spaces to the next 14-column
// print zone (at least one), then the index with a space for its sign.
std::string ListingLine(const std::string& entry, int index) {
  size_t pad = 14 - entry.size() % 14;
  return entry + std::string(pad, ' ') + " " + std::to_string(index);
}

TEST_F(Actions, OutputStartsWithTheMenuListingThenTheTimeOfDay) {
  std::vector<std::string> lines = demo.Out().Lines();
  const std::vector<std::string> entries{"Haupteintrag", " Dateibox", " Zeile2",
                                         " Zeile3",      "Info",      " Info"};
  ASSERT_GE(lines.size(), 7u);
  EXPECT_EQ(lines[0], "Haupteintrag   0");
  for (int i = 0; i < 6; ++i) EXPECT_EQ(lines[i], ListingLine(entries[i], i)) << i;
  EXPECT_TRUE(LooksLikeTimeOfDay(lines[6])) << lines[6];
  EXPECT_LE(SecondsApart(lines[6], TimeOfDayNow()), 1) << lines[6];
  // Byte for byte: nothing but these six lines comes before the time.
  std::string listing;
  for (int i = 0; i < 6; ++i) listing += lines[i] + "\n";
  EXPECT_EQ(demo.Out().Text().substr(0, listing.size() + 9), listing + lines[6] + "\n");
}

TEST_F(Actions, InfoItemShowsTheQuestionBoxAndTheProgramGoesOn) {
  ChooseMenuItem({"Right", "Down", "Return"});
  Window box = WaitForWindow(demo.X(), MenuTitle, 3000);
  ASSERT_NE(box, 0u) << "no message box titled Menü";
  EXPECT_EQ(TransientFor(demo.X(), box), main);
  DismissWithEscape(box, MenuTitle);
  EXPECT_TRUE(demo.Running());
  ExpectExitStatusZeroAfterClose();
}

TEST_F(Actions, FileBoxItemOpensTheFileDialogAndCancelClosesIt) {
  ChooseMenuItem({"Down", "Return"});
  Window dialog = WaitForWindow(demo.X(), "Datei lesen", 3000);
  ASSERT_NE(dialog, 0u) << "no file dialog";
  DismissWithEscape(dialog, "Datei lesen");
  EXPECT_TRUE(demo.Running());
}

TEST_F(Actions, TextButtonShowsTheTypedTextInAMessage) {
  ASSERT_TRUE(Focus(D(), main));
  ASSERT_TRUE(ClickAt(D(), main, TextFieldCentre));
  ASSERT_TRUE(PressKeys(D(), {"ctrl+a", "BackSpace"}));
  ASSERT_TRUE(TypeText(D(), "M\xC3\xBCller"));
  ASSERT_TRUE(ClickAt(D(), main, TextButtonCentre));
  Window box = WaitForWindow(demo.X(), "Nachricht", 3000);
  ASSERT_NE(box, 0u) << "no message box titled Nachricht";
  DismissWithEscape(box, "Nachricht");
}

TEST_F(Actions, EventsWithoutARuleChangeNothing) {
  size_t before = demo.Out().Lines().size();
  ASSERT_TRUE(Focus(D(), main));
  ASSERT_TRUE(ClickAt(D(), main, TextFieldCentre));
  ASSERT_TRUE(PressKeys(D(), {"Return"}));             // Enter in the text field
  ChooseMenuItem({"Down", "Down", "Return"});          // " Zeile2"
  ChooseMenuItem({"Down", "Down", "Down", "Return"});  // " Zeile3"
  ChooseMenuItem({"Right", "Escape", "Escape"});       // the header "Info" alone
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(ViewableWindows(), 1u);
  EXPECT_TRUE(LinesBesidesTheClock(before).empty());
  EXPECT_TRUE(demo.Running());
}

TEST_F(Actions, SecondWindowShowsSelectionsAndOnlyHidesWhenClosed) {
  ASSERT_TRUE(ClickAt(D(), main, WindowButtonCentre));
  Window second = WaitForWindow(demo.X(), "Mein 2.Fenster", 3000);
  ASSERT_NE(second, 0u);
  WindowInfo info = Describe(demo.X(), second);
  EXPECT_EQ(info.x, Layout::SecondWindow.x);
  EXPECT_EQ(info.y, Layout::SecondWindow.y);
  EXPECT_EQ(info.width, Layout::SecondWindow.width);
  // Tall enough for the whole list.
  EXPECT_GE(info.height, Layout::NameList.y + Layout::NameList.height);

  for (int row : {0, 1}) {
    ASSERT_TRUE(ClickAt(D(), second, GridRowCentre(row)));
    Window box = WaitForWindow(demo.X(), "Ausgew\xC3\xA4hlt", 3000);
    ASSERT_NE(box, 0u) << "row " << row;
    EXPECT_EQ(TransientFor(demo.X(), box), second);
    DismissWithEscape(box, "Ausgew\xC3\xA4hlt");
  }

  SendCloseRequest(demo.X(), second);
  EXPECT_TRUE(WaitForWindowGone(demo.X(), "Mein 2.Fenster", 3000));
  EXPECT_TRUE(demo.Running());
  ASSERT_TRUE(ClickAt(D(), main, WindowButtonCentre));
  EXPECT_NE(WaitForWindow(demo.X(), "Mein 2.Fenster", 3000), 0u) << "not shown again";

  // Closing the main window ends the program although the second is shown.
  ExpectExitStatusZeroAfterClose();
}

TEST_F(Actions, CounterButtonWritesTheLinesOneToTenThousand) {
  size_t before = demo.Out().Lines().size();
  ASSERT_TRUE(ClickAt(D(), main, CounterButtonCentre));
  ASSERT_TRUE(demo.Out().WaitFor(
      [](const std::vector<std::string>& l) { return !l.empty() && l.back() == "10000"; }, 20000));
  std::vector<std::string> counted = LinesBesidesTheClock(before);
  ASSERT_EQ(counted.size(), 10000u);
  for (int i = 1; i <= 10000; ++i) ASSERT_EQ(counted[i - 1], std::to_string(i));
  // The ticks after the run have nothing new to show.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(LinesBesidesTheClock(before).size(), 10000u);
  ExpectExitStatusZeroAfterClose();
}

}  // namespace
