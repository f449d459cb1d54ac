// The words of the driver channel: one request a line, one reply a line.
// Shared by the layer, which serves requests on the channel, and the test
// kit, which sends them (and reads the same words from fenster-drive's
// standard input); pure C++, no GTK.
//
// A request is a word, whole numbers, and for some words a text that runs to
// the end of the line, each after one space:
//   click 1 4          type 1 3 Anna Müller          answer-file adresse.txt
// Where a test's request names a widget (or a menu-bar entry), a name in
// double quotes may stand in its number's place, with \" for a quote in it:
//   click 1 "Umrechnen"                type 1 "Name" Anna Müller
// A reply is "ok", "ok TEXT" or "error REASON".  Texts, in requests and
// replies alike, are written with three escapes so that a line holds any
// text: "\\" a backslash, "\n" a line feed, "\r" a carriage return.  A line
// that ends in "\r\n" ends there too.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace fenster::channel {

// ---- The requests ---------------------------------------------------------------
// One row each in Requests below, in the order of Word.  What the program
// does with a request is its case in Serve (gui/channel/serve.cpp), what the
// kit does with a test's its case in Program's Perform (drive/program.cpp):
// both switch over every word, so that a request without its case on either
// side does not compile.
enum class Word {
  // What a test writes: fenster-drive's standard input, Program's operations.
  Click,
  Type,
  Key,
  Menu,
  Option,
  Row,
  Check,
  Close,
  AnswerBox,
  AnswerFile,
  Value,
  Caption,
  Shown,
  BoxTitle,
  BoxText,
  WaitLine,
  WaitExit,
  WaitCaption,
  WaitValue,
  WaitShown,
  Screenshot,
  ExpectPicture,
  Accessible,
  // What the kit asks the program on the way.
  Point,
  PointRow,
  PointOption,
  PointHeader,
  PointEntry,
  Hover,
  Focus,
  FocusText,
  Window,
  Surface,
  Settle,
  Utf8,
  InputPath,
  Steady,
  Find,
  FindEntry,
  Record  // the last word, which OneRowPerWord names
};

// What follows a word's numbers: nothing, a text, or a text or nothing.
enum class Text { Nothing, Required, Optional };

// What the second number names, where a name may stand in its place.
enum class Named { Nothing, Widget, Entry };

struct RequestRow {
  Word word;
  const char* name;              // as a line writes it
  int numbers;                   // the whole numbers after it
  Text text;                     // then a text to the end of the line
  Named named = Named::Nothing;  // a widget or menu-bar entry by name (`find`, `find-entry`)
};

