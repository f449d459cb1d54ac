// The `accessible` request where the program cannot read its own tree:
// GTK 4 gives its accessible objects to AT-SPI alone.  There the kit starts
// a private accessibility session for the program (accessibility_bus.h),
// which it joins as it would a desktop's, and reads the window's tree over
// AT-SPI as a screen reader does (atspi_client.h), in the lines that GTK 2
// and GTK 3 programs answer with themselves.  On those the kit hands the
// request on, and starts nothing.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

namespace fenster::drive {

class AccessibleReader {
 public:
  virtual ~AccessibleReader() = default;
  // What the program needs to join the session, as environment changes.
  virtual std::vector<std::string> ProgramEnvironment() const = 0;
  // The tree of the process's top-level window of that name (UTF-8); throws
  // Refusal when it does not show on AT-SPI in time.
  virtual std::string Tree(pid_t pid, const std::string& windowName) const = 0;
};

// The reader of this build's programs when they are to be read (the session
// is then up, and ends with the reader); nullptr where they read their own
// tree.  Throws Failure when the session does not start.
std::unique_ptr<AccessibleReader> StartAccessibleReader(int timeoutMs);

// Why `accessible` is refused where no reader was started: "" where the
// program reads its tree itself.
extern const char AccessibleReaderHint[];

}  // namespace fenster::drive
