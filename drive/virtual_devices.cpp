/*
 * Acts as a Wayland client that asks the compositor for a virtual keyboard and pointer and sends
 * key, motion and button requests through them. Connect comes first: it binds the globals,
 * compiles a US keymap and sends it. Press and Type look keysyms up in that keymap, have AddKeys
 * extend it where one is lacking, and send their keys through KeyEvent. The keymap, its xkb state
 * and the modifiers last sent belong together, so Compile replaces all three. Requests are queued;
 * Sync waits until the compositor has handled them.
 */
#include "drive/virtual_devices.h"

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

#include "drive/process.h"

namespace fenster::drive {

// The two protocols' interfaces, as the client side of libwayland knows
// them: the requests the kit sends, in their order, with their signatures.
// Neither interface has events.
extern const wl_interface VirtualKeyboardInterface, VirtualPointerInterface;

namespace {

// One entry for each argument of the request: an object or a new id needs its interface here, a
// plain number has a null.
const wl_interface* const KeyboardCreation[] = {&wl_seat_interface, &VirtualKeyboardInterface};
const wl_interface* const PointerCreation[] = {&wl_seat_interface, &VirtualPointerInterface};
// Five nulls are enough for the longest signature without objects, "uuuuu".
const wl_interface* const NoTypes[] = {nullptr, nullptr, nullptr, nullptr, nullptr};

// In the signatures u is an unsigned number, i a signed one, f a fixed-point one, h a file
// descriptor, o an object, n a new id, and ? lets the next argument be null. A request's place in
// its array is its opcode.
const wl_message KeyboardManagerRequests[] = {
    {"create_virtual_keyboard", "on", const_cast<const wl_interface**>(KeyboardCreation)}};
const wl_message KeyboardRequests[] = {
    {"keymap", "uhu", const_cast<const wl_interface**>(NoTypes)},
    {"key", "uuu", const_cast<const wl_interface**>(NoTypes)},
    {"modifiers", "uuuu", const_cast<const wl_interface**>(NoTypes)},
    {"destroy", "", const_cast<const wl_interface**>(NoTypes)}};
const wl_message PointerManagerRequests[] = {
    {"create_virtual_pointer", "?on", const_cast<const wl_interface**>(PointerCreation)},
    {"destroy", "", const_cast<const wl_interface**>(NoTypes)}};
// Requests the kit doesn't send are listed too, as leaving one out would shift the opcodes of
// those after it.
const wl_message PointerRequests[] = {
    {"motion", "uff", const_cast<const wl_interface**>(NoTypes)},
    {"motion_absolute", "uuuuu", const_cast<const wl_interface**>(NoTypes)},
    {"button", "uuu", const_cast<const wl_interface**>(NoTypes)},
    {"axis", "uuf", const_cast<const wl_interface**>(NoTypes)},
    {"frame", "", const_cast<const wl_interface**>(NoTypes)},
    {"axis_source", "u", const_cast<const wl_interface**>(NoTypes)},
    {"axis_stop", "uu", const_cast<const wl_interface**>(NoTypes)},
    {"axis_discrete", "uufi", const_cast<const wl_interface**>(NoTypes)},
    {"destroy", "", const_cast<const wl_interface**>(NoTypes)}};

// The numbers are the version, the count of requests and, after the array, the count of events.
// The request count must match the array's length.
const wl_interface KeyboardManagerInterface = {"zwp_virtual_keyboard_manager_v1", 1, 1,
                                               KeyboardManagerRequests,           0, nullptr};
const wl_interface PointerManagerInterface = {
    "zwlr_virtual_pointer_manager_v1", 1, 2, PointerManagerRequests, 0, nullptr};

// Opcodes of the requests above.
enum KeyboardRequest { Keymap = 0, KeyPress = 1, Modifiers = 2, DestroyKeyboard = 3 };
// Places in PointerRequests, counted from 0: frame is the fifth entry, so 4, and destroy the
// ninth, so 8.
enum PointerRequest { MotionAbsolute = 1, Button = 2, Frame = 4, DestroyPointer = 8 };
constexpr uint32_t KeymapFormatXkbV1 = 1;
constexpr uint32_t LeftButtonCode = 0x110;  // BTN_LEFT
constexpr Keysym ShiftKeysym = 0xffe1;      // Shift_L

// The whole US keyboard, and a key of the given names for each added symbol.
std::string KeymapText(const std::vector<Keysym>& added, unsigned firstCode) {
  // Keysym EuroSign alone with firstCode 700 adds the code "<FD0> = 700;" and a key <FD0> whose
  // only level is EuroSign. With one level, such a key never needs shift.
  std::string codes, symbols;
  for (size_t i = 0; i < added.size(); ++i) {
    std::string key = "<FD" + std::to_string(i) + ">";
    char name[64];
    xkb_keysym_get_name(xkb_keysym_t(added[i]), name, sizeof name);
    codes += " " + key + " = " + std::to_string(firstCode + i) + ";";
    symbols += " key " + key + " { type= \"ONE_LEVEL\", [ " + name + " ] };";
  }
  return "xkb_keymap {\n"
         "  xkb_keycodes { include \"evdev+aliases(qwerty)\"" +
         codes +
         " };\n"
         "  xkb_types { include \"complete\" };\n"
         "  xkb_compat { include \"complete\" };\n"
         "  xkb_symbols { include \"pc+us+inet(evdev)\"" +
         symbols +
         " };\n"
         "};\n";
}

struct Globals {
  wl_registry* registry = nullptr;
  wl_proxy *seat = nullptr, *keyboards = nullptr, *pointers = nullptr;
};

// Runs once for each global the compositor announces, while Connect waits in its roundtrip. The
// first seat is kept if there are several; a global that isn't announced leaves its pointer null,
// which Connect tests.
void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
  auto* globals = static_cast<Globals*>(data);
  auto bind = [&](const wl_interface* which) {
    return static_cast<wl_proxy*>(wl_registry_bind(registry, name, which, 1));
  };
  if (std::strcmp(interface, "wl_seat") == 0 && !globals->seat)
    globals->seat = bind(&wl_seat_interface);
  else if (std::strcmp(interface, KeyboardManagerInterface.name) == 0)
    globals->keyboards = bind(&KeyboardManagerInterface);
  else if (std::strcmp(interface, PointerManagerInterface.name) == 0)
    globals->pointers = bind(&PointerManagerInterface);
}

// libwayland calls through the listener's slot when a global goes, so the slot needs a function
// even though there is nothing to do.
void OnGlobalRemoved(void*, wl_registry*, uint32_t) {}

const wl_registry_listener RegistryListener = {OnGlobal, OnGlobalRemoved};

}  // namespace

