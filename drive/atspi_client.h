// An AT-SPI client, reading and operating a program's accessible objects
// from outside as a screen reader such as Orca does, over the AT-SPI bus of
// an AccessibilityBus (accessibility_bus.h).  Nothing here knows the layer:
// it sees what any toolkit's bridge gives (GTK 2's atk-bridge, GTK 3's,
// GTK 4's own), and the tree it writes is the one the driver's `accessible`
// request answers with in the program, line for line.
//
// It speaks AT-SPI's D-Bus interfaces itself (org.a11y.atspi.Accessible,
// Action, Text, EditableText, Selection, Value), one synchronous call each
// on a connection of its own: it reads nothing from a cache and takes no
// event, so every read is the program's answer of that moment, and clients
// of several buses may live side by side in one process.  (libatspi keeps
// one connection a process, serves its cache from events, and in its
// Debian 12 version hangs when an event comes in while it waits for an
// answer that its cache lacks.)
//
//   fenster::drive::AccessibilityBus bus;  // before the program starts
//   bus.Start();
//   fenster::drive::Options options;
//   options.environment = bus.ClientEnvironment();
//   fenster::drive::Program demo(path, options);
//   fenster::drive::atspi::Client client(bus);
//   Object window = client.Window(demo.Pid(), "Mein 1.Fenster");
//   Object field = window.Find("text", "Textfeld");
//   field.SetText("Anna");
//
// A call the program cannot answer throws Error, naming the call.
#pragma once

#include <sys/types.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace fenster::drive {

class AccessibilityBus;

namespace atspi {

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The client's connection to the AT-SPI bus, shared by its objects.
struct Link;
using Connection = std::shared_ptr<Link>;

// One accessible object: the bus name of the program that holds it and its
// path there.  An empty Object stands for none.
class Object {
 public:
  Object() = default;
  Object(Connection connection, std::string bus, std::string path);
  explicit operator bool() const { return !path_.empty(); }
  bool operator==(const Object& other) const {
    return bus_ == other.bus_ && path_ == other.path_;
  }

  std::string Role() const;         // as AT-SPI names it: "push button"
  std::string Name() const;         // "" for none
  std::string Description() const;  // "" for none
  // Its states by ATK's names ("enabled", "multi-line", "default"), sorted.
  std::vector<std::string> States() const;
  bool Has(const std::string& state) const;
  // The targets of its relations of that type ("labelled-by", "label-for").
  std::vector<Object> Related(const std::string& relation) const;
  std::vector<Object> Children() const;
  Object Parent() const;
  // The first object of that role and name in its subtree, itself included,
  // depth first; an empty name matches any.  An empty Object when none.
  Object Find(const std::string& role, const std::string& name = "") const;
  std::vector<Object> FindAll(const std::string& role) const;

  // ---- Interfaces: each throws Error where the object lacks it --------------
  // An operation (Do, SetText, Select, SelectRow) returns with the program's
  // answer, and throws Error for a refusal; when the program is still busy
  // with what it caused after OperationMs (a dialog it runs from the
  // handler, which holds its accessibility bridge until it closes), it
  // returns at once, and its answer is not awaited: wait for the effect.
  std::vector<std::string> Interfaces() const;  // "Action", "Text", ...
  std::string Text() const;                     // the Text interface's whole text
  std::vector<std::string> Actions() const;     // their names
  std::string KeyBinding(const std::string& action) const;
  void Do(const std::string& action) const;
  void SetText(const std::string& text) const;  // EditableText
  double Value() const;                         // the Value interface's current value
  void Select(int child) const;                 // Selection, by child index
  std::vector<Object> Selected() const;
  void SelectRow(int row) const;                // Table, from 0
  std::vector<int> SelectedRows() const;

  int ChildCount() const;
  Object Child(int index) const;

  const Connection& Link() const { return connection_; }
  const std::string& Bus() const { return bus_; }
  const std::string& Path() const { return path_; }

 private:
  Connection connection_;
  std::string bus_, path_;
};

inline constexpr int OperationMs = 1000;

// The tree of the object as the driver's `accessible` request writes it:
// one object a line, indented two spaces a level, role, name and
// description in quotes, states in brackets.
std::string TreeText(const Object& root);

class Client {
 public:
  // Connects to the bus's AT-SPI bus, as a screen reader on that desktop.
  explicit Client(const AccessibilityBus& bus, int timeoutMs = 10000);
  ~Client();
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  // The application object of the process, once it has joined the bus.
  Object Application(pid_t pid) const;
  // Its top-level window of that name (a window's name is its title), once
  // it is there; Error when it does not come in time.
  Object Window(pid_t pid, const std::string& name) const;
  // Polls until `holds` is true (each poll reads the program anew); false
  // when it is not within the client's bound.
  bool WaitUntil(const std::function<bool()>& holds) const;

 private:
  Connection connection_;
  int timeoutMs_;
};

}  // namespace atspi
}  // namespace fenster::drive
