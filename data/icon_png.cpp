// Writes the demo's icon as a PNG for the desktop's icon theme: the XPM lines
// the program draws, centred on a transparent square of the theme's size.
//
//   fenster-icon-png FILE
#include <cstdio>
#include <string>
#include <vector>

#include "app/demo.h"
#include "tools/png.h"

namespace {

constexpr int ThemeSize = 32;  // hicolor/32x32

GdkPixbuf* IconPicture() {
  std::vector<std::string> lines = MakeIconLines();
  std::vector<const char*> pointers;
  for (const std::string& line : lines) pointers.push_back(line.c_str());
  return gdk_pixbuf_new_from_xpm_data(pointers.data());
}

GdkPixbuf* Centred(GdkPixbuf* picture) {
  GdkPixbuf* square = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, ThemeSize, ThemeSize);
  gdk_pixbuf_fill(square, 0);
  int width = gdk_pixbuf_get_width(picture), height = gdk_pixbuf_get_height(picture);
  gdk_pixbuf_copy_area(picture, 0, 0, width, height, square, (ThemeSize - width) / 2,
                       (ThemeSize - height) / 2);
  return square;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE.png\n", argv[0]);
    return 2;
  }
  GdkPixbuf* picture = IconPicture();
  if (!picture) {
    std::fprintf(stderr, "%s: the icon's XPM lines do not decode\n", argv[0]);
    return 1;
  }
  GdkPixbuf* square = Centred(picture);
  std::string reason;
  if (!WritePng(square, argv[1], &reason)) {
    std::fprintf(stderr, "%s: %s\n", argv[0], reason.c_str());
    return 1;
  }
  return 0;
}
