// A private accessibility session: a D-Bus session bus and an AT-SPI bus on
// it, as a desktop with a screen reader has them, for one test (or run) and
// nobody else.  A program started with ClientEnvironment() joins it as it
// would join a desktop's (GTK 3 as it is, GTK 2 with
// GTK_MODULES=gail:atk-bridge), and an AT-SPI client (atspi_client.h) reads
// it there.
//
// The kit's private displays give their programs no bus at all
// (PrivateSessionEnvironment), so that nothing a program starts outlives it;
// this session is the one a caller starts on purpose, and Stop ends it with
// everything it started on the way: the AT-SPI bus's own daemon, its
// registry, and what the session bus activated for a program.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace fenster::drive {

class AccessibilityBus {
 public:
  AccessibilityBus() = default;
  ~AccessibilityBus() { Stop(); }
  AccessibilityBus(const AccessibilityBus&) = delete;
  AccessibilityBus& operator=(const AccessibilityBus&) = delete;

  // Starts dbus-daemon --session and at-spi-bus-launcher on it; true once
  // the launcher answers with the AT-SPI bus's address.  False, with the
  // reason in Failure(), when either does not come up in time.
  bool Start(int timeoutMs = 10000);
  // Ends every process of the session (they share one process group) and
  // removes its directory.  Start may follow again.
  void Stop();

  const std::string& Failure() const { return failure_; }
  const std::string& SessionAddress() const { return session_; }
  const std::string& AtspiAddress() const { return atspi_; }
  // The process group that holds the session's processes; 0 when stopped.
  pid_t Group() const { return group_; }

  // What a program started on the session needs, as environment changes
  // ("NAME=value" sets, "NAME" removes): the session bus, and no
  // NO_AT_BRIDGE, which would hide it from AT-SPI.
  std::vector<std::string> ClientEnvironment() const;

 private:
  bool StartSessionBus(int timeoutMs);
  bool StartLauncher(int timeoutMs);
  bool Fail(const std::string& reason);

  std::string directory_;  // the buses' sockets and the launcher's runtime directory
  std::string session_, atspi_;
  std::string failure_;
  pid_t group_ = 0;
  pid_t daemon_ = -1, launcher_ = -1;
};

}  // namespace fenster::drive
