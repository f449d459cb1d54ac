// A keyboard and a pointer that the kit plugs into a Wayland compositor's
// seat, as a device is plugged in: the compositor hands their input to the
// window under the pointer and to the one with the keyboard focus, grabs of
// menus and lists included, exactly as it hands a person's (the virtual
// keyboard and virtual pointer protocols, which wlroots' compositors, sway
// among them, offer).  The keyboard's keymap is a whole US keyboard, so
// that every key has its real key code; a character it lacks gets a key of
// its own, added to the keymap for as long as this lives.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "drive/keys.h"

struct wl_display;
struct wl_proxy;
struct xkb_context;
struct xkb_keymap;
struct xkb_state;

namespace fenster::drive {

// The box the compositor's outputs cover together, in logical pixels.
struct LayoutBox {
  int x = 0, y = 0, width = 0, height = 0;
};

class VirtualDevices {
 public:
  // Connects to the compositor's socket (a name in runtimeDir) and plugs
  // both devices into its first seat; null, with the reason, when it cannot.
  static std::unique_ptr<VirtualDevices> Connect(const std::string& runtimeDir,
                                                 const std::string& socket, std::string* why);
  ~VirtualDevices();
  VirtualDevices(const VirtualDevices&) = delete;
  VirtualDevices& operator=(const VirtualDevices&) = delete;

  // The pointer to the point (x, y) of the layout, whose box is `layout`.
  void MoveTo(int x, int y, const LayoutBox& layout);
  void LeftButton(bool down);
  // Each chord's modifiers down, its key down and up, the modifiers up.
  void Press(const std::vector<Chord>& chords);
  // Keysyms typed one after the other, each on its key, with shift where
  // its key has it on the second level.
  void Type(const std::vector<Keysym>& keysyms);
  // Returns once the compositor has handled everything sent.
  void Sync();

 private:
  VirtualDevices() = default;
  struct Key {
    unsigned code = 0;  // xkb's: the evdev code + 8
    bool shifted = false;
  };
  struct ModifierState {
    unsigned depressed = 0, latched = 0, locked = 0, group = 0;
  };
  static constexpr size_t MaxAddedKeys = 500;

  bool Compile();
  void SendKeymap();
  bool Find(Keysym keysym, Key* key) const;
  void AddKeys(const std::vector<Keysym>& missing);
  void KeyEvent(unsigned code, bool down);
  void Stroke(Keysym keysym);
  unsigned Now() const;

  wl_display* display_ = nullptr;
  wl_proxy *registry_ = nullptr, *seat_ = nullptr;
  wl_proxy *keyboardManager_ = nullptr, *pointerManager_ = nullptr;
  wl_proxy *keyboard_ = nullptr, *pointer_ = nullptr;
  xkb_context* context_ = nullptr;
  xkb_keymap* keymap_ = nullptr;
  xkb_state* state_ = nullptr;
  std::vector<Keysym> added_;  // the keysyms with a key of their own, from firstAdded_ on
  unsigned firstAdded_ = 0;
  ModifierState sentModifiers_;
};

}  // namespace fenster::drive
