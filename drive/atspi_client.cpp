/*
 * Reads and operates other programs' accessible objects by plain D-Bus calls on the AT-SPI bus. A
 * Client opens the connection, finds an application by its process and then a window by its name;
 * from there each Object is a bus name and a path on the shared Link, and its methods ask the
 * program anew instead of caching. Reads go through Call and Property and block until the answer.
 * Operations go through Operate, which waits on a second thread for a limited time, since an
 * action may keep the program busy. Failures surface as Error.
 */
#include "drive/atspi_client.h"

#include <atspi/atspi-constants.h>
#include <atspi/atspi-enum-types.h>
#include <gio/gio.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "drive/accessibility_bus.h"
#include "gui/accessible/tree_text.h"

namespace fenster::drive::atspi {

// The connection, and the operations still waiting for their answers, each
// on a thread of its own: closing the connection ends their waits.
struct Link {
  // Owned: the destructor closes it and drops the reference.
  GDBusConnection* bus = nullptr;
  std::mutex mutex;
  // Guarded by mutex. Threads are added by Operate and joined only in the destructor, so finished
  // ones stay here until then.
  std::vector<std::thread> operations;

  // The order matters: closing makes calls still pending fail, so the joins return soon; joining
  // first could wait as long as the slowest call. The reference goes last.
  ~Link() {
    g_dbus_connection_close_sync(bus, nullptr, nullptr);
    for (std::thread& operation : operations) operation.join();
    g_object_unref(bus);
  }
};

namespace {

// Each call's bound: a program busy in its own work answers within it.
constexpr int CallTimeoutMs = 5000;

constexpr char RegistryBus[] = "org.a11y.atspi.Registry";
constexpr char RootPath[] = "/org/a11y/atspi/accessible/root";
constexpr char NullPath[] = "/org/a11y/atspi/null";  // AT-SPI's object that is none

// A reply, freed with it.
struct Reply {
  GVariant* value = nullptr;
  // Frees the variant once, so a Reply has to be built in place and not copied: a copy would
  // release the same value again.
  ~Reply() {
    if (value) g_variant_unref(value);
  }
  // The child comes with a reference of its own, which the caller must release.
  GVariant* Child(size_t i) const { return g_variant_get_child_value(value, i); }
};

// "Accessible.GetState", for a message.
std::string Method(const std::string& interface, const char* method) {
  // Without a dot rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
  return interface.substr(interface.rfind('.') + 1) + "." + method;
}

// One call on the object, its reply of the type given (a tuple), or Error
// with D-Bus's reason.  parameters is taken (may be null).
Reply Call(const Object& object, const char* interface, const char* method,
           GVariant* parameters, const char* replyType) {
  if (!object) {
    // A fresh variant is floating; sinking it first makes the reference ours, so that the unref
    // frees it.
    if (parameters) g_variant_unref(g_variant_ref_sink(parameters));
    throw Error(Method(interface, method) + ": no object (none was found)");
  }
  GError* error = nullptr;
  // The call takes over floating parameters. A reply of another type than replyType comes back as
  // an error, so callers can unpack without checking.
  GVariant* reply = g_dbus_connection_call_sync(
      object.Link()->bus, object.Bus().c_str(), object.Path().c_str(), interface, method,
      parameters, G_VARIANT_TYPE(replyType), G_DBUS_CALL_FLAGS_NONE, CallTimeoutMs,
      nullptr, &error);
  if (!reply) {
    std::string reason = error ? error->message : "no reply";
    if (error) g_error_free(error);
    throw Error(Method(interface, method) + ": " + reason);
  }
  return Reply{reply};
}

// A property of the object's interface, as the variant inside the reply.
Reply Property(const Object& object, const char* interface, const char* name) {
  Reply reply = Call(object, "org.freedesktop.DBus.Properties", "Get",
                     g_variant_new("(ss)", interface, name), "(v)");
  GVariant* boxed = reply.Child(0);
  // g_variant_get_variant returns a new reference, so the box can be released while the inner
  // value lives on.
  Reply value{g_variant_get_variant(boxed)};
  g_variant_unref(boxed);
  return value;
}

std::string String(GVariant* value) {
  std::string text = g_variant_get_string(value, nullptr);
  return text;
}

constexpr char Accessible[] = "org.a11y.atspi.Accessible";

// The object that an (so) reference names, or an empty one for AT-SPI's null.
Object Referenced(const Object& from, GVariant* reference) {
  // The & formats lend pointers into the reference; they hold only until the caller releases it,
  // so the Object must be built before that.
  const char *bus = nullptr, *path = nullptr;
  g_variant_get(reference, "(&s&o)", &bus, &path);
  if (std::string(path) == NullPath) return Object();
  return Object(from.Link(), bus, path);
}

// A method's one result: the reply's first child as a reference.
Object ReferenceIn(const Object& from, const Reply& reply) {
  GVariant* reference = reply.Child(0);
  Object found = Referenced(from, reference);
  g_variant_unref(reference);
  return found;
}

// The names by which ATK (and so the in-process tree) calls them; AT-SPI's
// own differ only in "is-default".
std::string StateName(int state) {
  // The class reference is taken once and kept for the life of the process, so the nicks stay
  // valid.
  static GEnumClass* names = static_cast<GEnumClass*>(g_type_class_ref(ATSPI_TYPE_STATE_TYPE));
  GEnumValue* value = g_enum_get_value(names, state);
  // A number these headers do not know, from a newer toolkit perhaps, is still shown, as in "state
  // 99", and does not fail the reading.
  std::string name = value ? value->value_nick : "state " + std::to_string(state);
  return name == "is-default" ? "default" : name;
}

// As libatspi's atspi_role_get_name writes it: "push button".
std::string RoleName(int role) {
  static GEnumClass* names = static_cast<GEnumClass*>(g_type_class_ref(ATSPI_TYPE_ROLE));
  GEnumValue* value = g_enum_get_value(names, role);
  std::string name = value ? value->value_nick : "role " + std::to_string(role);
  std::replace(name.begin(), name.end(), '-', ' ');
  return name;
}

std::string RelationName(int type) {
  static GEnumClass* names = static_cast<GEnumClass*>(g_type_class_ref(ATSPI_TYPE_RELATION_TYPE));
  GEnumValue* value = g_enum_get_value(names, type);
  return value ? value->value_nick : "relation " + std::to_string(type);
}

// The index of the named action, or Error.
int ActionIndex(const std::vector<std::string>& names, const std::string& name) {
  // The match is exact, and of two actions with one name the first is taken.
  auto at = std::find(names.begin(), names.end(), name);
  if (at == names.end()) throw Error("the object has no action \"" + name + "\"");
  return int(at - names.begin());
}

// How an operation ended, as its thread tells it.
struct Outcome {
  // Shared by the caller and the operation's thread; mutex guards all the other fields. answered
  // says that the call ended, done what the method returned.
  std::mutex mutex;
  std::condition_variable ended;
  bool answered = false, done = false;
  std::string error;
};

// An operation's call (a method answering a boolean), on a thread of the
// link's; Error for a refusal or an error that comes within OperationMs.
void Operate(const Object& object, const char* interface, const char* method,
             GVariant* parameters, const std::string& what) {
  if (!object) throw Error(Method(interface, method) + ": no object (none was found)");
  // Shared, because the caller may give up waiting and return while the thread has yet to write
  // its result.
  auto outcome = std::make_shared<Outcome>();
  GVariant* sunk = g_variant_ref_sink(parameters);
  // The thread gets a reference to the bare connection and copies of the strings, not the Object:
  // that would keep the Link alive from within a thread which the Link's destructor has to join.
  GDBusConnection* bus = static_cast<GDBusConnection*>(g_object_ref(object.Link()->bus));
  std::string name = object.Bus(), path = object.Path(), call = Method(interface, method);
  // interface and method are captured as pointers, so callers must pass strings that last for the
  // whole program, as the literals and constants here do.
  auto run = [=] {
    GError* error = nullptr;
    // The timeout of -1 is GLib's default, not CallTimeoutMs: the caller's patience is bounded
    // below, the operation's own time is not tied to it.
    GVariant* reply = g_dbus_connection_call_sync(bus, name.c_str(), path.c_str(), interface,
                                                  method, sunk, G_VARIANT_TYPE("(b)"),
                                                  G_DBUS_CALL_FLAGS_NONE, -1, nullptr, &error);
    std::lock_guard<std::mutex> lock(outcome->mutex);
    outcome->answered = true;
    if (reply) g_variant_get(reply, "(b)", &outcome->done);
    if (error) outcome->error = call + ": " + error->message;
    if (reply) g_variant_unref(reply);
    if (error) g_error_free(error);
    g_variant_unref(sunk);
    g_object_unref(bus);
    outcome->ended.notify_all();
  };
  {
    // Held just for adding the thread, and released before the wait, so that other operations can
    // start meanwhile.
    std::lock_guard<std::mutex> lock(object.Link()->mutex);
    object.Link()->operations.emplace_back(run);
  }
  std::unique_lock<std::mutex> lock(outcome->mutex);
  // The predicate covers an answer that came before the wait began as well as spurious wake-ups.
  if (!outcome->ended.wait_for(lock, std::chrono::milliseconds(OperationMs),
                               [&] { return outcome->answered; }))
    return;  // busy with it: see the header
  // An error leaves done false too, so it is checked first to report D-Bus's reason and not a
  // plain refusal.
  if (!outcome->error.empty()) throw Error(outcome->error);
  if (!outcome->done) throw Error(what + " was refused");
}

}  // namespace

// ---- Object ------------------------------------------------------------------------

Object::Object(Connection connection, std::string bus, std::string path)
    : connection_(std::move(connection)), bus_(std::move(bus)), path_(std::move(path)) {}

// The role as a number, named as AT-SPI names it, which a screen reader
// speaks: GetRoleName gives the toolkit's own words for it, GTK 4's
// ("text box", "button") other than ATK's.
std::string Object::Role() const {
  Reply reply = Call(*this, Accessible, "GetRole", nullptr, "(u)");
  GVariant* number = reply.Child(0);
  std::string role = RoleName(int(g_variant_get_uint32(number)));
  g_variant_unref(number);
  return role;
}

// The temporary Reply lives until the end of the full expression, so String has copied the text
// before the variant is freed.
std::string Object::Name() const { return String(Property(*this, Accessible, "Name").value); }

std::string Object::Description() const {
  return String(Property(*this, Accessible, "Description").value);
}

// GetState gives the set as bits, state n at bit n % 32 of word n / 32.
std::vector<std::string> Object::States() const {
  // Worked example: bit 2 set in the second word (w = 1) is state 32 * 1 + 2 = 34.
  Reply reply = Call(*this, Accessible, "GetState", nullptr, "(au)");
  GVariant* words = reply.Child(0);
  std::vector<std::string> names;
  for (gsize w = 0; w < g_variant_n_children(words); ++w) {
    guint32 bits = 0;
    g_variant_get_child(words, w, "u", &bits);
    for (int bit = 0; bit < 32; ++bit)
      if (bits & (1u << bit)) names.push_back(StateName(int(32 * w) + bit));
  }
  g_variant_unref(words);
  // Sorted by name, so the list does not depend on the numbering of the states.
  std::sort(names.begin(), names.end());
  return names;
}

// Fetches the whole set for each question; to test several states of one moment, call States once.
// The name must be spelt as StateName gives it, so "default" and not "is-default".
bool Object::Has(const std::string& state) const {
  std::vector<std::string> states = States();
  return std::find(states.begin(), states.end(), state) != states.end();
}

// Collects the targets of every entry whose type has this name; the result is empty when there is
// none. A null reference among the targets stays in the list as an empty Object.
std::vector<Object> Object::Related(const std::string& relation) const {
  Reply reply = Call(*this, Accessible, "GetRelationSet", nullptr, "(a(ua(so)))");
  GVariant* relations = reply.Child(0);
  std::vector<Object> targets;
  for (gsize r = 0; r < g_variant_n_children(relations); ++r) {
    GVariant* entry = g_variant_get_child_value(relations, r);
    guint32 type = 0;
    GVariant* references = nullptr;
    // The @ format hands out a reference to the inner array, which is why it is released
    // separately from the entry.
    g_variant_get(entry, "(u@a(so))", &type, &references);
    if (RelationName(int(type)) == relation)
      for (gsize t = 0; t < g_variant_n_children(references); ++t) {
        GVariant* reference = g_variant_get_child_value(references, t);
        targets.push_back(Referenced(*this, reference));
        g_variant_unref(reference);
      }
    g_variant_unref(references);
    g_variant_unref(entry);
  }
  g_variant_unref(relations);
  return targets;
}

int Object::ChildCount() const {
  return g_variant_get_int32(Property(*this, Accessible, "ChildCount").value);
}

// The result may be an empty Object, when the program answers with AT-SPI's null; test it before
// use.
Object Object::Child(int index) const {
  return ReferenceIn(*this, Call(*this, Accessible, "GetChildAtIndex",
                                 g_variant_new("(i)", index), "((so))"));
}

// The count is read once, before the loop. Null children are left out, so positions can shift: if
// child 1 of three is null, element 1 of the result is child 2. Use Child where the index itself
// matters.
std::vector<Object> Object::Children() const {
  std::vector<Object> children;
  for (int i = 0, n = ChildCount(); i < n; ++i)
    if (Object child = Child(i)) children.push_back(child);
  return children;
}

Object Object::Parent() const {
  Reply parent = Property(*this, Accessible, "Parent");
  // The property's value is itself the (so) reference, unlike a method's reply, which wraps it in
  // a tuple; hence Referenced and not ReferenceIn.
  return Referenced(*this, parent.value);
}

// Depth first, the object itself before its children, so the first match in tree order wins. An
// empty name matches any name. The name is asked for only where the role fits, which saves a call
// on the other objects.
Object Object::Find(const std::string& role, const std::string& name) const {
  if (Role() == role && (name.empty() || Name() == name)) return *this;
  for (const Object& child : Children())
    if (Object found = child.Find(role, name)) return found;
  return Object();
}

// Same order as Find, and the search goes on below a match, so nested objects of one role are all
// listed.
std::vector<Object> Object::FindAll(const std::string& role) const {
  std::vector<Object> found;
  if (Role() == role) found.push_back(*this);
  for (const Object& child : Children())
    for (const Object& inner : child.FindAll(role)) found.push_back(inner);
  return found;
}

// ---- Interfaces ----------------------------------------------------------------------

std::vector<std::string> Object::Interfaces() const {
  Reply reply = Call(*this, Accessible, "GetInterfaces", nullptr, "(as)");
  GVariant* names = reply.Child(0);
  std::vector<std::string> found;
  for (gsize i = 0; i < g_variant_n_children(names); ++i) {
    const char* name = nullptr;
    g_variant_get_child(names, i, "&s", &name);
    std::string shortName = name;
    // Keeps what follows the last dot: "org.a11y.atspi.Text" becomes "Text".
    found.push_back(shortName.substr(shortName.rfind('.') + 1));
  }
  g_variant_unref(names);
  return found;
}

std::string Object::Text() const {
  constexpr char Text[] = "org.a11y.atspi.Text";
  // The length comes from the program, in characters and not bytes, and serves as the end offset
  // of the range that starts at 0. The two calls are separate, so a text that changes in between
  // is read with the old length.
  int count = g_variant_get_int32(Property(*this, Text, "CharacterCount").value);
  Reply reply = Call(*this, Text, "GetText", g_variant_new("(ii)", 0, count), "(s)");
  GVariant* text = reply.Child(0);
  std::string found = String(text);
  g_variant_unref(text);
  return found;
}

namespace {
constexpr char Action[] = "org.a11y.atspi.Action";
}

// The position in the result is the action's index, which KeyBinding and Do rely on; nothing may
// be skipped or sorted here.
std::vector<std::string> Object::Actions() const {
  int count = g_variant_get_int32(Property(*this, Action, "NActions").value);
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) {
    Reply reply = Call(*this, Action, "GetName", g_variant_new("(i)", i), "(s)");
    GVariant* name = reply.Child(0);
    names.push_back(String(name));
    g_variant_unref(name);
  }
  return names;
}

