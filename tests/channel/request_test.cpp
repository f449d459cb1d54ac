// The driver channel's grammar: which lines are requests, what they hold,
// and the escapes that let a line carry any text.
#include "gui/channel/request.h"

#include <gtest/gtest.h>

namespace {

using namespace fenster::channel;

// Exactly one space parts the last number from the text, and whatever follows belongs to the text.
// So "type 1 3  two  spaces " gives " two  spaces " with its outer spaces kept, and "type 1 3 "
// gives an empty text, while the same line without the last space is refused in
// RefusesWhatIsNoRequestAndSaysWhy. Numbers may have leading zeros: 007 reads as 7.
TEST(Request, ReadsWordsNumbersAndTexts) {
  const struct {
    std::string line;
    Word word;
    std::vector<int> numbers;
    std::string text;
  } cases[] = {
      {"click 1 4", Word::Click, {1, 4}, ""},
      {"type 1 3 Anna M\xC3\xBCller", Word::Type, {1, 3}, "Anna M\xC3\xBCller"},
      {"type 1 3  two  spaces ", Word::Type, {1, 3}, " two  spaces "},
      {"type 1 3 ", Word::Type, {1, 3}, ""},
      {"type 1 3 a\\nb\\\\c\\rd", Word::Type, {1, 3}, "a\nb\\c\rd"},
      {"key 1 0 ctrl+a BackSpace", Word::Key, {1, 0}, "ctrl+a BackSpace"},
      {"option 1 7 2", Word::Option, {1, 7, 2}, ""},
      {"accessible 1", Word::Accessible, {1}, ""},
      {"answer-file", Word::AnswerFile, {}, ""},
      {"answer-file adresse.txt", Word::AnswerFile, {}, "adresse.txt"},
      {"wait-line 2000 Hallo, Anna!", Word::WaitLine, {2000}, "Hallo, Anna!"},
      {"settle", Word::Settle, {}, ""},
      {"settle\r", Word::Settle, {}, ""},  // a line ended by CR LF
      {"close 999999999", Word::Close, {999999999}, ""},
      {"close 007", Word::Close, {7}, ""},
  };
  for (const auto& c : cases) {
    ParsedRequest parsed = ParseRequest(c.line);
    // ASSERT ends the whole test at the first line that fails to parse, since the fields compared
    // below count only after a successful parse.
    ASSERT_TRUE(parsed.ok) << c.line << ": " << parsed.error;
    EXPECT_EQ(parsed.request.word, c.word) << c.line;
    EXPECT_EQ(parsed.request.numbers, c.numbers) << c.line;
    EXPECT_EQ(parsed.request.text, c.text) << c.line;
    // Written out again, the request reads back the same.
    ParsedRequest again = ParseRequest(FormatRequest(parsed.request));
    // The second reading is compared field by field, not line by line, because several lines can
    // mean one request: "close 007" and "close 7" both hold {7}.
    ASSERT_TRUE(again.ok) << FormatRequest(parsed.request);
    EXPECT_EQ(again.request.numbers, c.numbers);
    EXPECT_EQ(again.request.text, c.text);
  }
}

// Every row of the table, written out with its numbers and a text where it
// takes one, reads back as its own word: no two rows share a name, and no
// name holds what the grammar reads as a field.
TEST(Request, EveryRowReadsBackAsItsOwnWord) {
  // The loop runs over the table itself, so a row added there is tested here without a new case.
  for (const RequestRow& row : Requests) {
    // The parentheses matter: they make row.numbers copies of 7, while braces would make a list of
    // two elements, the count and 7. A row that takes no text must get an empty one, because
    // anything after its numbers would be refused.
    Request request{row.word, std::vector<int>(size_t(row.numbers), 7),
                    row.text == Text::Nothing ? "" : "zwei Worte"};
    std::string line = FormatRequest(request);
    ParsedRequest parsed = ParseRequest(line);
    ASSERT_TRUE(parsed.ok) << line << ": " << parsed.error;
    EXPECT_EQ(parsed.request.word, row.word) << line;
    EXPECT_EQ(parsed.request.numbers, request.numbers) << line;
    EXPECT_EQ(parsed.request.text, request.text) << line;
  }
}

// A widget (or menu-bar entry) named in quotes in place of its number, with
// its own escapes; written out again it reads back the same.
TEST(Request, ReadsNamesInPlaceOfAWidgetsNumber) {
  // A name leaves 0 at its place in numbers, so later numbers keep their index: option 1 "Anrede"
  // 2 gives {1, 0, 2}. Inside the quotes \" is an escape too. One literal is split after \x9F
  // because the "e" that follows is a hex digit and would be read as part of the escape.
  const struct {
    std::string line;
    std::vector<int> numbers;
    std::string name, text;
  } cases[] = {
      {"click 1 \"Umrechnen\"", {1, 0}, "Umrechnen", ""},
      {"type 1 \"Name:\" Anna M\xC3\xBCller", {1, 0}, "Name:", "Anna M\xC3\xBCller"},
      {"type 1 \"zwei  Worte\" x", {1, 0}, "zwei  Worte", "x"},
      {"key 1 \"sagt \\\"ja\\\"\" Return", {1, 0}, "sagt \"ja\"", "Return"},
      {"value 1 \"a\\\\b\\nc\"", {1, 0}, "a\\b\nc", ""},
      {"option 1 \"Anrede\" 2", {1, 0, 2}, "Anrede", ""},
      {"menu 1 \"Schlie\xC3\x9F"
       "en\"",
       {1, 0},
       "Schlie\xC3\x9F"
       "en",
       ""},
      {"wait-caption 1 \"Antwort\" 2000 Hallo, Anna!", {1, 0, 2000}, "Antwort", "Hallo, Anna!"},
      {"wait-shown 2 \"Liste\" 500 0", {2, 0, 500, 0}, "Liste", ""},
  };
  for (const auto& c : cases) {
    ParsedRequest parsed = ParseRequest(c.line);
    ASSERT_TRUE(parsed.ok) << c.line << ": " << parsed.error;
    EXPECT_EQ(parsed.request.numbers, c.numbers) << c.line;
    EXPECT_EQ(parsed.request.name, c.name) << c.line;
    EXPECT_EQ(parsed.request.text, c.text) << c.line;
    ParsedRequest again = ParseRequest(FormatRequest(parsed.request));
    ASSERT_TRUE(again.ok) << FormatRequest(parsed.request);
    // This shows that FormatRequest writes the quoted name and not the 0 that stands in numbers; a
    // written 0 would read back with an empty name.
    EXPECT_EQ(again.request.name, c.name) << FormatRequest(parsed.request);
    EXPECT_EQ(again.request.text, c.text);
  }
}

// The messages are compared whole, so a change of wording in the parser must be made here too. Two
// spaces in a row enclose an empty field, hence the \"\" in the message for "click 1  4". The word
// is looked up before escapes are checked, so bad\q is an unknown request. The NUL case passes its
// length, 10, because a string built from the bare literal would end at "click 1" and fail for
// want of a number instead.
TEST(Request, RefusesWhatIsNoRequestAndSaysWhy) {
  const struct {
    std::string line, error;
  } cases[] = {
      {"", "empty request"},
      {"klick 1 4", "unknown request klick"},
      {"CLICK 1 4", "unknown request CLICK"},
      {"click", "click takes 2 numbers"},
      {"click 1", "click takes 2 numbers"},
      {"click 1 4 5", "click takes nothing after its numbers"},
      {"click 1  4", "click: \"\" is no number from 0 to 999999999"},
      {"click -1 4", "click: \"-1\" is no number from 0 to 999999999"},
      {"click +1 4", "click: \"+1\" is no number from 0 to 999999999"},
      {"click 1 4x", "click: \"4x\" is no number from 0 to 999999999"},
      {"click 1 1000000000", "click: \"1000000000\" is no number from 0 to 999999999"},
      {"click 1 99999999999999999999",
       "click: \"99999999999999999999\" is no number from 0 to 999999999"},
      {"type 1 3", "type takes a text after its numbers"},
      {"type 1 3 a\\tb", "type: a backslash begins none of \\\\ \\n \\r"},
      {"type 1 3 a\\", "type: a backslash begins none of \\\\ \\n \\r"},
      {std::string("click 1\0 4", 10), "request holds a NUL byte"},
      {"type 1 3 " + std::string(MaxRequestLength, 'x'), "request longer than 65536 bytes"},
      {"bad\\q", "unknown request bad\\q"},
      {"click \"Hallo\" 4", "click takes no name in place of number 1"},
      {"close \"Hallo\"", "close takes no name in place of number 1"},
      {"point 1 \"OK\"", "point takes no name in place of number 2"},
      {"option 1 2 \"text2\"", "option takes no name in place of number 3"},
      {"click 1 \"\"", "click: an empty name"},
      {"click 1 \"OK", "click: a name without its closing quote (and a space or the end after it)"},
      {"click 1 \"OK\"x",
       "click: a name without its closing quote (and a space or the end after it)"},
      {"click 1 \"O\\tK\"", "click: a backslash in a name begins none of \\\\ \\\" \\n \\r"},
      {"click 1 \"OK\" x", "click takes nothing after its numbers"},
  };
  for (const auto& c : cases) {
    ParsedRequest parsed = ParseRequest(c.line);
    // EXPECT lets the loop go on, so one run reports every row that fails.
    EXPECT_FALSE(parsed.ok) << c.line;
    EXPECT_EQ(parsed.error, c.error) << c.line;
  }
}

// A backslash in the text must itself be escaped: left alone, the two characters \n in the fourth
// text would come back as a line feed. The last text holds a tab, a control byte and 0xFF, which
// is not valid UTF-8, and must return byte for byte.
TEST(Request, EscapesAnyTextIntoOneLineAndBack) {
  for (std::string text : {std::string(""), std::string("plain"), std::string("a\nb\r\nc\\"),
                           std::string("\\n is no line feed"), std::string("\t\x01\xFF", 3)}) {
    std::string escaped = EscapeText(text);
    EXPECT_EQ(escaped.find('\n'), std::string::npos);
    std::string back;
    ASSERT_TRUE(UnescapeText(escaped, &back));
    EXPECT_EQ(back, text);
  }
}

// Without a text the reply is a bare "ok" with no space after it.
TEST(Request, RepliesAreOkWithATextOrAnErrorWithAReason) {
  EXPECT_EQ(OkReply(), "ok");
  EXPECT_EQ(OkReply("zwei\nZeilen"), "ok zwei\\nZeilen");
  EXPECT_EQ(ErrorReply("window 7 is not open"), "error window 7 is not open");
  // It starts false so that the first ParseReply has to set it; the error reply then has to turn
  // it back from true.
  bool ok = false;
  std::string text;
  ASSERT_TRUE(ParseReply("ok zwei\\nZeilen", &ok, &text));
  EXPECT_TRUE(ok);
  EXPECT_EQ(text, "zwei\nZeilen");
  ASSERT_TRUE(ParseReply("error nein", &ok, &text));
  EXPECT_FALSE(ok);
  EXPECT_EQ(text, "nein");
  // The return value tells whether the line is a reply at all, apart from ok, which tells its
  // kind. The word must end after "ok", so "okay" is none, and neither is a reply whose text holds
  // an unknown escape such as \x.
  EXPECT_FALSE(ParseReply("okay", &ok, &text));
  EXPECT_FALSE(ParseReply("ok \\x", &ok, &text));
}

}  // namespace
