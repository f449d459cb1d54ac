// A program of the layer as a screen reader meets it: started by the test
// kit on a private accessibility session of its own (a session bus and an
// AT-SPI bus, ended with it), with what its toolkit needs to join it (GTK 2
// the modules gail and atk-bridge, GTK 3 nothing), and read and operated
// from outside through AT-SPI as Orca does.  TOOLKIT_MAJOR is the build's
// GTK, 2, 3 or 4.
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

// What GTK 4.8 gives a screen reader otherwise than GTK 2 and 3 (gui.h, "On
// GTK 4"), for the tests' expectations per toolkit.
struct AtspiToolkit {
  const char* shown;       // the state of what is on screen: GTK 4.8 tells "showing" of none
  const char* messageBox;  // a message box's role
  const char* gridList;    // a grid list's role: GTK 4.8's tree view is a "filler"
  const char* tree;        // the tree demo's role
  const char* image;       // an image's role
  bool labelFor = false;        // the label's LABEL_FOR, the other end of LABELLED_BY
  bool secondLabelled = false;  // a frame's second control labelled by it (GTK 4.8
                                // would join its name with the label's)
  bool keyBindings = false;     // an action's key binding (a mnemonic)
  bool closedMenus = false;     // the items of a menu that is not open (GTK 4: OpenMenu)
  // What AT-SPI can operate: a check box's action, an option menu's item, a
  // list's rows (GTK 4.8's tree view gives it none).
  // A menu bar's entry that has no menu acts too (GTK 4.8: none).
  bool checkBoxesAct = false, optionItemsAct = false, rowsSelect = false, barEntriesAct = false;
};
extern const AtspiToolkit Atspi;
// The reason a case that GTK 4.8 cannot give is skipped.
extern const char NotOnGtk4[];

// Where a closed menu's items are not in the tree (GTK 4), opens the
// window's first menu as a user does, with F10; its items are then read and
// act until one is chosen.
void OpenMenu(fenster::drive::Program& kit, int window);
// The last menu item of that name: an open menu's, not its header.
fenster::drive::atspi::Object MenuItem(const fenster::drive::atspi::Object& window,
                                       const std::string& name);

// The name a screen reader speaks: "" where there is none, also where
// GTK 4.8 gives the widget's type name instead ("GtkButton").
std::string SpokenName(const fenster::drive::atspi::Object& object);

// An option menu's or combo box's chosen text: its Text, or on GTK 4,
// whose drop-down has none, the label that shows it.
std::string ChosenText(const fenster::drive::atspi::Object& control);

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
