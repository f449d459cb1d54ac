// GTK 2's and GTK 3's programs read their own tree (through ATK).
#include "drive/accessible_reading.h"

namespace fenster::drive {

std::unique_ptr<AccessibleReader> StartAccessibleReader(int) { return nullptr; }

const char AccessibleReaderHint[] = "";

}  // namespace fenster::drive
