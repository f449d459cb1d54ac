// Images: one unscaled picture from a file or from XPM lines.  The size
// request is either given or, on request, taken from the picture.
#include "gui/widgets/image.h"

#include "gui/core/internal.h"
#include "gui/core/kinds.h"

namespace {

extern const KindBehaviour ImageKind;  // the kind's row, at the end

constexpr char PictureFileKey[] = "fenster-picture-file";

void KeepPictureFile(GtkWidget* image, const std::string& file) {
  g_object_set_data_full(G_OBJECT(image), PictureFileKey, g_strdup(file.c_str()), g_free);
}

// Only a still picture has a size to adopt; a file that failed to load (GTK
// then shows its broken-image icon) or an animation keeps the size request
// as it was.
void AdoptPictureSize(GtkWidget* image) {
  int width = 0, height = 0;
  if (compat::PictureSize(GTK_IMAGE(image), width, height)) RequestSize(image, width, height);
}

// The file name goes to GTK unconverted; without one the XPM lines are used,
// and lines that cannot be decoded leave the image empty.
void LoadPicture(GtkWidget* image, bool adoptSize, const std::string& file,
                 const std::vector<std::string>& xpm) {
  if (!file.empty()) {
    SetImageFromFile(GTK_IMAGE(image), file);
  } else {
    GdkPixbuf* picture = PixbufFromXpm(xpm);
    compat::SetImagePicture(GTK_IMAGE(image), picture);
    if (picture) g_object_unref(picture);
    KeepPictureFile(image, "");
  }
  if (adoptSize) AdoptPictureSize(image);
}

}  // namespace

// What is not a regular file (a FIFO, a device, a directory, a name holding
// a NUL) gets the picture that gtk_image_set_from_file sets for a file it
// cannot load.  The file names the picture, loaded or not.
void SetImageFromFile(GtkImage* image, const std::string& file) {
  if (!IsRegularFile(file))
    compat::SetMissingImage(image);
  else
    compat::SetImageFile(image, file.c_str());
  KeepPictureFile(GTK_WIDGET(image), file);
}

std::string PictureFileOf(GtkWidget* image) {
  const char* file = static_cast<const char*>(g_object_get_data(G_OBJECT(image), PictureFileKey));
  return file ? file : "";
}

// A width or height of -1 (or any other negative) takes both from the
// picture.
int AddImage(int window, int x, int y, int width, int height, const std::string& file,
             const std::vector<std::string>& xpm) {
  bool adoptSize = ClampedSize(width) == -1 || ClampedSize(height) == -1;
  int n = ClaimWidgetId(window, "AddImage");
  if (n == 0) return 0;
  GtkWidget* image = gtk_image_new();
  RegisterWidget(window, n, image, &ImageKind);
  if (!adoptSize) RequestSize(image, width, height);
  PutOnWindow(window, image, x, y);
  LoadPicture(image, adoptSize, file, xpm);
  return n;
}

// resize exactly 1 adopts the new picture's size.  The new file names it.
int SetImage(int window, int widget, int resize, const std::string& file,
             const std::vector<std::string>& xpm) {
  GtkWidget* image = WidgetOfKind(window, widget, ImageKind, "SetImage");
  if (!image) return 0;
  LoadPicture(image, resize == 1, file, xpm);
  RowTellsAnew(window, widget);
  return 0;
}

// ---- The kind's row ---------------------------------------------------------

namespace {

// No value and no events; named by its picture's file.
const KindBehaviour ImageKind = {
    KindImage, {}, {}, {Naming::ByPicture, nullptr, nullptr, PictureFileOf}};

}  // namespace
