// The driver channel's grammar: the table of words, reading a request line
// and writing one, the escapes, and the replies.
#include "gui/channel/request.h"

namespace fenster::channel {

namespace {

// Turns request lines into requests and back, and builds and takes apart the replies. Both
// directions look the word up in one table, which fixes how many numbers follow it and whether a
// text does, so a line is read and written by the same rules. ParseRequest works left to right
// through word, numbers and text, and stops at the first fault with a reason. Texts go through
// EscapeText on the way out and UnescapeText on the way in, so a line feed inside a text cannot
// end the line.
enum class TextArgument { None, Required, Optional };

struct Word {
  const char* word;
  // The exact count, not a minimum. Serve indexes the numbers without checking how many there are,
  // so a count lowered here would let it read past the vector.
  int numbers;
  TextArgument text;
};

// Every word either side knows.  The first group is what a test writes
// (fenster-drive's standard input); the second what the kit asks the
// program on the way, the gtk- words for input that the program delivers
// itself (Wayland).
constexpr Word Words[] = {
    {"click", 2, TextArgument::None},        {"type", 2, TextArgument::Required},
    {"key", 2, TextArgument::Required},      {"menu", 2, TextArgument::None},
    {"option", 3, TextArgument::None},       {"row", 3, TextArgument::None},
    {"check", 2, TextArgument::None},        {"close", 1, TextArgument::None},
    {"answer-box", 1, TextArgument::None},   {"answer-file", 0, TextArgument::Optional},
    {"value", 2, TextArgument::None},        {"caption", 2, TextArgument::None},
    {"shown", 2, TextArgument::None},        {"box-title", 0, TextArgument::None},
    {"box-text", 0, TextArgument::None},     {"wait-line", 1, TextArgument::Required},
    {"wait-exit", 1, TextArgument::None},    {"screenshot", 1, TextArgument::Required},
    {"accessible", 1, TextArgument::None},

    {"point", 2, TextArgument::None},        {"point-row", 3, TextArgument::None},
    {"point-option", 3, TextArgument::None}, {"point-header", 2, TextArgument::None},
    {"point-entry", 2, TextArgument::None},  {"focus", 2, TextArgument::None},
    {"window", 1, TextArgument::None},       {"settle", 0, TextArgument::None},
    {"utf8", 0, TextArgument::Optional},     {"input-path", 0, TextArgument::None},
    {"gtk-click", 2, TextArgument::None},    {"gtk-keys", 0, TextArgument::Required},
    {"gtk-type", 0, TextArgument::Required}, {"gtk-close", 1, TextArgument::None},
};

const Word* WordNamed(const std::string& word) {
  for (const Word& w : Words)
    if (word == w.word) return &w;
  return nullptr;
}

// Starts from a fresh result, so a refusal carries no half-read word or numbers, and ok stays
// false.
ParsedRequest Refused(std::string reason) {
  ParsedRequest parsed;
  parsed.error = std::move(reason);
  return parsed;
}

// Digits only, no sign, at most nine: never past an int.
bool ReadNumber(const std::string& field, int* number) {
  // An empty field comes from two spaces in a row, as in "click  1 4", and is refused here.
  if (field.empty() || field.size() > 9) return false;
  int value = 0;
  for (char c : field) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  *number = value;
  return true;
}

}  // namespace

ParsedRequest ParseRequest(const std::string& line) {
  if (line.size() > MaxRequestLength)
    return Refused("request longer than " + std::to_string(MaxRequestLength) + " bytes");
  std::string rest = line;
  // Only one carriage return goes, and the length was checked with it still on.
  if (!rest.empty() && rest.back() == '\r') rest.pop_back();
  if (rest.find('\0') != std::string::npos) return Refused("request holds a NUL byte");

  size_t end = rest.find(' ');
  ParsedRequest parsed;
  parsed.request.word = rest.substr(0, end);
  const Word* word = WordNamed(parsed.request.word);
  if (!word) {
    // UnescapeText leaves shown empty when an escape is bad, so the word is then quoted as it
    // came.
    std::string shown;
    if (!UnescapeText(parsed.request.word, &shown)) shown = parsed.request.word;
    return Refused(parsed.request.word.empty() ? "empty request" : "unknown request " + shown);
  }
  // at: where the next field begins, one past the end when there is none.
  size_t at = end == std::string::npos ? rest.size() + 1 : end + 1;

  // For "click 1 4" (9 bytes) at goes 6, 8, then 10, which is past the end: both numbers are read
  // and nothing follows.
  for (int i = 0; i < word->numbers; ++i) {
    if (at > rest.size())
      return Refused(std::string(word->word) + " takes " + std::to_string(word->numbers) +
                     " numbers");
    size_t next = rest.find(' ', at);
    std::string field = rest.substr(at, next == std::string::npos ? next : next - at);
    int number = 0;
    if (!ReadNumber(field, &number))
      return Refused(std::string(word->word) + ": \"" + EscapeText(field) +
                     "\" is no number from 0 to " + std::to_string(MaxNumber));
    parsed.request.numbers.push_back(number);
    at = next == std::string::npos ? rest.size() + 1 : next + 1;
  }

  // A space at the very end still counts as more, with an empty tail: "type 1 3 " has an empty
  // text, "type 1 3" has none and is refused, and so is "close 1 ".
  bool more = at <= rest.size();
  std::string tail = more ? rest.substr(at) : "";
  switch (word->text) {
    case TextArgument::None:
      if (more) return Refused(std::string(word->word) + " takes nothing after its numbers");
      break;
    case TextArgument::Required:
      if (!more) return Refused(std::string(word->word) + " takes a text after its numbers");
      [[fallthrough]];
    case TextArgument::Optional:
      if (!UnescapeText(tail, &parsed.request.text))
        return Refused(std::string(word->word) + ": a backslash begins none of \\\\ \\n \\r");
      break;
  }
  parsed.ok = true;
  return parsed;
}

std::string FormatRequest(const Request& request) {
  std::string line = request.word;
  for (int number : request.numbers) line += " " + std::to_string(number);
  const Word* word = WordNamed(request.word);
  // A required text gets its space even when empty, since ParseRequest would otherwise find it
  // missing. An unknown word loses its text.
  if (word && word->text != TextArgument::None &&
      (word->text == TextArgument::Required || !request.text.empty()))
    line += " " + EscapeText(request.text);
  return line;
}

std::string EscapeText(const std::string& text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    if (c == '\\')
      escaped += "\\\\";
    else if (c == '\n')
      escaped += "\\n";
    else if (c == '\r')
      escaped += "\\r";
    else
      escaped += c;
  }
  return escaped;
}

