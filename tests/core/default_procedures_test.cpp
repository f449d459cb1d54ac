// A program that defines neither EventProcedure nor TickProcedure: it links,
// with the library's, which do nothing, and its events, ticks and timers run
// through them.  Its own main(): the test frame's would bring procedures of
// its own.
#include <gtest/gtest.h>

#include "gui/core/gtk_compat.h"
#include "gui/gui.h"
#include "tests/support/gtk_driving.h"
#include "tests/support/test_program.h"

namespace {

TEST(DefaultProcedures, EventsAndTicksRunThroughProceduresThatDoNothing) {
  int window = OpenWindow(-1, -1, 100, 100, "Nichts zu tun");
  int button = AddButton(window, 0, 0, 50, 30, "Knopf", "", NoPicture);
  compat::PressButton(WidgetHandle[window][button]);
  PostEvent(window, button, "x");
  AddTimer(10);
  int ticks = 0;
  RunLater(350, [&ticks] {
    ticks = 1;
    EndMainLoop(5);
  });
  EXPECT_EQ(RunMainLoop(), 5);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(EventName, "");
}

}  // namespace

int main(int argc, char** argv) { return RunTestProgram(argc, argv, true); }
