#include "drive/script.h"

#include "gui/channel/request.h"

namespace fenster::drive {

namespace {

using channel::FormatRequest;
using channel::Word;

// Past this many lines of one input, only its last is waited for.
constexpr size_t MaxWaitLines = 10;
constexpr int WaitMs = 5000;

class Script {
 public:
  void Add(const std::string& request) { requests_.push_back(request); }

  // An input's request: what it writes follows it.
  void BeginInput(const std::string& request) {
    Add(request);
    input_ = requests_.size() - 1;
    written_.clear();
    inInput_ = true;
  }
  void EndInput() {
    inInput_ = false;
    if (written_.size() > MaxWaitLines) {
      Add("# " + std::to_string(written_.size() - 1) + " lines before this one");
      written_.erase(written_.begin(), written_.end() - 1);
    }
    for (const std::string& line : written_) Add(FormatRequest({Word::WaitLine, {WaitMs}, line}));
    written_.clear();
  }
  // While a dialog is open the input's own code waits in it: what comes
  // meanwhile is the program's of its own accord (a tick, a timer).
  void Written(const std::string& line) {
    if (inInput_ && dialogs_.empty()) written_.push_back(line);
  }

  // A dialog's answer goes where it opened: before the input under way, or
  // here.
  void DialogOpens() { dialogs_.push_back(inInput_ ? input_ : requests_.size()); }
  void Answered(const std::string& answer) {
    size_t at = requests_.size();
    if (!dialogs_.empty()) {
      at = dialogs_.back();
      dialogs_.pop_back();
    }
    requests_.insert(requests_.begin() + long(at), answer);
    if (inInput_ && at <= input_) ++input_;
    for (size_t& opened : dialogs_)
      if (opened >= at) ++opened;
  }

  std::string Text(const std::vector<std::string>& heading) {
    if (inInput_) EndInput();
    std::string text;
    for (const std::string& line : heading) text += "# " + line + "\n";
    for (const std::string& request : requests_) text += request + "\n";
    return text;
  }

 private:
  std::vector<std::string> requests_;
  size_t input_ = 0;  // the request of the input under way
  bool inInput_ = false;
  std::vector<std::string> written_;  // its lines so far
  std::vector<size_t> dialogs_;       // where the answers of open dialogs go
};

}  // namespace

std::string RecordedScript(const std::vector<std::string>& lines, const std::vector<Mark>& marks,
                           const std::vector<std::string>& heading, bool ended) {
  Script script;
  size_t line = 0;
  for (const Mark& mark : marks) {
    for (; line < mark.line && line < lines.size(); ++line) script.Written(lines[line]);
    if (mark.kind == "begin")
      script.BeginInput(mark.text);
    else if (mark.kind == "end")
      script.EndInput();
    else if (mark.kind == "step")
      script.Add(mark.text);
    else if (mark.kind == "dialog")
      script.DialogOpens();
    else if (mark.kind == "answer")
      script.Answered(mark.text);
  }
  for (; line < lines.size(); ++line) script.Written(lines[line]);
  std::string text = script.Text(heading);
  if (ended) text += FormatRequest({Word::WaitExit, {WaitMs}}) + "\n";
  return text;
}

}  // namespace fenster::drive
