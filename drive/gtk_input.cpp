// Input that the program delivers itself, through GTK's own event handling,
// where the kit cannot send any through the display server (Wayland): each
// operation is a request, and the program replies before it delivers the
// events, so that a dialog they open never holds the reply back.
#include "drive/input.h"

namespace fenster::drive {

namespace {

class GtkEventInput : public Input {
 public:
  explicit GtkEventInput(Ask ask) : ask_(std::move(ask)) {}

  // At the point the program named last, in the window it lies in.
  void Click(int x, int y) override { ask_({channel::Word::GtkClick, {x, y}}); }
  void Keys(const std::string& keys) override { ask_({channel::Word::GtkKeys, {}, keys}); }
  void Type(const std::string& utf8, const std::function<void()>&) override {
    ask_({channel::Word::GtkType, {}, utf8});
  }
  void CloseRequest(int window) override { ask_({channel::Word::GtkClose, {window}}); }
  void Sync() override {}  // every request has its reply

 private:
  Ask ask_;
};

}  // namespace

std::unique_ptr<Input> GtkInput(Ask ask) { return std::make_unique<GtkEventInput>(std::move(ask)); }

}  // namespace fenster::drive
