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
#include <vector>

#include "drive/close_request.h"
#include "drive/input.h"
#include "gui/drive.h"

namespace fenster::drive {

namespace {

std::vector<unsigned> CodePoints(const std::string& utf8) {
  std::vector<unsigned> points;
  for (size_t i = 0; i < utf8.size();) {
    unsigned char lead = utf8[i];
    int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    unsigned point = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length && i + k < utf8.size(); ++k)
      point = point << 6 | (utf8[i + k] & 0x3F);
    points.push_back(point);
    i += length;
  }
  return points;
}

// Latin-1 characters have their code as keysym, the others 0x01000000 + code;
// line feed and tab are keys of their own.
KeySym KeysymOfCharacter(unsigned point) {
  if (point == '\n') return XK_Return;
  if (point == '\t') return XK_Tab;
  if (point >= 0x20 && point <= 0x7E) return point;
  if (point >= 0xA0 && point <= 0xFF) return point;
  return 0x01000000 | point;
}

KeySym ModifierNamed(const std::string& name) {
  if (name == "ctrl" || name == "control") return XK_Control_L;
  if (name == "shift") return XK_Shift_L;
  if (name == "alt") return XK_Alt_L;
  if (name == "super") return XK_Super_L;
  return NoSymbol;
}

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

  void Click(int x, int y) override {
    XTestFakeMotionEvent(x_, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(x_, 1, True, CurrentTime);
    XTestFakeButtonEvent(x_, 1, False, CurrentTime);
    XFlush(x_);  // on its way before the wait for the server begins
  }

  void Keys(const std::string& keys) override {
    size_t at = 0;
    while (at < keys.size()) {
      size_t end = keys.find(' ', at);
      if (end == std::string::npos) end = keys.size();
      if (end > at) Chord(keys.substr(at, end - at));
      at = end + 1;
    }
  }

  void Type(const std::string& utf8, const std::function<void()>& settle) override {
    for (unsigned point : CodePoints(utf8)) {
      if (point < 0x20 && point != '\n' && point != '\t')
        throw Failure("cannot type the control character " + std::to_string(point));
      Stroke(KeysymOfCharacter(point), settle);
    }
  }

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

  // A spare keycode (no symbol at all) from the top, bound to the symbol;
  // with none left, the longest bound one is taken back once the program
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
      if (order_.empty()) throw Failure("the keyboard has no spare key for a character");
      Sync();
      settle();
      KeySym oldest = order_.front();
      order_.erase(order_.begin());
      spare = bound_[oldest];
      bound_.erase(oldest);
    }
    XChangeKeyboardMapping(x_, spare, 1, &symbol, 1);
    for (int k = 0; k < perCode_; ++k) map_[(spare - first_) * perCode_ + k] = NoSymbol;
    map_[(spare - first_) * perCode_] = symbol;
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

  // "ctrl+shift+Tab": the modifiers held around the last key.
  void Chord(const std::string& chord) {
    std::vector<KeyCode> held;
    size_t at = 0;
    for (size_t plus; (plus = chord.find('+', at)) != std::string::npos && plus + 1 < chord.size();
         at = plus + 1) {
      KeySym modifier = ModifierNamed(chord.substr(at, plus - at));
      if (modifier == NoSymbol)
        throw Failure("unknown modifier \"" + chord.substr(at, plus - at) + "\" in " + chord);
      held.push_back(XKeysymToKeycode(x_, modifier));
    }
    std::string name = chord.substr(at);
    KeySym symbol = XStringToKeysym(name.c_str());
    std::vector<unsigned> points = CodePoints(name);
    if (symbol == NoSymbol && points.size() == 1) symbol = KeysymOfCharacter(points[0]);
    if (symbol == NoSymbol) throw Failure("unknown key \"" + name + "\"");
    for (KeyCode code : held) Press(code, true);
    Stroke(symbol, [] {});
    for (auto code = held.rbegin(); code != held.rend(); ++code) Press(*code, false);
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
