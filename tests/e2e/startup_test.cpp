// The demo as it starts and ends: one window on screen, no driver channel
// unless the test kit started it, and a clean exit when the window manager
// asks the main window to close, also while the second window is shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include <dirent.h>
#include <unistd.h>

#include "gui/drive.h"
#include "tests/e2e/demo_process.h"
#include "tests/support/refusals.h"
#include "tests/support/test_program.h"

namespace {

class Startup : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(demo.Start()) << demo.Err().Text(); }
  void TearDown() override {
    EXPECT_FALSE(HasGtkWarning(demo.Err().Text())) << demo.Err().Text();
    EXPECT_FALSE(HasRefusal(demo.Err().Text())) << demo.Err().Text();
  }

  void ExpectStatusZeroAfterCloseRequest(Window main) {
    SendCloseRequest(demo.X(), main);
    int status = -1;
    ASSERT_TRUE(demo.WaitForExit(5000, &status));
    EXPECT_EQ(status, 0);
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
  if (FENSTER_GTK_MAJOR < 4) {  // GTK 4 places no window: the window manager does
    EXPECT_EQ(main.x, Layout::MainWindow.x);
    EXPECT_EQ(main.y, Layout::MainWindow.y);
  }
  EXPECT_EQ(main.width, Layout::MainWindow.width);
  EXPECT_EQ(main.height, Layout::MainWindow.height);

  std::vector<unsigned long> icon = IconProperty(demo.X(), main.id);
  ASSERT_EQ(icon.size(), 2u + 28 * 30);
  EXPECT_EQ(icon[0], 28u);
  EXPECT_EQ(icon[1], 30u);
  // Top left is transparent; row 0 has "%" (#0408C3) at column 6.
  EXPECT_EQ(icon[2] >> 24, 0u);
  EXPECT_EQ(icon[2 + 6], 0xFF0408C3u);
}

// The icon's red (#AE0609) is drawn on the two picture buttons only.
TEST_F(Startup, PictureButtonsShowTheIcon) {
  Window main = WaitForWindow(demo.X(), "Mein 1.Fenster", 1000);
  struct Case {
    const char* button;
    Box box;
    bool pictured;
  };
  const Case cases[] = {{"F_enster2", Layout::WindowButton, true},
                        {"der Text", Layout::TextButton, false},
                        {"picture only", Layout::CounterButton, true}};
  auto redPixels = [&](const Case& c) {
    Picture shot = Grab(demo.X(), main, c.box.x, c.box.y, c.box.width, c.box.height);
    return std::count(shot.rgb.begin(), shot.rgb.end(), 0xAE0609u);
  };
  // Drawing follows the mapping: wait until the last button is drawn.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (redPixels(cases[2]) == 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  for (const Case& c : cases)
    EXPECT_EQ(redPixels(c) > 50, c.pictured) << c.button << ": " << redPixels(c) << " red pixels";
}

TEST_F(Startup, CloseRequestEndsTheProgramWithStatusZero) {
  Window main = WaitForWindow(demo.X(), "Mein 1.Fenster", 1000);
  ASSERT_NE(main, 0u);
  ExpectStatusZeroAfterCloseRequest(main);
}

// Through the test kit: widget 7 is "F_enster2".
TEST(StartupDriven, CloseRequestEndsTheProgramAlsoWhileTheSecondWindowIsShown) {
  fenster::drive::Program demo(FENSTER_DEMO_PATH);
  demo.Click(1, 7);
  ASSERT_TRUE(demo.Shown(2, 0));
  demo.Close(1);
  EXPECT_EQ(demo.WaitExit(), 0);
  EXPECT_FALSE(HasGtkWarning(demo.Errors())) << demo.Errors();
}

// The sockets among a process's descriptors.
int SocketsOf(pid_t pid) {
  std::string dir = "/proc/" + std::to_string(pid) + "/fd";
  int sockets = 0;
  DIR* fds = opendir(dir.c_str());
  if (!fds) return -1;
  while (dirent* entry = readdir(fds)) {
    char target[256];
    ssize_t n = readlink((dir + "/" + entry->d_name).c_str(), target, sizeof target - 1);
    if (n > 0 && std::string(target, size_t(n)).compare(0, 7, "socket:") == 0) ++sockets;
  }
  closedir(fds);
  return sockets;
}

// Started as a user starts it, the demo holds one socket, its X connection:
// there is no driver channel, and nothing listens.  Started by the kit it
// holds the channel besides.
TEST_F(Startup, HasNoDriverChannelUnlessTheKitStartedIt) {
  EXPECT_EQ(SocketsOf(demo.Pid()), 1);
  fenster::drive::Program driven(FENSTER_DEMO_PATH);
  EXPECT_EQ(SocketsOf(driven.Pid()), 2);
}

// As the window manager's close: another X client destroying the main
// window (`xdotool windowclose`) ends the program at once, without a warning.
TEST_F(Startup, MainWindowDestroyedByAnotherClientEndsTheProgramWithStatusZero) {
  Window main = WaitForWindow(demo.X(), "Mein 1.Fenster", 1000);
  ASSERT_NE(main, 0u);
  XDestroyWindow(demo.X(), main);
  XFlush(demo.X());
  int status = -1;
  ASSERT_TRUE(demo.WaitForExit(5000, &status));
  EXPECT_EQ(status, 0) << demo.Err().Text();
}

// Its output lost (here on a full disk), the demo says so once on stderr and
// goes on working; closed, it ends with status 1.
TEST(LostOutput, TheDemoSaysSoOnceAndEndsWithStatusOne) {
  fenster::drive::Options options;
  options.arguments = {"-c", "exec env LC_ALL=C \"$0\" >/dev/full", FENSTER_DEMO_PATH};
  fenster::drive::Program demo("/bin/sh", options);
  demo.Click(1, 9);  // the counter: 10000 lines more
  demo.Close(1);
  EXPECT_EQ(demo.WaitExit(60000), 1);  // the counter is slow under the sanitizers
  EXPECT_EQ(demo.Errors(), "fenster-gui: standard output: No space left on device\n");
}

}  // namespace
