// The README's first program, run as a user runs it and driven with the
// test kit: its UTF-8 texts reach the screen unchanged, a typed name comes
// back in UTF-8, the question's answer is the named code, and the close
// request and the menu item end it with status 0.  Widgets by the numbers
// hallo's calls hand out: 3 the greeting's combo box, 4 the name field, 5
// "_Grüßen", 6 the answer label; menu entry 2 " Schließen".
#include <gtest/gtest.h>

#include "gui/drive.h"
#include "gui/gui.h"

namespace {

using fenster::drive::Program;

class Hallo : public testing::Test {
 protected:
  void TearDown() override {
    std::string err = hallo.Errors();
    EXPECT_EQ(err.find("-WARNING"), std::string::npos) << err;
    EXPECT_EQ(err.find("-CRITICAL"), std::string::npos) << err;
    EXPECT_EQ(err.find("fenster-gui:"), std::string::npos) << err;  // nothing refused
  }

  Program hallo{HALLO_PATH};
};

// The listing counts columns in characters: " Schließen" takes 11 bytes but
// 10 columns, so 4 spaces reach the next 14-column zone.
TEST_F(Hallo, ListsItsMenuInUtf8AndShowsItsTexts) {
  EXPECT_EQ(hallo.Lines(), std::vector<std::string>({"Datei" + std::string(9, ' ') + " 0",
                                                     " Schließen" + std::string(4, ' ') + " 1"}));
  EXPECT_EQ(hallo.Caption(1, 0), "Grüße – Hallo");
  EXPECT_EQ(hallo.Caption(1, 5), "Grüßen");  // without the mnemonic's mark
  EXPECT_EQ(hallo.Value(1, 4), "Jürgen");
  EXPECT_EQ(hallo.Value(1, 3), "Hallo");
}

TEST_F(Hallo, GreetsTheTypedNameAndTellsTheAnswer) {
  hallo.Type(1, 4, "Bärbel Müßig");
  EXPECT_EQ(hallo.Value(1, 4), "Bärbel Müßig");
  for (auto [result, said] :
       {std::pair{ResultYes, "ja"}, {ResultNo, "nein"}, {ResultCancel, "keine"}}) {
    hallo.AnswerBox(result);
    hallo.Click(1, 5);
    hallo.WaitLine("Hallo, Bärbel Müßig!");
    hallo.WaitLine(std::string("Antwort: ") + said);
  }
  EXPECT_EQ(hallo.BoxTitle(), "Grüße – Frage");
  EXPECT_EQ(hallo.BoxText(), "Hallo, Bärbel Müßig! Noch einmal?");
  EXPECT_EQ(hallo.Caption(1, 6), "Hallo, Bärbel Müßig!");

  hallo.Type(1, 3, "Servus");  // a greeting of one's own in the combo box's field
  hallo.AnswerBox(ResultNo);
  hallo.Key(1, 0, "alt+g");  // the button's mnemonic
  hallo.WaitLine("Servus, Bärbel Müßig!");

  hallo.Close(1);
  EXPECT_EQ(hallo.WaitExit(), 0);
}

TEST_F(Hallo, ItsMenuItemEndsIt) {
  hallo.Menu(1, 2);
  EXPECT_EQ(hallo.WaitExit(), 0);
}

TEST_F(Hallo, RefusedRequestsNameTheirReason) {
  EXPECT_EQ(hallo.Request("click 1 9"), "error window 1 has no widget 9");
  EXPECT_EQ(hallo.Request("menu 1 1"), "error menu-bar entry 1 is a header");
  EXPECT_EQ(hallo.Request("caption 1 4"), "error widget 4 shows no caption");
  EXPECT_EQ(hallo.Request("check 1 5"), "error widget 5 is no check box");
  EXPECT_EQ(hallo.Request("shown 2 0"), "error window 2 is not open");
  EXPECT_EQ(hallo.Request("wait-line 50 Tschüss"),
            "error no line \"Tschüss\" within 50 ms; its last lines: \"Datei          0\", "
            "\" Schließen     1\"");
  EXPECT_THROW(hallo.Row(1, 3, 0), fenster::drive::Failure);
  // What the kit asks the program on the way is no test's request.
  for (const char* asked :
       {"point 1 5", "point-row 1 5 0", "point-option 1 5 0", "point-header 1 1", "point-entry 1 2",
        "hover", "focus 1 4", "focus-text 1 4", "window 1", "surface 1", "settle", "utf8 a",
        "input-path", "find 1 Name", "find-entry 1 Datei", "record abc"}) {
    std::string word = std::string(asked).substr(0, std::string(asked).find(' '));
    EXPECT_EQ(hallo.Request(asked), "error " + word + " is no request of the kit");
  }
  EXPECT_EQ(hallo.Request("shown 1 0"), "ok 1");  // and it goes on
}

}  // namespace
