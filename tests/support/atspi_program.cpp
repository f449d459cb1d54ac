/*
 * Starts a program on its own accessibility session and reads its widgets through AT-SPI. The bus
 * comes up first, the program is launched with the environment the bus gives, and the client then
 * looks it up by process id. The free functions work on the objects that the client returns, and
 * take what differs between toolkits from the table Atspi or from TOOLKIT_MAJOR.
 */
#include "tests/support/atspi_program.h"

#include <algorithm>
#include <stdexcept>

AtspiProgram::AtspiProgram(const std::string& path) {
  if (!bus_.Start()) throw std::runtime_error("no accessibility session: " + bus_.Failure());
  fenster::drive::Options options;
  options.environment = bus_.ClientEnvironment();
  // Appended after the assignment above, which would otherwise overwrite it.
  if (TOOLKIT_MAJOR == 2) options.environment.push_back("GTK_MODULES=gail:atk-bridge");
  program_ = std::make_unique<fenster::drive::Program>(path, options);
  client_ = std::make_unique<fenster::drive::atspi::Client>(bus_);
}

// The program ends before its session, so that its bridge finds the bus to
// the end.
AtspiProgram::~AtspiProgram() {
  // The resets are explicit because members are destroyed only after this body, which would be
  // after Stop.
  client_.reset();
  program_.reset();
  bus_.Stop();
}

fenster::drive::atspi::Object AtspiProgram::Window(const std::string& title) const {
  return client_->Window(program_->Pid(), title);
}

fenster::drive::atspi::Object AtspiProgram::Application() const {
  return client_->Application(program_->Pid());
}

namespace {

AtspiToolkit OfThisToolkit() {
  AtspiToolkit gtk{"showing", "alert", "table", TOOLKIT_MAJOR == 2 ? "tree" : "tree table",
                   "icon"};
  gtk.labelFor = gtk.secondLabelled = gtk.keyBindings = gtk.closedMenus = true;
  gtk.checkBoxesAct = gtk.optionItemsAct = gtk.rowsSelect = gtk.barEntriesAct = true;
  if (TOOLKIT_MAJOR < 4) return gtk;
  // The five strings fill the fields in their declared order; the flags keep their default
  // initializers.
  AtspiToolkit gtk4{"visible", "dialog", "filler", "filler", "image"};  // every flag false
  return gtk4;
}

}  // namespace

const AtspiToolkit Atspi = OfThisToolkit();

const char NotOnGtk4[] = "GTK 4.8 gives AT-SPI no way to do it (gui.h, \"On GTK 4\")";

void OpenMenu(fenster::drive::Program& kit, int window) {
  if (!Atspi.closedMenus) kit.Key(window, 0, "F10");
}

fenster::drive::atspi::Object MenuItem(const fenster::drive::atspi::Object& window,
                                       const std::string& name) {
  fenster::drive::atspi::Object found;
  // The loop runs on past a match, so the last one wins; without a match the result is a
  // default-constructed object.
  for (const fenster::drive::atspi::Object& item : window.FindAll("menu item"))
    if (item.Name() == name) found = item;
  return found;
}

std::string SpokenName(const fenster::drive::atspi::Object& object) {
  std::string name = object.Name();
  // "GtkButton" gives "", while "Gtk demo" is kept for its space.
  bool typeName = TOOLKIT_MAJOR == 4 && name.compare(0, 3, "Gtk") == 0 &&
                  name.find(' ') == std::string::npos;
  return typeName ? "" : name;
}

std::string ChosenText(const fenster::drive::atspi::Object& control) {
  std::vector<std::string> interfaces = control.Interfaces();
  // An object with the Text interface answers by it even when its text is empty; labels are
  // searched only without it.
  if (std::find(interfaces.begin(), interfaces.end(), "Text") != interfaces.end())
    return control.Text();
  for (const fenster::drive::atspi::Object& label : control.FindAll("label"))
    if (!label.Text().empty()) return label.Text();
  return "";
}

// A window that goes while it is asked is not shown.
fenster::drive::atspi::Object ShownWindow(const fenster::drive::atspi::Object& application,
                                          const std::string& name) {
  try {
    // An error from one window ends the whole search, with the same result as no match.
    for (const fenster::drive::atspi::Object& window : application.Children())
      if (window.Name() == name && window.Has(Atspi.shown)) return window;
  } catch (const fenster::drive::atspi::Error&) {
  }
  return {};
}

bool IsControl(const std::string& role) {
  // Roles must match exactly: "icon" counts, but GTK 4's "image" and "filler" do not.
  static const char* const roles[] = {"push button", "toggle button", "check box", "combo box",
                                      "text",        "table",         "tree table", "tree",
                                      "icon",        "menu",          "menu item"};
  return std::any_of(std::begin(roles), std::end(roles),
                     [&](const char* control) { return role == control; });
}

namespace {

// A part of a control that carries the control's name (a combo box's field)
// is the control, not one more.
void Collect(const fenster::drive::atspi::Object& object, const std::string& control,
             std::vector<fenster::drive::atspi::Object>& found) {
  // A hidden object drops its whole subtree.
  if (!object.Has(Atspi.shown)) return;
  std::string within = control;
  if (IsControl(object.Role())) {
    within = object.Name();
    // In a combo box "Size", a field "Size" is skipped, but a button "Open" is added and becomes
    // the enclosing name for its own children. Unnamed controls directly under no named one are
    // added too.
    if (control.empty() || within != control) found.push_back(object);
  }
  for (const fenster::drive::atspi::Object& child : object.Children())
    Collect(child, within, found);
}

}  // namespace

std::vector<fenster::drive::atspi::Object> ShownControls(
    const fenster::drive::atspi::Object& window) {
  std::vector<fenster::drive::atspi::Object> found;
  Collect(window, "", found);
  return found;
}
