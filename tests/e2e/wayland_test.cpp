// The GTK 3 and GTK 4 builds' demo on a headless Wayland compositor with no X server
// at all: it shows its main window, and only that, at its size, writes its
// menu listing and clock lines to standard output, and ends with status 0
// on the compositor's close request.  What the compositor shows is asked
// from outside, through its IPC.
#include <gtest/gtest.h>

#include "app/layout.h"
#include "tests/e2e/demo_process.h"
#include "tests/support/test_program.h"
#include "tools/display/program.h"
#include "tools/display/wayland_windows.h"

namespace {

class DemoOnWayland : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(demo.Start(FENSTER_DEMO_PATH)) << demo.Compositor().Failure() << demo.Err().Text();
    ASSERT_TRUE(WaitForToplevel(demo.Compositor(), "Mein 1.Fenster", 10000, &main))
        << demo.Err().Text();
  }
  void TearDown() override { EXPECT_FALSE(HasGtkWarning(demo.Err().Text())) << demo.Err().Text(); }

  ProgramOnCompositor demo;
  Toplevel main;
};

TEST_F(DemoOnWayland, ShowsOnlyTheMainWindowAtItsSize) {
  EXPECT_EQ(main.pid, demo.Pid());
  EXPECT_EQ(main.width, Layout::MainWindow.width);
  EXPECT_EQ(main.height, Layout::MainWindow.height);
  int shown = 0;
  for (const Toplevel& w : Toplevels(demo.Compositor())) shown += w.visible;
  EXPECT_EQ(shown, 1);
}

TEST_F(DemoOnWayland, WritesTheMenuListingAndTheTime) {
  ASSERT_TRUE(demo.Out().WaitForLineCount(7, 5000)) << demo.Out().Text();
  std::vector<std::string> lines = demo.Out().Lines();
  EXPECT_EQ(lines[0], "Haupteintrag   0");
  EXPECT_EQ(lines[5], " Info          5");
  EXPECT_TRUE(LooksLikeTimeOfDay(lines[6])) << lines[6];
  EXPECT_LE(SecondsApart(lines[6], TimeOfDayNow()), 2) << lines[6];
}

TEST_F(DemoOnWayland, CloseRequestEndsTheProgramWithStatusZero) {
  ASSERT_TRUE(RequestClose(demo.Compositor(), main));
  int status = -1;
  ASSERT_TRUE(demo.WaitForExit(5000, &status));
  EXPECT_EQ(status, 0);
}

}  // namespace
