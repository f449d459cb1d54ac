// XPM lines checked before GdkPixbuf decodes them: a well-formed list gives
// its picture; a list that announces more than it holds, or a header that
// GdkPixbuf would reject with a warning, gives none, silently (the test
// program's guard fails on any GdkPixbuf warning).
#include <gtest/gtest.h>

#include "gui/core/internal.h"
#include "tests/support/pictures.h"

namespace {

// 0xRRGGBB of one pixel.
unsigned PixelAt(GdkPixbuf* picture, int x, int y) {
  const guchar* p = gdk_pixbuf_get_pixels(picture) + y * gdk_pixbuf_get_rowstride(picture) +
                    x * gdk_pixbuf_get_n_channels(picture);
  return unsigned(p[0]) << 16 | unsigned(p[1]) << 8 | p[2];
}

TEST(Xpm, AWellFormedListGivesItsPicture) {
  GdkPixbuf* picture = PixbufFromXpm(SmallXpm());
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(gdk_pixbuf_get_width(picture), 2);
  EXPECT_EQ(gdk_pixbuf_get_height(picture), 3);
  EXPECT_EQ(PixelAt(picture, 1, 0), 0xFF0000u);
  EXPECT_EQ(PixelAt(picture, 0, 1), 0x0000FFu);
  EXPECT_EQ(PixelAt(picture, 1, 2), 0x0000FFu);
  g_object_unref(picture);
}

// A hot spot of two numbers, XPMEXT, blanks; the header is read up to its
// first NUL, as GdkPixbuf reads it.
TEST(Xpm, HeadersWithHotSpotOrExtensionsGiveThePicture) {
  const std::vector<std::string> headers = {"2 3 2 1 0 0",
                                            "2 3 2 1 -1 -1",
                                            "2 3 2 1 XPMEXT",
                                            "2 3 2 1 1 2 XPMEXT",
                                            " 2\t3 2 1  ",
                                            "2 3 2 1 XPMEXT ",
                                            std::string("2 3 2 1\0 5", 10),
                                            "+2 3 2 01"};
  for (const std::string& header : headers) {
    std::vector<std::string> lines = SmallXpm();
    lines[0] = header;
    GdkPixbuf* picture = PixbufFromXpm(lines);
    ASSERT_NE(picture, nullptr) << testing::PrintToString(header);
    EXPECT_EQ(gdk_pixbuf_get_width(picture), 2);
    EXPECT_EQ(gdk_pixbuf_get_height(picture), 3);
    g_object_unref(picture);
  }
}

TEST(Xpm, MalformedListsGiveNoPicture) {
  const std::vector<std::vector<std::string>> lists = {
      {},
      {""},
      {"garbage"},
      SmallXpmARowShort(),
      {"2 3 2 1", ". c #FF0000"},  // colours short
      SmallXpmARowTooNarrow(),
      {"2 3 2 2", ". c #FF0000", "x c #0000FF", "..", "x.", ".x"},  // colour key too short
      {"0 3 2 1", ". c #FF0000", "x c #0000FF"},
      {"2 3 -2 1", "..", "x.", ".x"},
      {"2 3 2 40", ". c #FF0000", "x c #0000FF", "..", "x.", ".x"},
      // A hot spot needs two numbers; after it only XPMEXT may follow.
      {"1 1 1 1 0", "x c None", "x"},
      {"1 1 1 1 0 XPMEXT", "x c None", "x"},
      {"3 3 1 1 32767 XPMEXT", ". c None", "...", "...", "..."},
      {"2 1 1 1 0 p", ". c None", ".."},
      {"1 1 1 1 XPMEXTRA", "x c None", "x"},
      {"1 1 1 1 0 0 0", "x c None", "x"},
      // Numbers beyond int, which the line count must not overflow on.
      {"1 9223372036854775807 1 1", "x c None", "x"},
      {"1 2147483648 1 1", "x c None", "x"},
      {"4294967297 1 1 1", "x c None", "x"},
      {"1 1 1 1 0 9223372036854775807", "x c None", "x"},
  };
  for (const auto& lines : lists) EXPECT_EQ(PixbufFromXpm(lines), nullptr) << lines.size();
}

}  // namespace
