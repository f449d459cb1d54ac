// The words of the driver channel: one request a line, one reply a line.
// Shared by the layer, which serves requests on the channel, and the test
// kit, which sends them (and reads the same words from fenster-drive's
// standard input); pure C++, no GTK.
//
// A request is a word, whole numbers, and for some words a text that runs to
// the end of the line, each after one space:
//   click 1 4          type 1 3 Anna Müller          answer-file adresse.txt
// A reply is "ok", "ok TEXT" or "error REASON".  Texts, in requests and
// replies alike, are written with three escapes so that a line holds any
// text: "\\" a backslash, "\n" a line feed, "\r" a carriage return.  A line
// that ends in "\r\n" ends there too.
#pragma once

#include <string>
#include <vector>

namespace fenster::channel {

// The longest request line taken; a longer one is refused whole.
inline constexpr size_t MaxRequestLength = 65536;
// Numbers are decimal digits, no sign, at most nine of them.
inline constexpr int MaxNumber = 999999999;

struct Request {
  std::string word;
  std::vector<int> numbers;
  std::string text;  // unescaped; empty where the word takes none
};

// A request line (without its line feed) read as a request, or the reason it
// is none: an unknown word, numbers missing, malformed or left over, a NUL
// byte, a bad escape, a line longer than MaxRequestLength.
struct ParsedRequest {
  bool ok = false;
  Request request;
  std::string error;
};
ParsedRequest ParseRequest(const std::string& line);

// The line that ParseRequest reads back as the request (a known word with
// its numbers and text).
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
