// A program of the layer as a screen reader meets it: started by the test
// kit on a private accessibility session of its own (a session bus and an
// AT-SPI bus, ended with it), with what its toolkit needs to join it (GTK 2
// the modules gail and atk-bridge, GTK 3 nothing), and read and operated
// from outside through AT-SPI as Orca does.  TOOLKIT_MAJOR is the build's
// GTK, 2 or 3.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "drive/accessibility_bus.h"
#include "drive/atspi_client.h"
#include "gui/drive.h"

class AtspiProgram {
 public:
  explicit AtspiProgram(const std::string& path);
  ~AtspiProgram();

  fenster::drive::Program& Kit() { return *program_; }
  const fenster::drive::atspi::Client& Client() const { return *client_; }
  // Its application object, and its top-level window of that title once
  // AT-SPI shows it.
  fenster::drive::atspi::Object Application() const;
  fenster::drive::atspi::Object Window(const std::string& title) const;
  // Polls until holds is true; false when it is not in time.
  bool WaitUntil(const std::function<bool()>& holds) const { return client_->WaitUntil(holds); }

 private:
  fenster::drive::AccessibilityBus bus_;
  std::unique_ptr<fenster::drive::Program> program_;
  std::unique_ptr<fenster::drive::atspi::Client> client_;
};

// The roles of the objects a user operates or reads a value from: what a
// screen reader announces as a control.
bool IsControl(const std::string& role);

// The application's window of that name that is showing now, if any.
fenster::drive::atspi::Object ShownWindow(const fenster::drive::atspi::Object& application,
                                          const std::string& name);

// The controls of the window's tree, depth first, that are showing; a part
// of one that carries its name (a combo box's field) is not one more.
std::vector<fenster::drive::atspi::Object> ShownControls(
    const fenster::drive::atspi::Object& window);
