// The demo as a process, watched from outside as a user sees it: its standard
// output from the start, and events that no rule takes, with pointer clicks
// and keys through xdotool on a private Xvfb.  What each rule of the event
// procedure does, and what its dialogs and widgets show, is checked
// in-process (demo_inside_test.cpp); the program's end in startup_test.cpp.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/e2e/demo_process.h"
#include "tests/support/refusals.h"
#include "tests/support/test_program.h"

namespace {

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
    EXPECT_FALSE(HasRefusal(err)) << err;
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

  DemoProcess demo;
  Window main = 0;
};

TEST_F(Actions, OutputStartsWithTheMenuListingThenTheTimeOfDay) {
  std::vector<std::string> lines = demo.Out().Lines();
  ASSERT_GE(lines.size(), 7u);
  const std::vector<std::string> listing = {"Haupteintrag   0", " Dateibox      1",
                                            " Zeile2        2", " Zeile3        3",
                                            "Info           4", " Info          5"};
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 6), listing);
  EXPECT_TRUE(LooksLikeTimeOfDay(lines[6])) << lines[6];
  EXPECT_LE(SecondsApart(lines[6], TimeOfDayNow()), 1) << lines[6];
  // Byte for byte: nothing but these six lines comes before the time.
  std::string text;
  for (const std::string& line : listing) text += line + "\n";
  EXPECT_EQ(demo.Out().Text().substr(0, text.size() + 9), text + lines[6] + "\n");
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

}  // namespace