// Defined after the request tables it points to, while the creation tables above already point to
// it; the extern declaration at the top breaks that circle.
const wl_interface VirtualKeyboardInterface = {"zwp_virtual_keyboard_v1", 1, 4,
                                               KeyboardRequests,          0, nullptr};
const wl_interface VirtualPointerInterface = {"zwlr_virtual_pointer_v1", 1, 9,
                                              PointerRequests,           0, nullptr};

// Returns null with the reason in *why when the compositor or the keymap fails, but a keymap that
// cannot be handed over throws Refusal from SendKeymap. On an early return the destructor releases
// whatever the object holds by then.
std::unique_ptr<VirtualDevices> VirtualDevices::Connect(const std::string& runtimeDir,
                                                        const std::string& socket,
                                                        std::string* why) {
  // Socket "wayland-1" in "/run/user/1000" becomes "/run/user/1000/wayland-1"; an absolute path
  // stands as it is.
  std::string path = socket[0] == '/' ? socket : runtimeDir + "/" + socket;
  std::unique_ptr<VirtualDevices> devices(new VirtualDevices);
  devices->display_ = wl_display_connect(path.c_str());
  if (!devices->display_) {
    *why = "cannot connect to the Wayland compositor at " + path;
    return nullptr;
  }
  Globals globals;
  globals.registry = wl_display_get_registry(devices->display_);
  wl_registry_add_listener(globals.registry, &RegistryListener, &globals);
  // The compositor announces its globals before it answers the roundtrip, so after this line a
  // null pointer means that it has no such global.
  wl_display_roundtrip(devices->display_);
  // Stored before the check below, so that the destructor also frees them when one is missing.
  devices->registry_ = reinterpret_cast<wl_proxy*>(globals.registry);
  devices->seat_ = globals.seat;
  devices->keyboardManager_ = globals.keyboards;
  devices->pointerManager_ = globals.pointers;
  if (!globals.seat || !globals.keyboards || !globals.pointers) {
    *why = std::string("the compositor offers no ") +
           (!globals.seat        ? "seat"
            : !globals.keyboards ? KeyboardManagerInterface.name
                                 : PointerManagerInterface.name) +
           " (sway and the other wlroots compositors offer virtual keyboards and pointers)";
    return nullptr;
  }
  devices->context_ = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
  if (!devices->context_ || !devices->Compile()) {
    *why = "xkbcommon cannot compile a US keymap (is xkb-data installed?)";
    return nullptr;
  }
  // One past the US keymap's highest code, so added keys never take the place of a real one: if
  // the highest were 255, they would get 256, 257 and so on. The Compile above had no added keys
  // and so did not need this value.
  devices->firstAdded_ = xkb_keymap_max_keycode(devices->keymap_) + 1;
  // Opcode 0 creates the device in both managers. The null stands where the new id goes, which
  // libwayland fills in.
  devices->keyboard_ = wl_proxy_marshal_flags(
      devices->keyboardManager_, 0, &VirtualKeyboardInterface, 1, 0, devices->seat_, nullptr);
  devices->pointer_ = wl_proxy_marshal_flags(devices->pointerManager_, 0, &VirtualPointerInterface,
                                             1, 0, devices->seat_, nullptr);
  // The keyboard protocol takes no key before it has a keymap.
  devices->SendKeymap();
  devices->Sync();
  return devices;
}

