// Images on real GTK: the size from the arguments or the picture, pictures
// from XPM lines or files, and SetImage with and without adopting the size.
#include <gtest/gtest.h>

#include <glib/gstdio.h>
#include <unistd.h>

#include "gui/core/internal.h"
#include "tests/support/gui_harness.h"
#include "tests/support/pictures.h"

namespace {

class Image : public testing::Test {
 protected:
  const int window = SharedWindow("Bilder", 500, 400);
};

// A two-frame animated GIF of 1 x 1 pixels: no single still picture.
class AnimationFile {
 public:
  // The process id in the name keeps test programs running side by side apart. Within one process
  // the name is the same each time, so only one object may live at a time: the first one destroyed
  // removes the file.
  AnimationFile()
      : path_(std::string(g_get_tmp_dir()) + "/fenster-anim-" + std::to_string(getpid()) + ".gif") {
    static const unsigned char bytes[] = {
        0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00, 0x00,
        0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x21, 0xF9, 0x04, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x2C,
        0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00,
        0x21, 0xF9, 0x04, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x01,
        0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};
    // The length is passed explicitly because the data holds zero bytes, at which a length of -1
    // would end it.
    g_file_set_contents(path_.c_str(), reinterpret_cast<const char*>(bytes), sizeof bytes, nullptr);
  }
  ~AnimationFile() { g_remove(path_.c_str()); }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// What an animation gives where images animate, or else (GTK 4) as the
// still picture of its first frame, 1 x 1.
std::pair<int, int> animated(std::pair<int, int> animating, std::pair<int, int> still) {
  // For an automatic size the expected request is thus (-1, -1) where images animate, as there is
  // no still picture to measure, and (1, 1) elsewhere.
  return ImagesAnimate ? animating : still;
}

// No picture counts as (0, 0), a size no real picture has, so the tables below can expect it like
// any other pair.
std::pair<int, int> PictureSize(GtkWidget* image) {
  return PictureSizeOf(GTK_IMAGE(image)).value_or(std::make_pair(0, 0));
}

// One negative dimension makes both come from the picture: -1 by 50 with a 4 x 3 picture requests
// 4 x 3, and the 50 is dropped. Two fixed dimensions are requested as given, even below the
// picture's size, but at most 32767 each. Where a file and lines are both given the file wins, so
// 7 x 5 and not 4 x 3.
TEST_F(Image, SizesFromArgumentsOrPicture) {
  PngFile file(7, 5);
  AnimationFile animation;
  const std::string missing = "/nonexistent/bild.png";
  struct Case {
    const char* what;
    int width, height;
    // A std::string and not a char pointer, since one case has a NUL inside the name and a pointer
    // would lose what follows it.
    std::string file;
    std::vector<std::string> xpm;
    // The request is the widget's size and the picture its content, which is not scaled to fit: a
    // 7 x 5 file in a 30 x 20 image stays 7 x 5.
    std::pair<int, int> request, picture;
    GtkImageType storage;
  } cases[] = {
      {"xpm, automatic width", -1, 50, "", PlainXpm(4, 3), {4, 3}, {4, 3}, PictureStorage},
      {"xpm, automatic height", 60, -1, "", PlainXpm(4, 3), {4, 3}, {4, 3}, PictureStorage},
      {"xpm, fixed smaller size", 2, 2, "", PlainXpm(4, 3), {2, 2}, {4, 3}, PictureStorage},
      {"xpm, negative width", -5, 50, "", PlainXpm(4, 3), {4, 3}, {4, 3}, PictureStorage},
      {"xpm, beyond X", 70000, 40000, "", PlainXpm(4, 3), {32767, 32767}, {4, 3}, PictureStorage},
      {"file, automatic", -1, -1, file.Path(), PlainXpm(4, 3), {7, 5}, {7, 5}, PictureStorage},
      {"file, fixed", 30, 20, file.Path(), {}, {30, 20}, {7, 5}, PictureStorage},
      {"missing file, automatic", -1, -1, missing, {}, {-1, -1}, {0, 0}, MissingImageStorage},
      {"a name a NUL would cut to the file",
       -1,
       -1,
       file.Path() + '\0' + ".bak",
       {},
       {-1, -1},
       {0, 0},
       MissingImageStorage},
      {"animation, automatic",
       -1,
       -1,
       animation.Path(),
       {},
       animated({-1, -1}, {1, 1}),
       animated({0, 0}, {1, 1}),
       AnimationStorage},
      {"bad xpm, automatic",
       -1,
       -1,
       "",
       {"4 3 1 1", ". c #000"},
       {-1, -1},
       {0, 0},
       GTK_IMAGE_EMPTY},
      {"no picture, fixed", 9, 9, "", NoPicture, {9, 9}, {0, 0}, GTK_IMAGE_EMPTY},
  };
  for (const Case& c : cases) {
    int n = AddImage(window, 11, 12, c.width, c.height, c.file, c.xpm);
    ASSERT_GT(n, 0) << c.what;
    EXPECT_EQ(WidgetKind[window][n], "IMAGE") << c.what;
    GtkWidget* image = WidgetHandle[window][n];
    ASSERT_TRUE(GTK_IS_IMAGE(image)) << c.what;
    EXPECT_EQ(PositionOnFixed(window, image), std::make_pair(11, 12)) << c.what;
    EXPECT_EQ(SizeRequestOf(image), c.request) << c.what;
    // The storage type tells apart two failures that both give the size (0, 0): an unreadable file
    // shows the missing-image picture, while bad XPM lines leave the image empty.
    EXPECT_EQ(gtk_image_get_storage_type(GTK_IMAGE(image)), c.storage) << c.what;
    EXPECT_EQ(PictureSize(image), c.picture) << c.what;
  }
}

// Of the resize values tried, -1, 0 and 2 swap the picture but keep the size. With 1 the size
// follows only if there is a picture to measure: the lone header "5 4 1 1" promises 5 x 4 but has
// no rows, so 20 x 10 stays.
TEST_F(Image, SetImageAdoptsTheSizeOnlyWithResizeOne) {
  PngFile file(8, 6);
  AnimationFile animation;
  struct Case {
    int resize;
    std::string file;
    std::vector<std::string> xpm;
    std::pair<int, int> request, picture;
  } cases[] = {
      {-1, "", PlainXpm(5, 4), {20, 10}, {5, 4}},
      {0, file.Path(), {}, {20, 10}, {8, 6}},
      {2, "", PlainXpm(5, 4), {20, 10}, {5, 4}},
      {1, "", PlainXpm(5, 4), {5, 4}, {5, 4}},
      {1, file.Path(), {}, {8, 6}, {8, 6}},
      {1, "/nonexistent/bild.png", {}, {20, 10}, {0, 0}},
      {1, file.Path() + '\0', {}, {20, 10}, {0, 0}},
      {1, animation.Path(), {}, animated({20, 10}, {1, 1}), animated({0, 0}, {1, 1})},
      {1, "", {"5 4 1 1"}, {20, 10}, {0, 0}},
  };
  for (const Case& c : cases) {
    // Each case starts from a 3 x 3 picture in a 20 x 10 image. A request of (20, 10) afterwards
    // means the size was kept, and a picture of (0, 0) that a failed load still removed the old
    // one.
    int n = AddImage(window, 0, 0, 20, 10, "", PlainXpm(3, 3));
    SetImage(window, n, c.resize, c.file, c.xpm);
    GtkWidget* image = WidgetHandle[window][n];
    EXPECT_EQ(SizeRequestOf(image), c.request) << c.resize << " " << c.file;
    EXPECT_EQ(PictureSize(image), c.picture) << c.resize << " " << c.file;
  }
}

// Only regular files are read: a FIFO (GTK would wait for its writer for
// ever), a device or a directory shows the broken-image picture at once, in
// AddImage as in SetImage.
TEST_F(Image, PicturesAreReadFromRegularFilesOnly) {
  PictureFifo fifo;
  for (const std::string& file : {fifo.Path(), std::string("/dev/null"), std::string("/tmp")}) {
    // Set inside the lambda and needed after it, where both widgets are looked up by number.
    int added = 0, set = 0;
    EXPECT_FALSE(fifo.OpenedDuring([&] {
      added = AddImage(window, 0, 0, ImageOwnSize, ImageOwnSize, file, {});
      set = AddImage(window, 0, 0, 20, 10, "", PlainXpm(3, 3));
      // This asks for the picture's size, but a file that is not read has none to give, so the 20
      // x 10 checked below must survive.
      SetImage(window, set, ImageResize, file, {});
    })) << file;
    for (int n : {added, set})
      EXPECT_TRUE(ShowsMissingImage(GTK_IMAGE(WidgetHandle[window][n]))) << file;
    EXPECT_EQ(SizeRequestOf(WidgetHandle[window][set]), std::make_pair(20, 10)) << file;
  }
}

// Pictures for numbers never given out and for other kinds are refused and
// change nothing.
TEST_F(Image, SetImageRefusesOtherNumbers) {
  AddImage(window, 0, 0, 20, 10, "", PlainXpm(3, 3));
  int label = AddLabel(window, 0, 0, 20, 10, "kein Bild");
  // The picture is valid and the resize value is 1, so if the call is refused, the cause can only
  // be the widget's number or kind.
  auto setImage = [](int w, int i) { SetImage(w, i, 1, "", PlainXpm(2, 2)); };
  ExpectNumbersNeverGivenOutRefused(window, "SetImage", setImage);
  // The label does exist in this window, so here the kind is what gets refused; the two texts name
  // the kind found and the kind wanted.
  ExpectOtherKindRefused(window, label, "SetImage", "a LABEL", "an IMAGE", setImage);
}

}  // namespace
