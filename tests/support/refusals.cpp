/*
 * Captures stderr as lines and builds or recognises refusal lines. RefusalLine and HasRefusal each
 * spell out the prefix, so it must change in both.
 */
#include "tests/support/refusals.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>

std::vector<std::string> StderrLinesOf(const std::function<void()>& action) {
  // GoogleTest allows one stderr capture at a time, so action must not start another.
  testing::internal::CaptureStderr();
  action();
  std::istringstream text(testing::internal::GetCapturedStderr());
  std::vector<std::string> lines;
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  return lines;
}

std::string RefusalLine(const std::string& operation, const std::string& reason) {
  return "fenster-gui: " + operation + ": " + reason;
}

const char* const OtherThreadReason =
    "called from a thread other than the main loop's (only PostEvent may be); nothing done";

// At the start of a line, the prefix and an operation's name and colon.
bool HasRefusal(const std::string& text) {
  const std::string prefix = "fenster-gui: ";
  for (size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + 1)) {
    if (at > 0 && text[at - 1] != '\n') continue;
    size_t name = at + prefix.size(), end = name;
    while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]))) ++end;
    // "fenster-gui: SetTooltip: x" counts; "fenster-gui: ready" lacks the colon, and "fenster-gui:
    // : x" has no name.
    if (end > name && end < text.size() && text[end] == ':') return true;
  }
  return false;
}
