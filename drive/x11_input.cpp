// Input through the X server with XTest: pointer clicks at screen points,
// key presses by keysym, and text typed character by character.  A
// character that the keyboard map lacks gets a spare keycode of its own for
// as long as this lives (never just for its key press, which a slow client
// would read the map too late for); the keycodes are given back at the end.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "drive/close_request.h"
#include "drive/input.h"
#include "drive/keys.h"
#include "drive/process.h"
#include "gui/drive.h"

namespace fenster::drive {

namespace {

Keysym KeysymNamed(const char* name) { return XStringToKeysym(name); }

class XTestInput : public Input {
 public:
  XTestInput(Display* x, Ask ask) : x_(x), ask_(std::move(ask)) {
    XDisplayKeycodes(x_, &first_, &last_);
    ReadMap();
  }
  ~XTestInput() override {
    for (const auto& [symbol, code] : bound_) {
      KeySym none = NoSymbol;
      XChangeKeyboardMapping(x_, code, 1, &none, 1);
    }
    XCloseDisplay(x_);  // waits until the server has the map back
  }

  // Without a window manager nothing lies over a window but the program's
  // own, which the program raises before it names the point.
  void Click(const Place& place) override {
    XTestFakeMotionEvent(x_, -1, place.x, place.y, CurrentTime);
    XTestFakeButtonEvent(x_, 1, True, CurrentTime);
    XTestFakeButtonEvent(x_, 1, False, CurrentTime);
    XFlush(x_);  // on its way before the wait for the server begins
  }

  // "ctrl+shift+Tab": the modifiers held around the last key.
  void Keys(const std::string& keys) override {
    for (const Chord& chord : ReadChords(keys, KeysymNamed)) {
      for (Keysym modifier : chord.modifiers) Press(XKeysymToKeycode(x_, modifier), true);
      Stroke(chord.key, [] {});
      for (auto m = chord.modifiers.rbegin(); m != chord.modifiers.rend(); ++m)
        Press(XKeysymToKeycode(x_, *m), false);
    }
  }

  void Type(const std::string& utf8, const std::function<void()>& settle) override {
    std::vector<Keysym> keysyms;
    for (unsigned point : CodePoints(utf8)) keysyms.push_back(KeysymOfCharacter(point));
    for (Keysym keysym : keysyms) Stroke(keysym, settle);
  }

  void Activate(int) override {}  // the program presents its window itself

  void CloseRequest(int window) override {
    unsigned long id = std::strtoul(ask_({channel::Word::Window, {window}}).c_str(), nullptr, 10);
    SendCloseRequest(x_, id);
  }

  void Sync() override { XSync(x_, False); }

 private:
  struct Key {
    KeyCode code = 0;
    bool shifted = false;
  };

  void ReadMap() {
    KeySym* map = XGetKeyboardMapping(x_, first_, last_ - first_ + 1, &perCode_);
    map_.assign(map, map + (last_ - first_ + 1) * perCode_);
    XFree(map);
  }
  KeySym At(int code, int column) const { return map_[(code - first_) * perCode_ + column]; }

  // A key that gives the symbol without shift, or with it.
  bool Find(KeySym symbol, Key* key) const {
    for (int column : {0, 1})
      for (int code = first_; code <= last_ && column < perCode_; ++code)
        if (At(code, column) == symbol) {
          *key = {KeyCode(code), column == 1};
          return true;
        }
    return false;
  }

  // A spare keycode (no symbol at all) from the top, bound to the symbol
  // with and without shift: a key bound to one alphabetic symbol alone
  // would read as its lower and upper case ("Ä" typed as "ä").  With no
  // spare one left, the longest bound one is taken back once the program
  // has handled what was typed with it.
  Key Bind(KeySym symbol, const std::function<void()>& settle) {
    int spare = last_;
    auto unused = [&](int code) {
      for (int k = 0; k < perCode_; ++k)
        if (At(code, k) != NoSymbol) return false;
      return true;
    };
    while (spare >= first_ && !unused(spare)) --spare;
    if (spare < first_) {
      if (order_.empty()) throw Refusal{"the keyboard has no spare key for a character"};
      Sync();
      settle();
      KeySym oldest = order_.front();
      order_.erase(order_.begin());
      spare = bound_[oldest];
      bound_.erase(oldest);
    }
    KeySym both[2] = {symbol, symbol};
    XChangeKeyboardMapping(x_, spare, 2, both, 1);
    for (int k = 0; k < perCode_; ++k)
      map_[(spare - first_) * perCode_ + k] = k < 2 ? symbol : NoSymbol;
    bound_[symbol] = KeyCode(spare);
    order_.push_back(symbol);
    return {KeyCode(spare), false};
  }

  void Press(KeyCode code, bool down) { XTestFakeKeyEvent(x_, code, down, CurrentTime); }

  void Stroke(KeySym symbol, const std::function<void()>& settle) {
    Key key;
    if (!Find(symbol, &key)) key = Bind(symbol, settle);
    KeyCode shift = XKeysymToKeycode(x_, XK_Shift_L);
    if (key.shifted) Press(shift, true);
    Press(key.code, true);
    Press(key.code, false);
    if (key.shifted) Press(shift, false);
  }

  Display* x_;
  Ask ask_;
  int first_ = 0, last_ = 0, perCode_ = 0;
  std::vector<KeySym> map_;
  std::map<KeySym, KeyCode> bound_;
  std::vector<KeySym> order_;  // bound symbols, the longest bound first
};

// A close request to a window that has just gone is no reason to end the
// test: Xlib's default handler would exit the process.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

}  // namespace

std::unique_ptr<Input> X11Input(const std::string& display, Ask ask) {
  XSetErrorHandler(IgnoreXError);
  Display* x = XOpenDisplay(display.c_str());
  if (!x) throw Failure("cannot open the X display " + display);
  int event, error, major, minor;
  if (!XTestQueryExtension(x, &event, &error, &major, &minor)) {
    XCloseDisplay(x);
    throw Failure("the X display " + display + " has no XTest extension");
  }
  return std::make_unique<XTestInput>(x, std::move(ask));
}

}  // namespace fenster::drive
