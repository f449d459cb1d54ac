// The GTK 2 build's kit: GTK 2 runs on X only, so its programs never take
// input on Wayland, and the kit needs no Wayland library.
#include "drive/input.h"

namespace fenster::drive {

std::unique_ptr<Input> WaylandInput(const Compositor&, int, Ask) {
  return NoInput("this kit is built for GTK 2, whose programs run on X only");
}

}  // namespace fenster::drive
