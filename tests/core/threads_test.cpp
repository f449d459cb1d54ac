// The thread rule: every operation but PostEvent and the six that touch
// neither GTK nor the registry is refused off the layer's thread, touching
// nothing; the layer's thread is the one of its first call.  The calls here
// keep up with gui/gui.h: an operation it declares that no test here calls
// from a second thread fails the last test until it is added.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <thread>

#include "gui/core/internal.h"
#include "tests/support/gui_harness.h"
#include "tests/support/pictures.h"
#include "tests/support/test_program.h"

namespace {

// One call of an operation from a second thread, with what it must return there.
struct Call {
  const char* name;
  std::function<void()> run;
};

// What gui.h declares that no second thread calls here: the program's own
// procedures, which the layer calls, and PostEvent, which works from any
// thread (tests/core/posted_events_test.cpp posts from workers).
const char* const CalledElsewhere[] = {"EventProcedure", "TickProcedure", "PostEvent"};

// Every operation of gui.h but PostEvent and the six that touch neither GTK
// nor the registry, and every callback, each with what it returns when
// refused.
std::vector<Call> EveryCoveredCall(int window, int label, int grid, int combo, int image,
                                   int options) {
  auto zero = [](int result) { EXPECT_EQ(result, 0); };
  std::vector<std::string> items = {"x"};
  const int w = window;
  return {
      {"SetTextEncoding", [=] { zero(SetTextEncoding(EncodingUtf8)); }},
      {"OpenWindow", [=] { zero(OpenWindow(0, 0, 10, 10, "x")); }},
      {"SetWindowTitle", [=] { zero(SetWindowTitle(w, "x")); }},
      {"SetWindowFullscreen", [=] { zero(SetWindowFullscreen(w)); }},
      {"SetWindowIcon", [=] { zero(SetWindowIcon(w, "", SmallXpm())); }},
      {"SetWindowModal", [=] { zero(SetWindowModal(w)); }},
      {"ShowWindow", [=] { zero(ShowWindow(w)); }},
      {"HideWindow", [=] { zero(HideWindow(w)); }},
      {"FocusWidget", [=] { zero(FocusWidget(w, label)); }},
      {"GetScreenSize",
       [=] {
         int height = -7, width = -7;
         zero(GetScreenSize(height, width));
         EXPECT_EQ(height + width, -14);
       }},
      {"RunMainLoop", [=] { zero(RunMainLoop()); }},
      {"EndMainLoop", [=] { zero(EndMainLoop(3)); }},
      {"AddTextField", [=] { zero(AddTextField(w, 0, 0, 10, 10, 0, "x")); }},
      {"AddLabel", [=] { zero(AddLabel(w, 0, 0, 10, 10, "x")); }},
      {"AddButton", [=] { zero(AddButton(w, 0, 0, 10, 10, "x", "", NoPicture)); }},
      {"AddBorderBox", [=] { zero(AddBorderBox(w, 0, 0, 10, 10, "$STYLE:X")); }},
      {"AddCheckBox", [=] { zero(AddCheckBox(w, 0, 0, 10, 10, "ja", "x")); }},
      {"AddTextBlock", [=] { zero(AddTextBlock(w, 0, 0, 10, 10, "x")); }},
      {"AddGridList",
       [=] {
         zero(AddGridList(w, 0, 0, 10, 10, "", {"a", ""}));
       }},
      {"AddGridRow", [=] { zero(AddGridRow(w, grid, {"x"})); }},
      {"ClearGridList", [=] { zero(ClearGridList(w, grid)); }},
      {"AddMenuBar",
       [=] {
         zero(AddMenuBar(w, 0, 0, 10, 10, {"Datei", " Neu"}));
       }},
      {"AddComboBox", [=]() mutable { zero(AddComboBox(w, 0, 0, 10, 10, items)); }},
      {"AddComboBox", [=] { zero(AddComboBox(w, 0, 0, 10, 10, {"x"})); }},
      {"SetComboItems", [=]() mutable { zero(SetComboItems(w, combo, items)); }},
      {"SetComboItems", [=] { zero(SetComboItems(w, combo, {"x"})); }},
      {"ClearComboBox", [=] { zero(ClearComboBox(w, combo)); }},
      {"AddImage", [=] { zero(AddImage(w, 0, 0, -1, -1, "", SmallXpm())); }},
      {"SetImage", [=] { zero(SetImage(w, image, 1, "", SmallXpm())); }},
      {"AddOptionMenu", [=] { zero(AddOptionMenu(w, 0, 0, 10, 10, {"x"})); }},
      {"ClearOptionMenu", [=] { zero(ClearOptionMenu(w, options)); }},
      {"SetOptionMenuItems", [=] { zero(SetOptionMenuItems(w, options, {"x"})); }},
      {"AddTreeDemo", [=] { zero(AddTreeDemo(w, 0, 0)); }},
      {"SetTooltip", [=] { zero(SetTooltip(w, label, "x")); }},
      {"SetLabelAlignment", [=] { zero(SetLabelAlignment(w, label, "LEFT", "OBEN")); }},
      {"ApplyWidgetProps", [=] { zero(ApplyWidgetProps(w, label)); }},
      {"SetAccessibleName", [=] { zero(SetAccessibleName(w, label, "x")); }},
      {"SetAccessibleDescription", [=] { zero(SetAccessibleDescription(w, label, "x")); }},
      {"EnableWidget", [=] { zero(EnableWidget(w, label)); }},
      {"DisableWidget", [=] { zero(DisableWidget(w, label)); }},
      {"ShowWidget", [=] { zero(ShowWidget(w, label)); }},
      {"HideWidget", [=] { zero(HideWidget(w, label)); }},
      {"ShowMessageBox", [=] { EXPECT_EQ(ShowMessageBox(w, 0, 1, "x", "x"), ResultCancel); }},
      {"ChooseFile", [=] { EXPECT_EQ(ChooseFile(w, "/tmp", "x", "*"), ""); }},
      {"GetWidgetValue", [=] { EXPECT_EQ(GetWidgetValue(w, combo), ""); }},
      {"SetWidgetValue", [=] { zero(SetWidgetValue(w, label, "x")); }},
      {"AddTimer", [=] { zero(AddTimer(10)); }},
      {"RemoveTimer", [=] { zero(RemoveTimer(1)); }},
      {"OnTick", [=] { EXPECT_EQ(OnTick(nullptr), -1); }},
      {"OnCloseButton", [=] { EXPECT_EQ(OnCloseButton(nullptr, nullptr), -1); }},
      {"OnKeyEnter", [=] { zero(OnKeyEnter(nullptr, nullptr)); }},
      {"OnGotFocus", [=] { zero(OnGotFocus(nullptr, nullptr)); }},
      {"OnLostFocus", [=] { zero(OnLostFocus(nullptr, nullptr)); }},
      {"OnClick", [=] { zero(OnClick(nullptr, nullptr)); }},
      {"OnKey", [=] { zero(OnKey(nullptr, nullptr)); }},
      {"DispatchEvent", [=] { EXPECT_EQ(DispatchEvent(nullptr, nullptr), -1); }},
  };
}

// Each call from a second thread writes its one line and touches nothing:
// no widget, no table, no event procedure, no tick; and the program goes on.
TEST(Threads, EveryOperationIsRefusedOffTheLayersThread) {
  int w = SharedWindow("Fremder Faden");
  int label = AddLabel(w, 0, 0, 50, 20, "bleibt");
  int grid = AddGridList(w, 0, 30, 100, 50, "", {"A", ""});
  int combo = AddComboBox(w, 0, 90, 100, 25, {"rot"});
  int image = AddImage(w, 0, 120, -1, -1, "", SmallXpm());
  int options = AddOptionMenu(w, 0, 150, 100, 25, {"eins"});
  std::vector<Call> calls = EveryCoveredCall(w, label, grid, combo, image, options);
  std::vector<std::string> expected;
  for (const Call& call : calls) expected.push_back(RefusalLine(call.name, OtherThreadReason));

  LayerSnapshot before;
  int ticks = TickCount;
  std::vector<std::string> lines = StderrLinesOf([&] {
    std::thread([&] {
      for (const Call& call : calls) call.run();
    }).join();
  });
  EXPECT_EQ(lines, expected);
  DrainEvents();
  EXPECT_TRUE(before.Unchanged());
  EXPECT_EQ(TickCount, ticks);
  EXPECT_TRUE(RecordedEvents.empty());
  SetWidgetValue(w, label, "weiter");  // the layer's own thread goes on
  EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(WidgetHandle[w][label])), "weiter");
}