// Each row's comment: what the numbers and the text are (W a window's
// number, I a widget's, 0 the window itself), then, for a test's request,
// what the kit sends the program for it ("handed on": the request as it is),
// and for one the kit asks, what the program replies after "ok".
inline constexpr RequestRow Requests[] = {
    {Word::Click, "click", 2, Text::Nothing, Named::Widget},  // W I: point, the click, settle
    {Word::Type, "type", 2, Text::Required, Named::Widget},   // W I TEXT: focus-text, utf8, keys
    {Word::Key, "key", 2, Text::Required, Named::Widget},     // W I KEYS: focus, the keys
    {Word::Menu, "menu", 2, Text::Nothing, Named::Entry},     // W ENTRY: point-header, point-entry
    {Word::Option, "option", 3, Text::Nothing, Named::Widget},    // W I INDEX: point, point-option
    {Word::Row, "row", 3, Text::Nothing, Named::Widget},          // W I ROW: point-row, the click
    {Word::Check, "check", 2, Text::Nothing, Named::Widget},      // W I: value, point, value
    {Word::Close, "close", 1, Text::Nothing},                     // W: the display's close request
    {Word::AnswerBox, "answer-box", 1, Text::Nothing},            // RESULT: handed on
    {Word::AnswerFile, "answer-file", 0, Text::Optional},         // [PATH]: handed on
    {Word::Value, "value", 2, Text::Nothing, Named::Widget},      // W I: handed on
    {Word::Caption, "caption", 2, Text::Nothing, Named::Widget},  // W I: handed on
    {Word::Shown, "shown", 2, Text::Nothing, Named::Widget},      // W I: handed on
    {Word::BoxTitle, "box-title", 0, Text::Nothing},              // handed on
    {Word::BoxText, "box-text", 0, Text::Nothing},                // handed on
    {Word::WaitLine, "wait-line", 1, Text::Required},             // MS TEXT: nothing, the kit's own
    {Word::WaitExit, "wait-exit", 1, Text::Nothing},              // MS: nothing, the kit's own
    {Word::WaitCaption, "wait-caption", 3, Text::Required,
     Named::Widget},                                                    // W I MS TEXT: handed on
    {Word::WaitValue, "wait-value", 3, Text::Required, Named::Widget},  // W I MS TEXT: handed on
    {Word::WaitShown, "wait-shown", 4, Text::Nothing, Named::Widget},   // W I MS 1|0: handed on
    {Word::Screenshot, "screenshot", 1, Text::Required},         // W FILE: handed on, FILE whole
    {Word::ExpectPicture, "expect-picture", 1, Text::Required},  // W FILE [TOLERANCE]: the same
    {Word::Accessible, "accessible", 1, Text::Nothing},          // W: handed on

    {Word::Point, "point", 2, Text::Nothing},               // W I: the widget's centre, X Y
    {Word::PointRow, "point-row", 3, Text::Nothing},        // W I ROW: the row's centre, X Y
    {Word::PointOption, "point-option", 3, Text::Nothing},  // W I INDEX: the open item's, X Y
    {Word::PointHeader, "point-header", 2, Text::Nothing},  // W ENTRY: its header's, X Y
    {Word::PointEntry, "point-entry", 2, Text::Nothing},    // W ENTRY: its item's, open, X Y
    {Word::Hover, "hover", 0, Text::Nothing},  // nothing, once the pointer is where it was pointed
    {Word::Focus, "focus", 2, Text::Nothing},  // W I: nothing, once it has the focus
    {Word::FocusText, "focus-text", 2,
     Text::Nothing},                               // W I: the same, for a widget that takes text
    {Word::Window, "window", 1, Text::Nothing},    // W: its X window's id
    {Word::Surface, "surface", 1, Text::Nothing},  // W: WIDTH HEIGHT TITLE, as shown
    {Word::Settle, "settle", 0, Text::Nothing},    // nothing, once GTK has handled all
    {Word::Utf8, "utf8", 0, Text::Optional},       // TEXT: the text in UTF-8
    {Word::InputPath, "input-path", 0, Text::Nothing},   // the display it runs on: x11, wayland
    {Word::Steady, "steady", 0, Text::Nothing},          // nothing; no animations from now on
    {Word::Find, "find", 1, Text::Required},             // W NAME: the widget's number I
    {Word::FindEntry, "find-entry", 1, Text::Required},  // W NAME: the menu-bar entry's number
    {Word::Record, "record", 0, Text::Required},         // TOKEN: nothing; marks what is done
};
// A row for every word, in the order of Word.
constexpr bool OneRowPerWord() {
  size_t rows = sizeof Requests / sizeof Requests[0];
  for (size_t i = 0; i < rows; ++i)
    if (Requests[i].word != Word(i)) return false;
  return rows == size_t(Word::Record) + 1;
}
static_assert(OneRowPerWord(), "Requests holds one row per Word, in its order");

// The word's row; one past the table (a word added after Record without
// its row) names no request, and no line reads as it.
inline const RequestRow& RowOf(Word word) {
  static constexpr RequestRow Unlisted = {Word::Click, "(no request)", 0, Text::Nothing};
  return size_t(word) < sizeof Requests / sizeof Requests[0] ? Requests[size_t(word)] : Unlisted;
}
inline std::string NameOf(Word word) { return RowOf(word).name; }

// The longest request line taken; a longer one is refused whole.
inline constexpr size_t MaxRequestLength = 65536;
// Numbers are decimal digits, no sign, at most nine of them.
inline constexpr int MaxNumber = 999999999;

struct Request {
  Request() = default;
  Request(Word word, std::vector<int> numbers = {}, std::string text = "")
      : word(word), numbers(std::move(numbers)), text(std::move(text)) {}

  Word word = Word::Click;
  std::vector<int> numbers;
  std::string text;  // unescaped; empty where the word takes none
  // The name that stood in the second number's place (its row's Named),
  // unescaped; that number is then 0.  Empty where a number stood there.
  std::string name;
};

// A request line (without its line feed) read as a request, or the reason it
// is none: an unknown word, numbers missing, malformed or left over, a name
// where none may stand, an empty or unended name, a NUL byte, a bad escape,
// a line longer than MaxRequestLength.
struct ParsedRequest {
  bool ok = false;
  Request request;
  std::string error;
};
ParsedRequest ParseRequest(const std::string& line);

// The line that ParseRequest reads back as the request (a known word with
// its numbers, name and text).
std::string FormatRequest(const Request& request);

// The escapes both ways.  UnescapeText is false for a backslash that begins
// none of the three escapes.
std::string EscapeText(const std::string& text);
bool UnescapeText(const std::string& escaped, std::string* text);

// Replies, escaped: "ok", "ok TEXT", "error REASON".
std::string OkReply(const std::string& text = "");
std::string ErrorReply(const std::string& reason);

// A reply line taken apart: ok, and the text or reason unescaped.  False for
// a line that is no reply.
bool ParseReply(const std::string& line, bool* ok, std::string* text);

}  // namespace fenster::channel