// Looks the index up anew each time, at one call per action and one for the count, and throws
// Error for an unknown name.
std::string Object::KeyBinding(const std::string& name) const {
  int index = ActionIndex(Actions(), name);
  Reply reply = Call(*this, Action, "GetKeyBinding", g_variant_new("(i)", index), "(s)");
  GVariant* binding = reply.Child(0);
  std::string found = String(binding);
  g_variant_unref(binding);
  return found;
}

// Returning without an Error means that the action was accepted or is still running after
// OperationMs; a caller who needs its effect should wait for that effect.
void Object::Do(const std::string& name) const {
  int index = ActionIndex(Actions(), name);
  Operate(*this, Action, "DoAction", g_variant_new("(i)", index), "the action \"" + name + "\"");
}

// Replaces the whole contents, and ends like Do: a refusal throws, a slow program does not.
void Object::SetText(const std::string& text) const {
  Operate(*this, "org.a11y.atspi.EditableText", "SetTextContents",
          g_variant_new("(s)", text.c_str()), "the text");
}

double Object::Value() const {
  return g_variant_get_double(Property(*this, "org.a11y.atspi.Value", "CurrentValue").value);
}

namespace {
constexpr char Selection[] = "org.a11y.atspi.Selection";
}

// child counts among the object's children as Child does, not among those already selected.
void Object::Select(int child) const {
  Operate(*this, Selection, "SelectChild", g_variant_new("(i)", child),
          "selecting child " + std::to_string(child));
}

