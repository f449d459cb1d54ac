// Small pictures for the tests: XPM lines, well-formed and not, and PNG
// files in the temporary directory.
#pragma once

#include <fcntl.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <glib/gstdio.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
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

// A FIFO in the temporary directory, named like a picture, for the object's
// lifetime.  Whoever opens it to read waits for a writer for ever.
class PictureFifo {
 public:
  PictureFifo()
      : path_(std::string(g_get_tmp_dir()) + "/fenster-fifo-" + std::to_string(getpid()) + ".png") {
    if (mkfifo(path_.c_str(), 0600) != 0) ADD_FAILURE() << "mkfifo " << path_;
  }
  ~PictureFifo() { g_remove(path_.c_str()); }
  PictureFifo(const PictureFifo&) = delete;
  PictureFifo& operator=(const PictureFifo&) = delete;

  const std::string& Path() const { return path_; }

  // Runs action and tells whether it opened the FIFO to read.  Meanwhile a
  // writer comes and goes for every reader, which so reads the end of the
  // file instead of waiting for ever.
  bool OpenedDuring(const std::function<void()>& action) {
    std::atomic<bool> done{false}, opened{false};
    std::thread writer([&] {
      while (!done) {
        int fd = open(path_.c_str(), O_WRONLY | O_NONBLOCK);  // only while a reader waits
        if (fd >= 0) {
          opened = true;
          close(fd);
        }
        g_usleep(1000);
      }
    });
    action();
    done = true;
    writer.join();
    return opened;
  }

 private:
  std::string path_;
};
