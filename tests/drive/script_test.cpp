// The script of a recording, from the marks between the program's lines: a
// dialog's answer before the input that opened it, wait-lines for what each
// input made the program write and for nothing else, only the last of a
// great many, and the program's end.
#include "drive/script.h"

#include <gtest/gtest.h>

namespace {

using fenster::drive::Mark;
using fenster::drive::RecordedScript;

TEST(RecordedScript, AnswersComeBeforeTheInputThatOpenedTheirDialog) {
  std::vector<std::string> lines = {"Datei 0", "12:00:00", "Hallo, Anna!", "Antwort: nein",
                                    "12:01:00"};
  std::vector<Mark> marks = {{1, "step", "key 1 \"Name\" ctrl+a"},
                             {1, "step", "type 1 \"Name\" Anna"},
                             {2, "begin",
                              "click 1 \"Gr\xC3\xBC\xC3\x9F"
                              "en\""},
                             {3, "dialog", ""},
                             {3, "answer", "answer-box 2"},
                             {4, "end", ""}};
  EXPECT_EQ(RecordedScript(lines, marks, {"recorded"}, true),
            "# recorded\n"
            "key 1 \"Name\" ctrl+a\n"
            "type 1 \"Name\" Anna\n"
            "answer-box 2\n"
            "click 1 \"Gr\xC3\xBC\xC3\x9F"
            "en\"\n"
            "wait-line 5000 Hallo, Anna!\n"
            "wait-line 5000 Antwort: nein\n"
            "wait-exit 5000\n");
}

// A dialog that opens of its own accord (from a timer) is answered where it
// opened; one opened inside another (a file dialog from a message box) is
// answered first, and both answers come before the input that opened them.
TEST(RecordedScript, AnswersDialogsWhereTheyOpened) {
  std::vector<Mark> marks = {{0, "begin", "menu 1 2"},
                             {0, "dialog", ""},
                             {0, "dialog", ""},
                             {0, "answer", "answer-box 1"},
                             {0, "answer", "answer-file /tmp/a"},
                             {0, "end", ""},
                             {0, "dialog", ""},
                             {0, "answer", "answer-box 3"},
                             {0, "begin", "close 1"},
                             {0, "end", ""}};
  EXPECT_EQ(RecordedScript({}, marks, {}, false),
            "answer-box 1\n"
            "answer-file /tmp/a\n"
            "menu 1 2\n"
            "answer-box 3\n"
            "close 1\n");
}

TEST(RecordedScript, WaitsOnlyForTheLastOfAGreatManyLines) {
  std::vector<std::string> lines;
  for (int i = 1; i <= 12; ++i) lines.push_back(std::to_string(i));
  EXPECT_EQ(RecordedScript(lines, {{0, "begin", "click 1 \"Z\xC3\xA4hler\""}, {12, "end", ""}}, {},
                           false),
            "click 1 \"Z\xC3\xA4hler\"\n"
            "# 11 lines before this one\n"
            "wait-line 5000 12\n");
}

}  // namespace