std::vector<Object> Object::Selected() const {
  int count = g_variant_get_int32(Property(*this, Selection, "NSelectedChildren").value);
  std::vector<Object> selected;
  // Here i counts within the selection: with children 2 and 5 selected, the loop asks for 0 and 1.
  for (int i = 0; i < count; ++i)
    selected.push_back(ReferenceIn(
        *this, Call(*this, Selection, "GetSelectedChild", g_variant_new("(i)", i), "((so))")));
  return selected;
}

namespace {
constexpr char Table[] = "org.a11y.atspi.Table";
}

// Adds the row to the selection; it does not ask for other rows to be deselected.
void Object::SelectRow(int row) const {
  Operate(*this, Table, "AddRowSelection", g_variant_new("(i)", row),
          "selecting row " + std::to_string(row));
}

std::vector<int> Object::SelectedRows() const {
  Reply reply = Call(*this, Table, "GetSelectedRows", nullptr, "(ai)");
  GVariant* rows = reply.Child(0);
  std::vector<int> found;
  for (gsize i = 0; i < g_variant_n_children(rows); ++i) {
    gint32 row = 0;
    g_variant_get_child(rows, i, "i", &row);
    found.push_back(row);
  }
  g_variant_unref(rows);
  return found;
}

// ---- The tree --------------------------------------------------------------------------