// Builds the result aside, so text is unchanged when this returns false.
bool UnescapeText(const std::string& escaped, std::string* text) {
  std::string out;
  out.reserve(escaped.size());
  for (size_t i = 0; i < escaped.size(); ++i) {
    if (escaped[i] != '\\') {
      out += escaped[i];
      continue;
    }
    // A backslash at the end of the text yields NUL here, which matches no escape and is refused.
    char next = i + 1 < escaped.size() ? escaped[++i] : '\0';
    if (next == '\\')
      out += '\\';
    else if (next == 'n')
      out += '\n';
    else if (next == 'r')
      out += '\r';
    else
      return false;
  }
  *text = std::move(out);
  return true;
}

std::string OkReply(const std::string& text) {
  return text.empty() ? "ok" : "ok " + EscapeText(text);
}

std::string ErrorReply(const std::string& reason) { return "error " + EscapeText(reason); }

// Sets ok before the escapes are read, so a bad escape returns false with ok already changed. A
// bare "ok" empties text.
bool ParseReply(const std::string& line, bool* ok, std::string* text) {
  std::string escaped;
  if (line == "ok") {
    *ok = true;
  } else if (line.compare(0, 3, "ok ") == 0) {
    *ok = true;
    escaped = line.substr(3);
  } else if (line.compare(0, 6, "error ") == 0) {
    *ok = false;
    escaped = line.substr(6);
  } else {
    return false;
  }
  return UnescapeText(escaped, text);
}

}  // namespace fenster::channel