// The flag on each destroy request also frees the proxy on this side. The managers, seat and
// registry are only freed here, without a request.
VirtualDevices::~VirtualDevices() {
  if (keyboard_)
    wl_proxy_marshal_flags(keyboard_, DestroyKeyboard, nullptr, 1, WL_MARSHAL_FLAG_DESTROY);
  if (pointer_)
    wl_proxy_marshal_flags(pointer_, DestroyPointer, nullptr, 1, WL_MARSHAL_FLAG_DESTROY);
  for (wl_proxy* proxy : {keyboardManager_, pointerManager_, seat_, registry_})
    if (proxy) wl_proxy_destroy(proxy);
  if (state_) xkb_state_unref(state_);
  if (keymap_) xkb_keymap_unref(keymap_);
  if (context_) xkb_context_unref(context_);
  if (display_) {
    // Without this the destroy requests could still be in the queue when the connection closes.
    wl_display_roundtrip(display_);
    wl_display_disconnect(display_);
  }
}

// ---- The pointer -------------------------------------------------------------------

void VirtualDevices::MoveTo(int x, int y, const LayoutBox& layout) {
  // The position is sent as an offset into the layout's box, along with the box's size. With a
  // layout from x -1920 and 3840 wide, x 0 is sent as 1920 of 3840, the middle. The point must not
  // lie left of or above the box, as the offset is unsigned.
  wl_proxy_marshal_flags(pointer_, MotionAbsolute, nullptr, 1, 0, Now(), uint32_t(x - layout.x),
                         uint32_t(y - layout.y), uint32_t(layout.width), uint32_t(layout.height));
  // A frame ends the group of pointer events that belong together.
  wl_proxy_marshal_flags(pointer_, Frame, nullptr, 1, 0);
}

void VirtualDevices::LeftButton(bool down) {
  wl_proxy_marshal_flags(pointer_, Button, nullptr, 1, 0, Now(), LeftButtonCode, uint32_t(down));
  wl_proxy_marshal_flags(pointer_, Frame, nullptr, 1, 0);
}

