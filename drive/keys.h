// Keys as a test names them, for every display: "ctrl+a BackSpace" is two
// chords, the modifiers held around the last key of each; a key is an X
// keysym's name ("Return", "KP_Enter", "adiaeresis") or a character that
// stands for itself ("ä").  X and xkbcommon share the keysyms' values.
#pragma once

#include <string>
#include <vector>

namespace fenster::drive {

using Keysym = unsigned long;

struct Chord {
  std::vector<Keysym> modifiers;  // in the order they go down
  Keysym key = 0;
};

// The chords of keys, with keysymNamed the display's own lookup of a name
// (0 for an unknown one); throws Refusal for an unknown modifier or key.
std::vector<Chord> ReadChords(const std::string& keys, Keysym (*keysymNamed)(const char* name));

// The characters of a UTF-8 text.
std::vector<unsigned> CodePoints(const std::string& utf8);

// The keysym that types the character: Latin-1 characters have their code,
// the others 0x01000000 + code; a line feed is Return, a tab Tab.  Throws
// Refusal for another control character, which no key types.
Keysym KeysymOfCharacter(unsigned point);

}  // namespace fenster::drive
