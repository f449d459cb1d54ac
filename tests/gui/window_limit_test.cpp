// GTK start-up through GetScreenSize, window placement, and the refusal of a
// 51st window.  This program uses up all 50 windows.
#include <gtest/gtest.h>

#include "tests/support/gui_harness.h"

namespace {

TEST(Windows, ScreenSizeBeforeAnyWindowStartsGtk) {
  // GTK starts once per process, so this test must run before any other that opens a window.
  ASSERT_EQ(GtkStarted, 0);
  int height = 0, width = 0;
  GetScreenSize(height, width);
  EXPECT_EQ(GtkStarted, 1);
  // The height is the first argument. As the two sizes differ, swapping them would fail here.
  EXPECT_EQ(height, 1024);  // the harness's Xvfb screen is 1280 x 1024
  EXPECT_EQ(width, 1280);
}

TEST(Windows, PlacedUnlessBothCoordinatesAreNegative) {
  // A single -1 counts as a real coordinate, so {-1, 100} must end up at x = -1.
  struct Case {
    int x, y;
    bool moved;
  } cases[] = {{-1, -1, false}, {-1, 100, true}, {100, -1, true}, {50, 50, true}};
  for (const Case& c : cases) {
    int w = OpenWindow(c.x, c.y, 200, 100, "Platz");
    ShowWindow(w);
    ASSERT_TRUE(RunUntil([&] { return GTK_WIDGET_MAPPED(WindowHandle[w]); }));
    DrainEvents();
    int x = 0, y = 0;
    gdk_window_get_root_origin(WindowHandle[w]->window, &x, &y);
    // With both negative, the window manager picks the place, so there is nothing to compare.
    if (c.moved) {
      EXPECT_EQ(x, c.x) << c.x << "," << c.y;
      EXPECT_EQ(y, c.y) << c.x << "," << c.y;
    }
    int width = 0, height = 0;
    gtk_window_get_default_size(GTK_WINDOW(WindowHandle[w]), &width, &height);
    EXPECT_EQ(width, 200);
    EXPECT_EQ(height, 100);
    HideWindow(w);
  }
}

// Leaves no window free, so tests that open one must stand before it. The refusal must write a
// single line and leave the count at its limit.
TEST(Windows, TheFiftyFirstWindowIsRefused) {
  while (WindowCount < MaxWindows) ASSERT_GT(OpenWindow(-1, -1, 10, 10, ""), 0);
  testing::internal::CaptureStderr();
  EXPECT_EQ(OpenWindow(-1, -1, 10, 10, "zu viel"), 0);
  std::string error = testing::internal::GetCapturedStderr();
  EXPECT_EQ(WindowCount, MaxWindows);
  EXPECT_NE(error.find("OpenWindow"), std::string::npos);
  EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1);
}

}  // namespace