// ---- The keyboard ------------------------------------------------------------------

bool VirtualDevices::Compile() {
  // Builds the new keymap before letting go of the old one, so on failure the old keymap and state
  // remain in use.
  xkb_keymap* compiled =
      xkb_keymap_new_from_string(context_, KeymapText(added_, firstAdded_).c_str(),
                                 XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS);
  if (!compiled) return false;
  if (state_) xkb_state_unref(state_);
  if (keymap_) xkb_keymap_unref(keymap_);
  keymap_ = compiled;
  state_ = xkb_state_new(keymap_);
  // The new state has no modifier down, so the record of what was sent starts from none too.
  sentModifiers_ = {};
  return true;
}

// The keymap as the compositor reads it: whole, in a file of its own.
void VirtualDevices::SendKeymap() {
  char* text = xkb_keymap_get_as_string(keymap_, XKB_KEYMAP_FORMAT_TEXT_V1);
  // The size counts the closing zero, as the reader takes the text for a C string.
  size_t size = std::strlen(text) + 1;
  int fd = memfd_create("fenster-drive-keymap", MFD_CLOEXEC);
  bool written = fd >= 0 && write(fd, text, size) == ssize_t(size);
  std::free(text);
  if (!written) {
    if (fd >= 0) close(fd);
    throw Refusal{"cannot hand the compositor a keymap"};
  }
  wl_proxy_marshal_flags(keyboard_, Keymap, nullptr, 1, 0, KeymapFormatXkbV1, fd, uint32_t(size));
  // libwayland duplicated the descriptor when it queued the request, so this copy can be closed
  // before anything is sent.
  close(fd);
}

// A key whose first level gives the keysym, or else its second with shift.
bool VirtualDevices::Find(Keysym keysym, Key* key) const {
  xkb_mod_index_t shift = xkb_keymap_mod_get_index(keymap_, XKB_MOD_NAME_SHIFT);
  // The level is the outer loop, so a key that gives the keysym without shift wins over one that
  // needs it, whatever their codes. "A" is on no key's first level, so the second pass finds the A
  // key and marks it shifted.
  for (xkb_level_index_t level : {0u, 1u})
    for (xkb_keycode_t code = xkb_keymap_min_keycode(keymap_);
         code <= xkb_keymap_max_keycode(keymap_); ++code) {
      const xkb_keysym_t* syms = nullptr;
      if (xkb_keymap_key_get_syms_by_level(keymap_, code, 0, level, &syms) != 1 ||
          syms[0] != keysym)
        continue;
      xkb_mod_mask_t masks[4];
      size_t count = xkb_keymap_key_get_mods_for_level(keymap_, code, 0, level, masks, 4);
      // A level can be reached in several ways, "A" by Shift or by Caps Lock. Only no modifier or
      // Shift alone will do, since Stroke can hold nothing else.
      for (size_t m = 0; m < count; ++m)
        if (masks[m] == 0 || masks[m] == (1u << shift)) {
          *key = {code, masks[m] != 0};
          return true;
        }
    }
  return false;
}

// Keys of their own for keysyms the keyboard lacks, all at once, as each
// new keymap reaches every client anew.  Past a few hundred, the keymap
// starts again from the US keyboard with just these.
void VirtualDevices::AddKeys(const std::vector<Keysym>& missing) {
  if (missing.empty()) return;
  // Starting again gives the added codes from firstAdded_ on to other keysyms, so a code looked up
  // before this call may no longer hold.
  if (added_.size() + missing.size() > MaxAddedKeys) added_.clear();
  added_.insert(added_.end(), missing.begin(), missing.end());
  if (!Compile()) throw Refusal{"xkbcommon cannot compile a keymap with the keys typed"};
  SendKeymap();
}

