// fenster-screenshot FILE.png: starts the demo on a private Xvfb, waits until
// its clock shows the time, and saves the main window as a PNG picture.
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "tests/e2e/demo_process.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE.png\n", argv[0]);
    return 2;
  }
  DemoProcess demo;
  if (!demo.Start() || !demo.Out().WaitForLineCount(7, 5000)) {
    std::fprintf(stderr, "the demo did not start\n%s", demo.Err().Text().c_str());
    return 1;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the clock is drawn
  WindowInfo main = Describe(demo.X(), WaitForWindow(demo.X(), "Mein 1.Fenster", 1000));
  Picture shot = Grab(demo.X(), main.id, 0, 0, main.width, main.height);
  if (shot.rgb.empty()) return 1;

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
  GError* error = nullptr;
  bool saved = gdk_pixbuf_save(png, argv[1], "png", &error, nullptr);
  if (!saved) std::fprintf(stderr, "%s: %s\n", argv[1], error->message);
  g_object_unref(png);
  return saved ? 0 : 1;
}
