// How the layer refuses: one line on stderr, FENSTER_GUI_FATAL's abort, and
// the program's texts as the lines quote them.  Without a display: the
// aborted run of the death test must leave no X server behind.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

#include "gui/core/internal.h"
#include "tests/support/refusals.h"

namespace {

// The variable is read at each line, so it may be set once the program runs.
TEST(Refusal, FatalSettingAbortsAtTheFirstLine) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        setenv("FENSTER_GUI_FATAL", "1", 1);
        ShowWindow(7);
        std::exit(0);  // not reached
      },
      testing::KilledBySignal(SIGABRT), "fenster-gui: ShowWindow: window 7 is not open");
}

TEST(Refusal, FatalSettingOfNothingOrZeroDoesNotAbort) {
  for (const char* setting : {"", "0"}) {
    setenv("FENSTER_GUI_FATAL", setting, 1);
    EXPECT_EQ(StderrLinesOf([] { HideWindow(7); }),
              std::vector<std::string>{RefusalLine("HideWindow", "window 7 is not open")})
        << '"' << setting << '"';
  }
  unsetenv("FENSTER_GUI_FATAL");
}

// Whatever a program's text holds, its line stays one line of printable
// ASCII, and a long text does not make a long line.
TEST(Refusal, TextsAreQuotedOnOneLine) {
  const std::string noEncoding = " is no encoding (ISO8859 or UTF8); the setting stays";
  const struct {
    std::string text, quoted;
  } cases[] = {
      {"", "\"\""},
      {"utf8", "\"utf8\""},
      {"zwei\nZeilen", "\"zwei\\x0AZeilen\""},
      {"\"\\", "\"\\x22\\x5C\""},
      {std::string("a\0b", 3), "\"a\\x00b\""},
      {"Gr\xFC\xC3\xBC\x7F", "\"Gr\\xFC\\xC3\\xBC\\x7F\""},
      {std::string(40, 'x'), "\"" + std::string(40, 'x') + "\""},
      {std::string(41, 'x') + "\n", "\"" + std::string(40, 'x') + "\"..."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StderrLinesOf([&] { SetTextEncoding(c.text); }),
              std::vector<std::string>{RefusalLine("SetTextEncoding", c.quoted + noEncoding)});
}

}  // namespace
