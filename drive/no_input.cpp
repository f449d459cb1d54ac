/*
 * Each way of giving input throws a Refusal with the one reason this was made with; only Sync does
 * nothing, so a caller that merely synchronizes, as Program's Settle does first, is not refused.
 */
#include "drive/input.h"
#include "drive/process.h"

namespace fenster::drive {

namespace {

class Refused : public Input {
 public:
  explicit Refused(std::string why) : why_(std::move(why)) {}
  void Click(const Place&) override { Refuse(); }
  void Keys(const std::string&) override { Refuse(); }
  void Type(const std::string&, const std::function<void()>&) override { Refuse(); }
  void Activate(int) override { Refuse(); }
  void CloseRequest(int) override { Refuse(); }
  void Sync() override {}

 private:
  [[noreturn]] void Refuse() { throw Refusal{why_}; }
  std::string why_;
};

}  // namespace

std::unique_ptr<Input> NoInput(const std::string& why) { return std::make_unique<Refused>(why); }

}  // namespace fenster::drive