std::string TreeText(const Object& root) {
  using fenster::accessible::TreeEntry;
  // The shared template does the walking and the layout, and these functions supply the data. Each
  // entry costs four calls, for role, name, description and states, so the text is no snapshot of
  // one instant, and an Error from any call ends the walk.
  return fenster::accessible::TreeText<Object>(
      root,
      [](const Object& o) { return TreeEntry{o.Role(), o.Name(), o.Description(), o.States()}; },
      [](const Object& o) { return o.ChildCount(); },
      [](const Object& o, int i) { return o.Child(i); });
}

// ---- Client ------------------------------------------------------------------------------

Client::Client(const AccessibilityBus& bus, int timeoutMs) : timeoutMs_(timeoutMs) {
  GError* error = nullptr;
  GDBusConnection* connection = g_dbus_connection_new_for_address_sync(
      bus.AtspiAddress().c_str(),
      GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                           G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, &error);
  // Thrown before there is a Link, whose destructor needs a connection to close.
  if (!connection) {
    std::string reason = error ? error->message : "";
    if (error) g_error_free(error);
    throw Error("cannot reach the AT-SPI bus \"" + bus.AtspiAddress() + "\": " + reason);
  }
  connection_ = std::make_shared<Link>();
  connection_->bus = connection;
}

