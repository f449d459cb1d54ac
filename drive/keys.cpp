/*
 * Turns key descriptions and text into keysyms without touching a display. ReadChords splits at
 * spaces, and ReadChord takes the modifiers from the table here and the last key from the caller's
 * lookup, falling back to CodePoints and KeysymOfCharacter for a key written as a character.
 */
#include "drive/keys.h"

#include "drive/process.h"

namespace fenster::drive {

namespace {

struct Modifier {
  const char* name;
  Keysym keysym;  // its left key's
};
constexpr Modifier Modifiers[] = {
    {"ctrl", 0xffe3}, {"control", 0xffe3}, {"shift", 0xffe1}, {"alt", 0xffe9}, {"super", 0xffeb}};

Keysym ModifierNamed(const std::string& name) {
  for (const Modifier& m : Modifiers)
    if (name == m.name) return m.keysym;
  return 0;
}

Chord ReadChord(const std::string& chord, Keysym (*keysymNamed)(const char*)) {
  Chord read;
  size_t at = 0;
  // A plus at the very end is a key, not a separator: in "ctrl++" the first plus ends the modifier
  // "ctrl", and the second is left over as the name "+".
  for (size_t plus; (plus = chord.find('+', at)) != std::string::npos && plus + 1 < chord.size();
       at = plus + 1) {
    Keysym modifier = ModifierNamed(chord.substr(at, plus - at));
    if (!modifier)
      throw Refusal{"unknown modifier \"" + chord.substr(at, plus - at) + "\" in " + chord};
    read.modifiers.push_back(modifier);
  }
  std::string name = chord.substr(at);
  read.key = keysymNamed(name.c_str());
  std::vector<unsigned> points = CodePoints(name);
  if (!read.key && points.size() == 1 && points[0] >= 0x20) read.key = KeysymOfCharacter(points[0]);
  if (!read.key) throw Refusal{"unknown key \"" + name + "\""};
  return read;
}

}  // namespace

std::vector<Chord> ReadChords(const std::string& keys, Keysym (*keysymNamed)(const char*)) {
  std::vector<Chord> chords;
  size_t at = 0;
  while (at < keys.size()) {
    size_t end = keys.find(' ', at);
    if (end == std::string::npos) end = keys.size();
    // Spaces in a row, or at either end, give no chord.
    if (end > at) chords.push_back(ReadChord(keys.substr(at, end - at), keysymNamed));
    at = end + 1;
  }
  return chords;
}

std::vector<unsigned> CodePoints(const std::string& utf8) {
  std::vector<unsigned> points;
  for (size_t i = 0; i < utf8.size();) {
    unsigned char lead = utf8[i];
    int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The mask drops the length bits of the lead byte: for 0xC3 0xA4 it is 0x1F, which leaves 3,
    // and 3 << 6 | 0x24 gives 0xE4.
    unsigned point = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length && i + k < utf8.size(); ++k)
      point = point << 6 | (utf8[i + k] & 0x3F);
    points.push_back(point);
    i += length;
  }
  return points;
}

Keysym KeysymOfCharacter(unsigned point) {
  if (point == '\n') return 0xff0d;  // Return
  if (point == '\t') return 0xff09;  // Tab
  if (point < 0x20 || point == 0x7F)
    throw Refusal{"cannot type the control character " + std::to_string(point)};
  if (point <= 0x7E || (point >= 0xA0 && point <= 0xFF)) return point;
  // U+20AC, for example, becomes 0x010020AC.
  return 0x01000000 | point;
}

}  // namespace fenster::drive
