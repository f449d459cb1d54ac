// GTK 4's programs: read over AT-SPI on a session of the kit's own.
#include <memory>

#include "drive/accessibility_bus.h"
#include "drive/accessible_reading.h"
#include "drive/atspi_client.h"
#include "drive/process.h"
#include "gui/drive.h"

namespace fenster::drive {

namespace {

// Owns the private session and the connection on it for as long as the reader lives; Tree only
// reads through them.
class AtspiReader : public AccessibleReader {
 public:
  explicit AtspiReader(int timeoutMs) {
    if (!bus_.Start(timeoutMs))
      throw Failure("no accessibility session to read the program on: " + bus_.Failure());
    // Should this throw, the destructor body does not run, but bus_ is already built and its own
    // destructor stops the session.
    client_ = std::make_unique<atspi::Client>(bus_, timeoutMs);
  }

  // The client goes before its bus.
  ~AtspiReader() override {
    client_.reset();
    bus_.Stop();
  }

  std::vector<std::string> ProgramEnvironment() const override {
    return bus_.ClientEnvironment();
  }

  std::string Tree(pid_t pid, const std::string& windowName) const override {
    try {
      return atspi::TreeText(client_->Window(pid, windowName));
    } catch (const atspi::Error& error) {
      // Both the search for the window and the walk over its tree can throw here, the walk also
      // when the program ends halfway; callers see one kind of refusal.
      throw Refusal{std::string("read over AT-SPI: ") + error.what()};
    }
  }

 private:
  AccessibilityBus bus_;
  std::unique_ptr<atspi::Client> client_;
};

}  // namespace

std::unique_ptr<AccessibleReader> StartAccessibleReader(int timeoutMs) {
  return std::make_unique<AtspiReader>(timeoutMs);
}

const char AccessibleReaderHint[] =
    "GTK 4's accessible objects are read over AT-SPI: start the program with "
    "Options::accessible (fenster-drive --accessible)";

}  // namespace fenster::drive