// Gives up the client's share of the Link only; Objects still held keep the connection open until
// the last one goes.
Client::~Client() = default;

// Tests before looking at the clock, so the condition is tried at least once even with a timeout
// of 0. The deadline is not enforced inside holds, so a slow call there can overrun it.
bool Client::WaitUntil(const std::function<bool()>& holds) const {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs_);
  for (;;) {
    if (holds()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

// The registry lists the applications on the bus; the bus tells whose
// process each connection is.
Object Client::Application(pid_t pid) const {
  // The registry's root object is the desktop, and its children are the applications.
  Object desktop(connection_, RegistryBus, RootPath), found;
  auto processOf = [&](const Object& app) {
    GVariant* reply = g_dbus_connection_call_sync(
        connection_->bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
        "org.freedesktop.DBus", "GetConnectionUnixProcessID",
        g_variant_new("(s)", app.Bus().c_str()), G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE,
        CallTimeoutMs, nullptr, nullptr);
    // Stays 0 when the bus does not answer, say because the application has just left; that
    // matches no program's process.
    guint32 process = 0;
    if (reply) g_variant_get(reply, "(u)", &process);
    if (reply) g_variant_unref(reply);
    return pid_t(process);
  };
  // The result can be ignored, since found tells the same.
  WaitUntil([&] {
    // An Error ends this round only; the next one reads the list afresh until the time is up.
    try {
      for (const Object& app : desktop.Children())
        if (processOf(app) == pid) found = app;
    } catch (const Error&) {  // the registry is still starting, or an application ending
    }
    return bool(found);
  });
  if (!found) throw Error("process " + std::to_string(pid) + " did not join the AT-SPI bus");
  return found;
}

// Two waits in a row, each with the full timeout: with 10000 ms it can take about 20 s before the
// window is given up. The name must match exactly, and of several windows with that name the last
// listed is returned.
Object Client::Window(pid_t pid, const std::string& name) const {
  Object app = Application(pid), found;
  WaitUntil([&] {
    for (const Object& window : app.Children())
      if (window.Name() == name) found = window;
    return bool(found);
  });
  if (!found) throw Error("process " + std::to_string(pid) + " shows no window \"" + name + "\"");
  return found;
}

}  // namespace fenster::drive::atspi
