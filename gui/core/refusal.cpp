// The one way the layer reports a request it refuses, a line on stderr (and,
// with FENSTER_GUI_FATAL set, the end of the program), and the thread rule:
// only the thread that made the layer's first call may make the others.
#include "gui/core/internal.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

// Read at every line, so that a test or a debugger session may set it late.
bool RefusalsAreFatal() {
  const char* setting = std::getenv("FENSTER_GUI_FATAL");
  return setting && *setting && std::strcmp(setting, "0") != 0;
}

// No thread until the first call claims it; from then on that one.
std::atomic<std::thread::id> LayerThread;

}  // namespace

// One fprintf: a line written from another thread is never torn apart.
void ReportRefusal(const char* operation, const std::string& reason) {
  std::fprintf(stderr, "fenster-gui: %s: %s\n", operation, reason.c_str());
  if (!RefusalsAreFatal()) return;
  std::fflush(stdout);
  std::abort();
}

std::string InQuotes(const std::string& text) {
  constexpr size_t Longest = 40;
  std::string quoted = "\"";
  for (size_t i = 0; i < text.size() && i < Longest; ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
      quoted += char(c);
    } else {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
      quoted += escaped;
    }
  }
  quoted += text.size() > Longest ? "\"..." : "\"";
  return quoted;
}

// The usual case, the layer's own thread, costs one load.
bool OnLayerThread(const char* operation) {
  const std::thread::id self = std::this_thread::get_id();
  std::thread::id owner = LayerThread.load(std::memory_order_acquire);
  if (owner == self) return true;
  if (owner == std::thread::id() && LayerThread.compare_exchange_strong(owner, self)) return true;
  ReportRefusal(operation,
                "called from a thread other than the main loop's (only PostEvent may be); "
                "nothing done");
  return false;
}
