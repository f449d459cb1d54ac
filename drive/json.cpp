/*
 * Parses JSON text into a tree of Json values. ParseJson runs one Reader over the text: Value
 * picks a reader by the next character, and the object and array readers call Value again for what
 * they hold, with the position at_ shared by them all. A false return passes straight up through
 * the callers, and ParseJson then drops whatever was filled in so far.
 */
#include "drive/json.h"

#include <cstdlib>
#include <cstring>

namespace fenster::drive {

namespace {

// A recursive descent over the text; any fault makes the whole value null.
class Reader {
 public:
  explicit Reader(const std::string& text) : text_(text) {}

  bool Value(Json& out) {
    Blanks();
    if (at_ >= text_.size()) return false;
    char c = text_[at_];
    if (c == '{') return ObjectValue(out);
    if (c == '[') return ArrayValue(out);
    if (c == '"') {
      out.kind = Json::String;
      return StringValue(out.text);
    }
    if (Word("null")) return true;
    // The kind is set before the two words are tried: NumberValue overwrites it when neither
    // matches, and "false" needs nothing more, as flag starts out false.
    out.kind = Json::Bool;
    if (Word("true")) return out.flag = true;
    if (Word("false")) return true;
    return NumberValue(out);
  }

  bool AtEnd() {
    Blanks();
    return at_ == text_.size();
  }

 private:
  void Blanks() {
    while (at_ < text_.size() && std::strchr(" \t\r\n", text_[at_])) ++at_;
  }
  // Skips blanks even when the character is not there, and moves past the character only when it
  // is.
  bool Take(char c) {
    Blanks();
    if (at_ < text_.size() && text_[at_] == c) return ++at_, true;
    return false;
  }
  bool Word(const char* word) {
    size_t length = std::strlen(word);
    if (text_.compare(at_, length, word) != 0) return false;
    at_ += length;
    return true;
  }

  bool ObjectValue(Json& out) {
    out.kind = Json::Object;
    ++at_;
    if (Take('}')) return true;
    do {
      std::pair<std::string, Json> member;
      if (!Take('"')) return false;
      // Take has consumed the quote, but StringValue expects to stand on it, so the position goes
      // back by one.
      --at_;
      if (!StringValue(member.first) || !Take(':') || !Value(member.second)) return false;
      out.members.push_back(std::move(member));
    } while (Take(','));
    return Take('}');
  }

  bool ArrayValue(Json& out) {
    out.kind = Json::Array;
    ++at_;
    if (Take(']')) return true;
    do {
      // The element is parsed in place at the end of the array.
      out.items.emplace_back();
      if (!Value(out.items.back())) return false;
    } while (Take(','));
    return Take(']');
  }

  // From the opening quote; escapes of characters beyond ASCII become UTF-8.
  bool StringValue(std::string& out) {
    ++at_;
    while (at_ < text_.size() && text_[at_] != '"') {
      char c = text_[at_++];
      if (c != '\\') {
        out += c;
        continue;
      }
      if (at_ >= text_.size()) return false;
      switch (char e = text_[at_++]) {
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u':
          if (at_ + 4 > text_.size()) return false;
          AppendUtf8(out, std::strtoul(text_.substr(at_, 4).c_str(), nullptr, 16));
          at_ += 4;
          break;
        default:
          out += e;  // '"', '\\', '/'
      }
    }
    // False when the text ended before the closing quote; otherwise this steps past that quote.
    return at_++ < text_.size();
  }

  // Two bytes for 0xE4, for example: 0xC0 | 3 gives 0xC3 and 0x80 | 0x24 gives 0xA4. Four hex
  // digits reach 0xFFFF at most, so three bytes are enough.
  static void AppendUtf8(std::string& out, unsigned point) {
    if (point < 0x80) {
      out += static_cast<char>(point);
    } else if (point < 0x800) {
      out += static_cast<char>(0xC0 | point >> 6);
      out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | point >> 12);
      out += static_cast<char>(0x80 | (point >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (point & 0x3F));
    }
  }

  bool NumberValue(Json& out) {
    const char* start = text_.c_str() + at_;
    char* end = nullptr;
    out.number = std::strtod(start, &end);
    if (end == start) return false;
    out.kind = Json::Number;
    at_ += end - start;
    return true;
  }

  const std::string& text_;
  size_t at_ = 0;
};

}  // namespace

const Json& Json::operator[](const std::string& name) const {
  // Static, so that the reference stays valid after the return and lookups can be chained through
  // absent members. Of members with the same name the first is found.
  static const Json none;
  for (const auto& member : members)
    if (member.first == name) return member.second;
  return none;
}

Json ParseJson(const std::string& text) {
  Reader reader(text);
  Json value;
  // Text left over after a complete value makes the result null too.
  if (!reader.Value(value) || !reader.AtEnd()) return Json();
  return value;
}

}  // namespace fenster::drive
