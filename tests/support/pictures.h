// Small pictures for the tests: XPM lines, well-formed and not, and PNG
// files in the temporary directory.
#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <glib/gstdio.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tools/png.h"

// 2 x 3 pixels in two colours, "." red (#FF0000) and "x" blue (#0000FF):
//   ..
//   x.
//   .x
inline std::vector<std::string> SmallXpm() {
  return {"2 3 2 1", ". c #FF0000", "x c #0000FF", "..", "x.", ".x"};
}

// SmallXpm without its last row, and with its second row a pixel short:
// lists that announce more than they hold.
inline std::vector<std::string> SmallXpmARowShort() {
  std::vector<std::string> lines = SmallXpm();
  lines.pop_back();
  return lines;
}
inline std::vector<std::string> SmallXpmARowTooNarrow() {
  std::vector<std::string> lines = SmallXpm();
  lines[4] = "x";
  return lines;
}

// width x height pixels of one colour.
inline std::vector<std::string> PlainXpm(int width, int height) {
  std::vector<std::string> lines = {std::to_string(width) + " " + std::to_string(height) + " 1 1",
                                    ". c #336699"};
  for (int row = 0; row < height; ++row) lines.push_back(std::string(width, '.'));
  return lines;
}

// A PNG file of width x height pixels of one colour in the temporary
// directory, for the object's lifetime.
class PngFile {
 public:
  PngFile(int width, int height) {
    static int made = 0;
    path_ = std::string(g_get_tmp_dir()) + "/fenster-picture-" + std::to_string(getpid()) + "-" +
            std::to_string(++made) + ".png";
    GdkPixbuf* picture = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, width, height);
    gdk_pixbuf_fill(picture, 0x336699ff);
    std::string reason;
    if (!WritePng(picture, path_, &reason)) ADD_FAILURE() << path_ << ": " << reason;
    g_object_unref(picture);
  }
  ~PngFile() { g_remove(path_.c_str()); }
  PngFile(const PngFile&) = delete;
  PngFile& operator=(const PngFile&) = delete;

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};
