// The layer's refusal lines, "fenster-gui: <operation>: <reason>".  None may
// reach a test program's stderr: ctest fails the test on one, as on a GTK
// warning, and the end-to-end tests look for them in the stderr of the
// program they started.  A test that provokes refusals on purpose takes them
// with StderrLinesOf and checks them.
#pragma once

#include <functional>
#include <string>
#include <vector>

// The lines written to stderr while action ran, by any thread, each without
// its "\n"; stderr goes to a file meanwhile, so they reach no one else.
std::vector<std::string> StderrLinesOf(const std::function<void()>& action);

// "fenster-gui: <operation>: <reason>".
std::string RefusalLine(const std::string& operation, const std::string& reason);

// The reason of a call from another thread than the layer's.
extern const char* const OtherThreadReason;

// True when the text, e.g. a program's stderr, holds a refusal line.
bool HasRefusal(const std::string& text);