// The six functions that touch neither GTK nor the registry, each with what
// it gives from any thread.
std::vector<Call> PureCalls() {
  return {
      {"ConvertText",
       [] {
         EXPECT_EQ(ConvertText("Gr\xFC\xDF", EncodingIso8859, EncodingUtf8), "Gr\xC3\xBC\xC3\x9F");
       }},
      {"ConvertText", [] { EXPECT_EQ(ConvertText("x", "latin1", EncodingUtf8), "x"); }},
      {"ReplaceAll", [] { EXPECT_EQ(ReplaceAll("abab", "b", "c"), "acac"); }},
      {"NumberToText", [] { EXPECT_EQ(NumberToText(2.5), "2.5"); }},
      {"TextToNumber", [] { EXPECT_EQ(TextToNumber("3,5"), 3.5); }},
      {"FileExists", [] { EXPECT_EQ(FileExists("/"), 0); }},
      {"FileExists", [] { EXPECT_EQ(FileExists("/etc"), -1); }},
      {"DirectoryExists", [] { EXPECT_EQ(DirectoryExists("/tmp"), -1); }},
  };
}

// They work from any thread, and say so from there when they refuse.
TEST(Threads, PureFunctionsWorkFromAnyThread) {
  std::vector<std::string> lines = StderrLinesOf([] {
    std::thread([] {
      for (const Call& call : PureCalls()) call.run();
    }).join();
  });
  EXPECT_EQ(lines,
            std::vector<std::string>{RefusalLine(
                "ConvertText",
                "\"latin1\" is no encoding (ISO8859, 437 or UTF8); the text stays as it is")});
}

