// fenster-screenshot FILE.png: starts the demo on a private Xvfb, waits until
// its clock shows the time, and saves the main window as a PNG picture.
#include <chrono>
#include <cstdio>
#include <thread>

#include "tools/display/program.h"
#include "tools/display/x_windows.h"
#include "tools/png.h"

namespace {

// The picture's RGB pixels as a PNG file; false with a message on failure.
bool SavePng(const Picture& shot, const char* path) {
  GdkPixbuf* png = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, shot.width, shot.height);
  guchar* pixels = gdk_pixbuf_get_pixels(png);
  int stride = gdk_pixbuf_get_rowstride(png);
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x) {
      unsigned rgb = shot.At(x, y);
      guchar* p = pixels + y * stride + x * 3;
      p[0] = rgb >> 16;
      p[1] = (rgb >> 8) & 0xFF;
      p[2] = rgb & 0xFF;
    }
  std::string reason;
  bool saved = WritePng(png, path, &reason);
  if (!saved) std::fprintf(stderr, "%s: %s\n", path, reason.c_str());
  g_object_unref(png);
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE.png\n", argv[0]);
    return 2;
  }
  ProgramOnDisplay demo;
  // Six lines of the menu listing, then the first time line: the clock runs.
  Window main = 0;
  if (demo.Start(FENSTER_DEMO_PATH)) main = WaitForWindow(demo.X(), "Mein 1.Fenster", 10000);
  if (!main || !demo.Out().WaitForLineCount(7, 5000)) {
    std::fprintf(stderr, "the demo did not start\n%s", demo.Err().Text().c_str());
    return 1;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the clock is drawn
  WindowInfo info = Describe(demo.X(), main);
  Picture shot = Grab(demo.X(), main, 0, 0, info.width, info.height);
  return !shot.rgb.empty() && SavePng(shot, argv[1]) ? 0 : 1;
}
