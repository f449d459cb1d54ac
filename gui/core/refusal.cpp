// The one way the layer reports a request it refuses: a line on stderr.
#include "gui/core/internal.h"

#include <cstdio>

void ReportRefusal(const char* operation, const std::string& reason) {
  std::fprintf(stderr, "fenster-gui: %s: %s\n", operation, reason.c_str());
}
