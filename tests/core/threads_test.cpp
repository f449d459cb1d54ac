// The thread rule: every operation but PostEvent and the six that touch
// neither GTK nor the registry is refused off the layer's thread, touching
// nothing; the layer's thread is the one of its first call.
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "gui/core/internal.h"
#include "tests/support/gui_harness.h"
#include "tests/support/pictures.h"
#include "tests/support/test_program.h"

namespace {

// Every operation of gui.h but PostEvent and the six that touch neither GTK
// nor the registry, and every callback, each with what it returns when
// refused.
struct Call {
  const char* name;
  std::function<void()> run;
};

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

// The functions that touch neither GTK nor the registry work from any
// thread, and say so from there when they refuse.
TEST(Threads, PureFunctionsWorkFromAnyThread) {
  std::vector<std::string> lines = StderrLinesOf([] {
    std::thread([] {
      EXPECT_EQ(ConvertText("Gr\xFC\xDF", EncodingIso8859, EncodingUtf8), "Gr\xC3\xBC\xC3\x9F");
      EXPECT_EQ(ConvertText("x", "latin1", EncodingUtf8), "x");
      EXPECT_EQ(ReplaceAll("abab", "b", "c"), "acac");
      EXPECT_EQ(NumberToText(2.5), "2.5");
      EXPECT_EQ(TextToNumber("3,5"), 3.5);
      EXPECT_EQ(FileExists("/"), 0);
      EXPECT_EQ(FileExists("/etc"), -1);
      EXPECT_EQ(DirectoryExists("/tmp"), -1);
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

}  // namespace
