// The demo as it starts and ends: one window on screen, and a clean exit when
// the window manager asks the main window to close.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "tests/e2e/demo_process.h"

namespace {

class Startup : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(demo.Start()) << demo.Err().Text(); }
  void TearDown() override {
    EXPECT_FALSE(HasGtkWarning(demo.Err().Text())) << demo.Err().Text();
  }
  DemoProcess demo;
};

TEST_F(Startup, ShowsOnlyTheMainWindowWithItsPlaceSizeAndIcon) {
  std::vector<WindowInfo> shown;
  for (const WindowInfo& w : TitledWindows(demo.X()))
    if (w.viewable) shown.push_back(w);
  ASSERT_EQ(shown.size(), 1u);
  const WindowInfo& main = shown[0];
  EXPECT_EQ(main.title, "Mein 1.Fenster");
  EXPECT_EQ(main.x, 50);
  EXPECT_EQ(main.y, 50);
  EXPECT_EQ(main.width, 800);
  EXPECT_EQ(main.height, 460);

  std::vector<unsigned long> icon = IconProperty(demo.X(), main.id);
  ASSERT_EQ(icon.size(), 2u + 28 * 30);
  EXPECT_EQ(icon[0], 28u);
  EXPECT_EQ(icon[1], 30u);
  // Top left is transparent; row 0 has "%" (#0408C3) at column 6.
  EXPECT_EQ(icon[2] >> 24, 0u);
  EXPECT_EQ(icon[2 + 6], 0xFF0408C3u);
}

TEST_F(Startup, CloseRequestEndsTheProgramWithStatusZero) {
  Window main = WaitForWindow(demo.X(), "Mein 1.Fenster", 1000);
  ASSERT_NE(main, 0u);
  SendCloseRequest(demo.X(), main);
  int status = -1;
  ASSERT_TRUE(demo.WaitForExit(5000, &status));
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
