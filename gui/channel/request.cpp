// The driver channel's grammar over its table of requests (request.h):
// reading a request line and writing one, the escapes, and the replies.
#include "gui/channel/request.h"

namespace fenster::channel {

namespace {

// The whole name has to match, case included; null tells ParseRequest that the request is unknown.
const RequestRow* RowNamed(const std::string& name) {
  for (const RequestRow& row : Requests)
    if (name == row.name) return &row;
  return nullptr;
}

ParsedRequest Refused(std::string reason) {
  ParsedRequest parsed;
  parsed.error = std::move(reason);
  return parsed;
}

// Digits only, no sign, at most nine: never past an int.
bool ReadNumber(const std::string& field, int* number) {
  // An empty field comes from two spaces in a row or a space at the end, and is refused, not read
  // as 0. Leading zeros pass: "007" gives 7.
  if (field.empty() || field.size() > 9) return false;
  int value = 0;
  for (char c : field) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  *number = value;
  return true;
}

// A name in double quotes at rest[at]: its text unescaped, and where the
// field after it begins (one past the end when there is none); the reason
// when it is none.
bool ReadName(const std::string& rest, size_t* at, std::string* name, std::string* why) {
  std::string read;
  for (size_t i = *at + 1; i < rest.size(); ++i) {
    char c = rest[i];
    // In `X 1 "OK"` the closing quote is at 7 of 8 characters, so *at becomes 9, one past the end:
    // no field follows. A quote followed by anything but a space leaves the loop for the last
    // refusal.
    if (c == '"') {
      if (i + 1 < rest.size() && rest[i + 1] != ' ') break;
      // An empty name has to be refused, since FormatRequest takes an empty Request::name to mean
      // that the number counts.
      if (read.empty()) {
        *why = "an empty name";
        return false;
      }
      *name = std::move(read);
      *at = i + 2;
      return true;
    }
    if (c != '\\') {
      read += c;
      continue;
    }
    // A backslash at the very end gives '\0', which matches no escape and so is refused.
    char next = i + 1 < rest.size() ? rest[++i] : '\0';
    if (next == '"' || next == '\\')
      read += next;
    else if (next == 'n')
      read += '\n';
    else if (next == 'r')
      read += '\r';
    else {
      *why = "a backslash in a name begins none of \\\\ \\\" \\n \\r";
      return false;
    }
  }
  *why = "a name without its closing quote (and a space or the end after it)";
  return false;
}

// EscapeText goes first: were the quotes marked before it, it would double their backslashes too.
// `a"b\` becomes `"a\"b\\"`, which ReadName turns back.
std::string QuotedName(const std::string& name) {
  std::string quoted = "\"";
  for (char c : EscapeText(name)) {
    if (c == '"') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace

ParsedRequest ParseRequest(const std::string& line) {
  if (line.size() > MaxRequestLength)
    return Refused("request longer than " + std::to_string(MaxRequestLength) + " bytes");
  std::string rest = line;
  // A "\r" that belongs to a text travels escaped, so a raw one here is part of the line's ending.
  if (!rest.empty() && rest.back() == '\r') rest.pop_back();
  if (rest.find('\0') != std::string::npos) return Refused("request holds a NUL byte");

  size_t end = rest.find(' ');
  std::string name = rest.substr(0, end);
  const RequestRow* row = RowNamed(name);
  if (!row) {
    std::string shown;
    if (!UnescapeText(name, &shown)) shown = name;
    return Refused(name.empty() ? "empty request" : "unknown request " + shown);
  }
  ParsedRequest parsed;
  parsed.request.word = row->word;
  // at: where the next field begins, one past the end when there is none.
  size_t at = end == std::string::npos ? rest.size() + 1 : end + 1;

  for (int i = 0; i < row->numbers; ++i) {
    if (at > rest.size())
      return Refused(std::string(row->name) + " takes " + std::to_string(row->numbers) +
                     " numbers");
    if (at < rest.size() && rest[at] == '"') {
      std::string why;
      // Only the second number can be given as a name, and only for a request whose row allows it.
      if (i != 1 || row->named == Named::Nothing)
        return Refused(std::string(row->name) + " takes no name in place of number " +
                       std::to_string(i + 1));
      if (!ReadName(rest, &at, &parsed.request.name, &why))
        return Refused(std::string(row->name) + ": " + why);
      // The 0 holds the name's place, so that later numbers keep their positions and FormatRequest
      // finds index 1 to write the name at.
      parsed.request.numbers.push_back(0);
      continue;
    }
    size_t next = rest.find(' ', at);
    std::string field = rest.substr(at, next == std::string::npos ? next : next - at);
    int number = 0;
    if (!ReadNumber(field, &number))
      return Refused(std::string(row->name) + ": \"" + EscapeText(field) +
                     "\" is no number from 0 to " + std::to_string(MaxNumber));
    parsed.request.numbers.push_back(number);
    at = next == std::string::npos ? rest.size() + 1 : next + 1;
  }

  // Tells a missing text from an empty one: "X 12" leaves at 5 with size 4, so there is none; "X
  // 12 " leaves at 5 with size 5, an empty text that even Text::Required accepts.
  bool more = at <= rest.size();
  std::string tail = more ? rest.substr(at) : "";
  switch (row->text) {
    case Text::Nothing:
      if (more) return Refused(std::string(row->name) + " takes nothing after its numbers");
      break;
    case Text::Required:
      if (!more) return Refused(std::string(row->name) + " takes a text after its numbers");
      [[fallthrough]];
    case Text::Optional:
      if (!UnescapeText(tail, &parsed.request.text))
        return Refused(std::string(row->name) + ": a backslash begins none of \\\\ \\n \\r");
      break;
  }
  parsed.ok = true;
  return parsed;
}

// The inverse of ParseRequest. A name is written only if numbers has an element at index 1 to
// stand in for; the count of numbers is not checked against the row.
std::string FormatRequest(const Request& request) {
  const RequestRow& row = RowOf(request.word);
  std::string line = row.name;
  for (size_t i = 0; i < request.numbers.size(); ++i)
    line += " " + (i == 1 && !request.name.empty() && row.named != Named::Nothing
                       ? QuotedName(request.name)
                       : std::to_string(request.numbers[i]));
  // A required text is written even when empty, as ParseRequest needs the space before it; an
  // empty optional one reads the same when left out.
  if (row.text == Text::Required || (row.text == Text::Optional && !request.text.empty()))
    line += " " + EscapeText(request.text);
  return line;
}

// The result holds no raw line break, so a request or reply stays on one line.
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

// On a bad escape *text keeps its old value, as the result is built aside and moved in at the end.
bool UnescapeText(const std::string& escaped, std::string* text) {
  std::string out;
  out.reserve(escaped.size());
  for (size_t i = 0; i < escaped.size(); ++i) {
    if (escaped[i] != '\\') {
      out += escaped[i];
      continue;
    }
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

// False means that the line is no reply or has a bad escape; in the latter case *ok has already
// been set, so the result has to be checked first.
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
