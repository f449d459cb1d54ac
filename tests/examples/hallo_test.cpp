// The README's first program, run as a user runs it and driven from outside:
// its UTF-8 texts reach the X server unchanged, a typed name comes back in
// UTF-8, the question's answer is the named code, and the close request and
// the menu item end it with status 0.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>

#include "tests/e2e/demo_process.h"
#include "tests/support/refusals.h"
#include "tests/support/test_program.h"

namespace {

const char* const Title = "Grüße – Hallo";
const char* const QuestionTitle = "Grüße – Frage";
constexpr Point NameFieldCentre{175 + 85, 40 + 12};
constexpr Point GreetButtonCentre{15 + 75, 75 + 15};
constexpr Point FileMenuHeader{20, 12};

class Hallo : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(program.Start(HALLO_PATH, Title)) << program.Err().Text();
    main = WaitForWindow(program.X(), Title, 1000);
    ASSERT_NE(main, 0u);
  }
  void TearDown() override {
    std::string err = program.Err().Text();
    EXPECT_FALSE(HasGtkWarning(err)) << err;
    EXPECT_FALSE(HasRefusal(err)) << err;
  }

  bool WaitForLine(const std::string& line, int timeoutMs = 5000) {
    return program.Out().WaitFor(
        [&](const std::vector<std::string>& l) {
          return std::find(l.begin(), l.end(), line) != l.end();
        },
        timeoutMs);
  }

  void ExpectExitStatusZero() {
    int status = -1;
    ASSERT_TRUE(program.WaitForExit(5000, &status));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }

  const std::string& D() const { return program.DisplayName(); }

  DemoProcess program;
  Window main = 0;
};

// The listing counts columns in characters: " Schließen" takes 11 bytes but
// 10 columns, so 4 spaces reach the next 14-column zone.
TEST_F(Hallo, ListsItsMenuInUtf8) {
  ASSERT_TRUE(program.Out().WaitForLineCount(2, 3000)) << program.Out().Text();
  EXPECT_EQ(program.Out().Text(),
            "Datei" + std::string(9, ' ') + " 0\n" + " Schließen" + std::string(4, ' ') + " 1\n");
}

TEST_F(Hallo, GreetsTheTypedNameAndTellsTheAnswer) {
  ASSERT_TRUE(Focus(D(), main));
  ASSERT_TRUE(ClickAt(D(), main, NameFieldCentre));
  ASSERT_TRUE(PressKeys(D(), {"ctrl+a", "BackSpace"}));
  ASSERT_TRUE(TypeText(D(), "Bärbel Müßig"));
  ASSERT_TRUE(ClickAt(D(), main, GreetButtonCentre));
  EXPECT_TRUE(WaitForLine("Hallo, Bärbel Müßig!")) << program.Out().Text();

  Window question = WaitForWindow(program.X(), QuestionTitle, 3000);
  ASSERT_NE(question, 0u) << "no question titled " << QuestionTitle;
  EXPECT_EQ(TransientFor(program.X(), question), main);
  ASSERT_TRUE(Focus(D(), question));
  ASSERT_TRUE(PressKeys(D(), {"Escape"}));  // like closing it: ResultCancel
  EXPECT_TRUE(WaitForLine("Antwort: keine")) << program.Out().Text();

  SendCloseRequest(program.X(), main);
  ExpectExitStatusZero();
}

TEST_F(Hallo, ItsMenuItemEndsIt) {
  ASSERT_TRUE(ClickAt(D(), main, FileMenuHeader));
  ASSERT_TRUE(PressKeys(D(), {"Down", "Return"}));
  ExpectExitStatusZero();
}

}  // namespace