// The layer belongs to the thread of its first call, whichever that is: here
// a second thread's, after which the program's main thread is refused.
TEST(Threads, TheFirstCallChoosesTheLayersThread) {
  InFreshRun([] {
    std::thread([] { EXPECT_EQ(SetTextEncoding(EncodingUtf8), -1); }).join();
    EXPECT_EQ(StderrLinesOf([] { EXPECT_EQ(OpenWindow(0, 0, 10, 10, "x"), 0); }),
              std::vector<std::string>{RefusalLine("OpenWindow", OtherThreadReason)});
    EXPECT_FALSE(GtkStarted);
  });
}

// Where what starts at header[i] ends (its last character) when the compiler
// skips it here: a comment, a string or character literal, a preprocessor
// line; npos for one left open; i itself for anything else.
size_t EndOfSkipped(const std::string& header, size_t i, bool atLineStart) {
  char c = header[i];
  if (header.compare(i, 2, "//") == 0 || (atLineStart && c == '#')) {
    size_t end = header.find('\n', i);
    return end == std::string::npos ? end : end - 1;
  }
  if (header.compare(i, 2, "/*") == 0) {
    size_t end = header.find("*/", i + 2);
    return end == std::string::npos ? end : end + 1;
  }
  if (c == '"' || c == '\'') {
    for (size_t j = i + 1; j < header.size(); ++j) {
      if (header[j] == '\\')
        ++j;
      else if (header[j] == c)
        return j;
    }
    return std::string::npos;
  }
  return i;
}

// The header's top level: without what the compiler skips and what braces
// hold (a struct's members), each closing brace ending a declaration.
std::string TopLevel(const std::string& header) {
  std::string text;
  int depth = 0;
  bool atLineStart = true;
  for (size_t i = 0; i < header.size(); ++i) {
    size_t end = EndOfSkipped(header, i, atLineStart);
    if (end == std::string::npos) break;
    if (end != i) {
      i = end;
      continue;
    }
    char c = header[i];
    atLineStart = c == '\n' || (atLineStart && (c == ' ' || c == '\t'));
    if (c == '}') --depth;
    if (depth == 0) text += c == '}' ? ';' : c;
    if (c == '{') ++depth;
  }
  return text;
}

// The operations a header declares, by name, once per declaration (an
// overload counts again): each top-level declaration that names something
// right before its first "(", after a type, and is no variable, type or
// constant.
std::vector<std::string> DeclaredOperations(const std::string& header) {
  std::vector<std::string> names;
  std::istringstream declarations(TopLevel(header));
  for (std::string declaration; std::getline(declarations, declaration, ';');) {
    std::istringstream words(declaration);
    std::string first;
    words >> first;
    size_t open = declaration.find('(');
    if (open == std::string::npos ||
        std::string(" extern typedef constexpr struct class using ").find(" " + first + " ") !=
            std::string::npos)
      continue;
    size_t end = declaration.find_last_not_of(" \t\n", open - 1) + 1, start = end;
    while (start > 0 && (std::isalnum(static_cast<unsigned char>(declaration[start - 1])) ||
                         declaration[start - 1] == '_'))
      --start;
    if (start < end && declaration.find_first_not_of(" \t\n") < start)
      names.push_back(declaration.substr(start, end - start));
  }
  return names;
}

std::string FileText(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The calls above hold gui.h: each operation it declares is called from a
// second thread as often as it is declared (each overload its call), or is
// CalledElsewhere; and each call is of an operation it declares.
TEST(Threads, TheCallsKeepUpWithGuiH) {
  std::map<std::string, int> declared, called;
  for (const std::string& name : DeclaredOperations(FileText(FENSTER_GUI_HEADER))) ++declared[name];
  for (const std::vector<Call>& calls : {EveryCoveredCall(1, 1, 1, 1, 1, 1), PureCalls()})
    for (const Call& call : calls) ++called[call.name];
  for (const char* name : CalledElsewhere) called[name] = declared.count(name) ? declared[name] : 1;
  for (const auto& [name, count] : declared)
    EXPECT_GE(called[name], count)
        << "gui.h declares " << name << " " << count << " time(s), a second thread calls it "
        << called[name] << " time(s) here: its call belongs in EveryCoveredCall";
  for (const auto& [name, count] : called)
    EXPECT_TRUE(declared.count(name)) << name << " is called here, but gui.h declares none";
}

}  // namespace
