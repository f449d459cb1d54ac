// A window's picture against one that `screenshot` made before: the share
// of its pixels whose colour differs, and where more differ than the test
// allows, a picture of where: the differing pixels red over a pale copy of
// the window, beside the file, so that a failed test shows what changed.
#include <gtk/gtk.h>

#include <cstdio>

#include "gui/channel/channel.h"

namespace {

// The name of the difference picture: "h.png" gives "h.diff.png".
std::string DifferenceFile(const std::string& file) {
  const std::string png = ".png";
  bool endsInPng =
      file.size() > png.size() && file.compare(file.size() - png.size(), png.size(), png) == 0;
  return (endsInPng ? file.substr(0, file.size() - png.size()) : file) + ".diff.png";
}

const guchar* Pixel(GdkPixbuf* picture, int x, int y) {
  return gdk_pixbuf_get_pixels(picture) + y * gdk_pixbuf_get_rowstride(picture) +
         x * gdk_pixbuf_get_n_channels(picture);
}

// The colour, and the opacity where both pictures have one.
bool SameColour(const guchar* a, const guchar* b, bool alpha) {
  return a[0] == b[0] && a[1] == b[1] && a[2] == b[2] && (!alpha || a[3] == b[3]);
}

std::string Percent(double share) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", share * 100);
  return text;
}

}  // namespace

std::string CompareWithPicture(GdkPixbuf* shown, const std::string& file, double tolerance) {
  GError* error = nullptr;
  GdkPixbuf* made = gdk_pixbuf_new_from_file(file.c_str(), &error);
  if (!made) {
    std::string reason = "cannot read " + file + ": " + (error ? error->message : "no picture");
    g_clear_error(&error);
    return reason;
  }
  int width = gdk_pixbuf_get_width(shown), height = gdk_pixbuf_get_height(shown);
  if (gdk_pixbuf_get_width(made) != width || gdk_pixbuf_get_height(made) != height) {
    std::string reason = "the window is " + std::to_string(width) + " x " + std::to_string(height) +
                         " pixels, " + file + " " + std::to_string(gdk_pixbuf_get_width(made)) +
                         " x " + std::to_string(gdk_pixbuf_get_height(made));
    g_object_unref(made);
    return reason;
  }
  bool alpha = gdk_pixbuf_get_has_alpha(shown) && gdk_pixbuf_get_has_alpha(made);
  GdkPixbuf* difference = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, width, height);
  long differing = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const guchar *a = Pixel(shown, x, y), *b = Pixel(made, x, y);
      guchar* d = const_cast<guchar*>(Pixel(difference, x, y));
      bool same = SameColour(a, b, alpha);
      differing += !same;
      guchar pale = guchar(255 - (255 - (a[0] * 3 + a[1] * 6 + a[2]) / 10) / 4);
      d[0] = same ? pale : 255;
      d[1] = d[2] = same ? pale : 0;
    }
  g_object_unref(made);
  long pixels = long(width) * height;
  double share = pixels > 0 ? double(differing) / double(pixels) : 0;
  std::string reason;
  if (share * 100 > tolerance) {
    std::string written = DifferenceFile(file);
    reason = Percent(share) + " % of the pixels differ from " + file + " (" +
             std::to_string(differing) + " of " + std::to_string(pixels) + ", tolerance " +
             Percent(tolerance / 100) + " %)";
    if (gdk_pixbuf_save(difference, written.c_str(), "png", &error, nullptr))
      reason += "; where: " + written;
    else
      reason += "; no difference picture: " + std::string(error ? error->message : written);
    g_clear_error(&error);
  }
  g_object_unref(difference);
  return reason;
}
