// Every rule of the demo's event procedure, driven with the test kit as a
// user drives the real program, and what it shows: the message boxes' titles
// and texts, the file dialog's path in the text field, the second window and
// its rows' numbers, the counter's lines and the clock label.  The demo's
// texts are ISO-8859-15, and so is every text here.  Widgets by the demo's
// numbers: 4 the clock label, 7 "F_enster2", 8 "der Text", 9 the counter
// button, 11 the text field; window 2's grid list is its widget 1; menu
// entries 2 " Dateibox" and 6 " Info".
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "gui/drive.h"
#include "gui/gui.h"
#include "tests/e2e/demo_process.h"
#include "tests/support/test_program.h"

namespace {

class Rules : public testing::Test {
 protected:
  void TearDown() override {
    std::string err = demo.Errors();
    EXPECT_FALSE(HasGtkWarning(err)) << err;
    EXPECT_EQ(err.find("fenster-gui:"), std::string::npos) << err;
  }

  fenster::drive::Program demo{FENSTER_DEMO_PATH};
};

TEST_F(Rules, TextButtonShowsTheFieldsTextInAWarningBox) {
  EXPECT_EQ(demo.Value(1, 11), "gfgfghfhgfhg");
  for (const char* text : {"M\xFCller", "100 % sicher", ""}) {
    demo.Key(1, 11, "ctrl+a BackSpace");
    demo.Type(1, 11, text);
    demo.AnswerBox(ResultOk);
    demo.Click(1, 8);
    EXPECT_EQ(demo.BoxTitle(), "Nachricht");
    EXPECT_EQ(demo.BoxText(), std::string("Der Text aus dem Textfeld: ") + text);
  }
}

TEST_F(Rules, InfoItemShowsAQuestion) {
  demo.AnswerBox(ResultCancel);
  demo.Menu(1, 6);
  EXPECT_EQ(demo.BoxTitle(), "Men\xFC");
  EXPECT_EQ(demo.BoxText(),
            "Info im Men\xFC gedr\xFC"
            "ckt");
}

TEST_F(Rules, FileBoxPutsTheChosenPathIntoTheFieldAndCancelEmptiesIt) {
  char folder[] = "/tmp/fenster-rules-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  std::string file = std::string(folder) + "/brief.txt";
  std::ofstream(file) << "Hallo\n";
  demo.AnswerFile(file);
  demo.Menu(1, 2);
  EXPECT_EQ(demo.Value(1, 11), file);
  demo.AnswerFile("");  // Cancel
  demo.Menu(1, 2);
  EXPECT_EQ(demo.Value(1, 11), "");
  unlink(file.c_str());
  rmdir(folder);
}

TEST_F(Rules, WindowButtonShowsTheSecondWindowWhoseRowsReportTheirNumbers) {
  EXPECT_FALSE(demo.Shown(2, 0));
  demo.Click(1, 7);
  ASSERT_TRUE(demo.Shown(2, 0));
  for (int row : {0, 1, 0}) {
    demo.AnswerBox(ResultOk);
    demo.Row(2, 1, row);
    EXPECT_EQ(demo.BoxTitle(), "Ausgew\xE4hlt");
    EXPECT_EQ(demo.BoxText(), "Folgende Spalte wurde gew\xE4hlt: " + std::to_string(row));
  }
  demo.Close(2);  // only hides it
  EXPECT_FALSE(demo.Shown(2, 0));
  demo.Click(1, 7);
  EXPECT_TRUE(demo.Shown(2, 0));
  EXPECT_EQ(demo.Caption(2, 0), "Mein 2.Fenster");
}

TEST_F(Rules, CounterWritesOneToTenThousandAndLeavesTheLastInTheClockLabel) {
  size_t before = demo.Lines().size();
  demo.Click(1, 9);
  demo.WaitLine("10000", 20000);
  std::vector<std::string> counted;
  std::vector<std::string> lines = demo.Lines();
  for (size_t i = before; i < lines.size(); ++i)
    if (!LooksLikeTimeOfDay(lines[i])) counted.push_back(lines[i]);
  ASSERT_EQ(counted.size(), 10000u);
  for (int i = 1; i <= 10000; ++i) ASSERT_EQ(counted[size_t(i - 1)], std::to_string(i));
  EXPECT_EQ(demo.Caption(1, 4), "10000");
}

}  // namespace
