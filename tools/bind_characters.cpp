// fenster-bind-characters: gives every character of a UTF-8 text beyond
// ASCII a keycode of its own in the display's keyboard map, for good, so that
// xdotool types it without binding a spare keycode for the moment of the key
// press (a slow client would read the map too late and lose it):
//   build/tools/fenster-bind-characters TEXT
#include <cstdio>

#include "tools/display/x_windows.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s TEXT\n", argv[0]);
    return 2;
  }
  if (!BindCharacters("", argv[1])) {
    std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
    return 1;
  }
  return 0;
}
