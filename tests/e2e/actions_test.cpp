// The demo as a process, driven with the test kit and watched from outside
// as a user sees it: its standard output from the start, and events that no
// rule takes.  What each rule does is in rules_test.cpp, what its dialogs
// and widgets hold inside in demo_inside_test.cpp, the program's end in
// startup_test.cpp.  Widgets by the demo's numbers: 6 the option menu, 11
// the text field; menu entries 3 " Zeile2" and 4 " Zeile3".
#include <gtest/gtest.h>

#include "gui/drive.h"
#include "tests/e2e/demo_process.h"
#include "tests/support/refusals.h"
#include "tests/support/test_program.h"

namespace {

class Actions : public testing::Test {
 protected:
  void TearDown() override {
    std::string err = demo.Errors();
    EXPECT_FALSE(HasGtkWarning(err)) << err;
    EXPECT_FALSE(HasRefusal(err)) << err;
    EXPECT_EQ(err.find("fenster-gui:"), std::string::npos) << err;  // no refused request
  }

  // Lines written since `from` that are not a new minute's time line.
  std::vector<std::string> LinesBesidesTheClock(size_t from) {
    std::vector<std::string> lines = demo.Lines(), found;
    for (size_t i = from; i < lines.size(); ++i)
      if (!LooksLikeTimeOfDay(lines[i])) found.push_back(lines[i]);
    return found;
  }

  fenster::drive::Program demo{FENSTER_DEMO_PATH};
};

TEST_F(Actions, OutputStartsWithTheMenuListingThenTheTimeOfDay) {
  std::vector<std::string> lines = demo.Lines();
  ASSERT_GE(lines.size(), 7u);
  const std::vector<std::string> listing = {"Haupteintrag   0", " Dateibox      1",
                                            " Zeile2        2", " Zeile3        3",
                                            "Info           4", " Info          5"};
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 6), listing);
  EXPECT_TRUE(LooksLikeTimeOfDay(lines[6])) << lines[6];
  EXPECT_LE(SecondsApart(lines[6], TimeOfDayNow()), 1) << lines[6];
}

TEST_F(Actions, EventsWithoutARuleChangeNothing) {
  size_t before = demo.Lines().size();
  demo.Key(1, 11, "Return");  // Enter in the text field
  demo.Menu(1, 3);            // " Zeile2"
  demo.Menu(1, 4);            // " Zeile3"
  demo.Option(1, 6, 1);       // the option menu
  demo.Click(1, 3);           // the label "etwas Text"
  EXPECT_FALSE(demo.Shown(2, 0));
  EXPECT_EQ(demo.Value(1, 6), "1");
  EXPECT_TRUE(LinesBesidesTheClock(before).empty());
  EXPECT_EQ(demo.Request("shown 1 0"), "ok 1");  // it runs on
}

}  // namespace