// A key goes down or up, and the modifiers it changes after it.
void VirtualDevices::KeyEvent(unsigned code, bool down) {
  // xkb's codes are the kernel's plus 8, and the protocol wants the kernel's: the A key is 38 in
  // the keymap and is sent as 30.
  wl_proxy_marshal_flags(keyboard_, KeyPress, nullptr, 1, 0, Now(), code - 8, uint32_t(down));
  // A virtual keyboard's client must report modifiers itself, so state_ follows each key to work
  // them out.
  xkb_state_update_key(state_, code, down ? XKB_KEY_DOWN : XKB_KEY_UP);
  ModifierState now = {xkb_state_serialize_mods(state_, XKB_STATE_MODS_DEPRESSED),
                       xkb_state_serialize_mods(state_, XKB_STATE_MODS_LATCHED),
                       xkb_state_serialize_mods(state_, XKB_STATE_MODS_LOCKED),
                       xkb_state_serialize_layout(state_, XKB_STATE_LAYOUT_EFFECTIVE)};
  // Most keys change no modifier: Shift going down sends a modifiers request, the letter after it
  // does not.
  if (now.depressed == sentModifiers_.depressed && now.latched == sentModifiers_.latched &&
      now.locked == sentModifiers_.locked && now.group == sentModifiers_.group)
    return;
  wl_proxy_marshal_flags(keyboard_, Modifiers, nullptr, 1, 0, now.depressed, now.latched,
                         now.locked, now.group);
  sentModifiers_ = now;
}

// Presses and releases one key, with shift around it where the keysym is on the second level: "A"
// is shift down, A down, A up, shift up.
void VirtualDevices::Stroke(Keysym keysym) {
  Key key;
  // Type has added what it lacked by now, but AddKeys may have dropped older added keys to make
  // room, so a lookup can still fail here.
  if (!Find(keysym, &key)) {
    AddKeys({keysym});
    Find(keysym, &key);
  }
  Key shift;
  if (key.shifted && Find(ShiftKeysym, &shift)) KeyEvent(shift.code, true);
  KeyEvent(key.code, true);
  KeyEvent(key.code, false);
  if (key.shifted) KeyEvent(shift.code, false);
}

// Each chord is finished before the next begins. Control and Shift with t goes Control down, Shift
// down, t down and up, Shift up, Control up.
void VirtualDevices::Press(const std::vector<Chord>& chords) {
  for (const Chord& chord : chords) {
    std::vector<Keysym> missing;
    for (Keysym modifier : chord.modifiers)
      if (Key key; !Find(modifier, &key)) missing.push_back(modifier);
    // Modifiers the keymap lacks are added before the first of them goes down, and their codes are
    // looked up after that.
    AddKeys(missing);
    std::vector<unsigned> held;
    for (Keysym modifier : chord.modifiers) {
      Key key;
      Find(modifier, &key);
      KeyEvent(key.code, true);
      held.push_back(key.code);
    }
    Stroke(chord.key);
    for (auto code = held.rbegin(); code != held.rend(); ++code) KeyEvent(*code, false);
  }
}

// Gathers the missing keysyms first, each once, so that a text needs one new keymap and not one
// for each character: typing "ééñ" with neither letter on the keyboard adds two keys in one go.
void VirtualDevices::Type(const std::vector<Keysym>& keysyms) {
  std::vector<Keysym> missing;
  for (Keysym keysym : keysyms) {
    Key key;
    bool known = Find(keysym, &key);
    for (Keysym m : missing) known = known || m == keysym;
    if (!known) missing.push_back(keysym);
  }
  AddKeys(missing);
  for (Keysym keysym : keysyms) Stroke(keysym);
}

// Milliseconds cut to 32 bits, which wrap after about 49 days. The protocol's times have no fixed
// starting point, so only their differences count.
unsigned VirtualDevices::Now() const {
  using namespace std::chrono;
  return unsigned(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// Sends what is queued and blocks until the compositor has handled it. The pointer and key methods
// only queue their requests, so a caller that depends on their effect must call this after them.
void VirtualDevices::Sync() { wl_display_roundtrip(display_); }

}  // namespace fenster::drive
