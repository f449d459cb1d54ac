// BUTTON: a push button showing its caption alone, or a picture (from a file
// or from XPM lines) with the caption to its right.  Pressing it is a CLICK.
#include "gui/core/held_texts.h"
#include "gui/core/internal.h"
#include "gui/core/kinds.h"
#include "gui/widgets/captions.h"
#include "gui/widgets/image.h"

namespace {

extern const KindBehaviour ButtonKind;  // the kind's row, at the end

// A picture button's row: a border of 2 px inside the button keeps the
// picture off the button's relief, and 3 px on both sides of the picture and
// of the caption set the two 6 px apart.
constexpr int RowBorder = 2;
constexpr int RowPadding = 3;

enum class ButtonMode { PictureFromFile, PictureFromXpm, CaptionOnly };

// A file wins over the lines; one line alone (NoPicture) is no picture.
ButtonMode ModeFor(const std::string& imageFile, const std::vector<std::string>& xpmLines) {
  if (!imageFile.empty()) return ButtonMode::PictureFromFile;
  if (xpmLines.size() > 1) return ButtonMode::PictureFromXpm;
  return ButtonMode::CaptionOnly;
}

GtkWidget* PictureFromFile(const std::string& imageFile) {
  GtkWidget* picture = gtk_image_new();
  SetImageFromFile(GTK_IMAGE(picture), imageFile);
  return picture;
}

// Lines that do not form a valid XPM image give an empty picture: the button
// keeps the picture layout, with nothing shown left of the caption.
GtkWidget* PictureFromXpm(const std::vector<std::string>& xpmLines) {
  GdkPixbuf* pixbuf = PixbufFromXpm(xpmLines);
  if (!pixbuf) return gtk_image_new();
  GtkWidget* picture = compat::NewImageOf(pixbuf);
  g_object_unref(pixbuf);
  return picture;
}

// A row of the picture and the caption, both shown, for the button to hold.
GtkWidget* PictureRow(GtkWidget* picture, const std::string& caption) {
  GtkWidget* box = compat::NewBox(GTK_ORIENTATION_HORIZONTAL);
  compat::SetBorderWidth(box, RowBorder);
  GtkWidget* label = gtk_label_new(caption.c_str());
  compat::PackInBox(box, picture, false, RowPadding);
  compat::PackInBox(box, label, false, RowPadding);
  gtk_widget_show(picture);
  gtk_widget_show(label);
  gtk_widget_show(box);
  gtk_label_set_use_underline(GTK_LABEL(label), TRUE);
  return box;
}

GtkWidget* NewButton(ButtonMode mode, const std::string& caption, const std::string& imageFile,
                     const std::vector<std::string>& xpmLines) {
  if (mode == ButtonMode::CaptionOnly) {
    GtkWidget* button = gtk_button_new_with_label(caption.c_str());
    gtk_button_set_use_underline(GTK_BUTTON(button), TRUE);
    return button;
  }
  GtkWidget* picture =
      mode == ButtonMode::PictureFromFile ? PictureFromFile(imageFile) : PictureFromXpm(xpmLines);
  GtkWidget* row = PictureRow(picture, caption);
  GtkWidget* button = gtk_button_new();
  gtk_button_set_use_underline(GTK_BUTTON(button), TRUE);
  compat::SetChild(button, row);
  return button;
}

}  // namespace

// The image file name goes to GTK unconverted; a file that cannot be loaded
// shows GTK's broken-image picture.
int AddButton(int window, int x, int y, int width, int height, const std::string& text,
              const std::string& imageFile, const std::vector<std::string>& xpmLines) {
  std::string caption = CaptionForGtk(text);
  ButtonMode mode = ModeFor(imageFile, xpmLines);
  int n = ClaimWidgetId(window, "AddButton");
  if (n == 0) return 0;
  GtkWidget* button = NewButton(mode, caption, imageFile, xpmLines);
  RegisterWidget(window, n, button, &ButtonKind);
  PlaceWidget(window, button, x, y, width, height);
  ConnectEvent(button, "clicked", G_CALLBACK(OnClick), WidgetSource(window, n));
  return n;
}

// ---- The kind's row ---------------------------------------------------------

namespace {

// The caption in a picture button's row; null for a caption-only button.
GtkLabel* CaptionInRow(GtkWidget* button) {
  GtkWidget* row = compat::ChildOf(button);
  if (!GTK_IS_BOX(row)) return nullptr;
  std::vector<GtkWidget*> parts = compat::Children(row);
  return !parts.empty() && GTK_IS_LABEL(parts.back()) ? GTK_LABEL(parts.back()) : nullptr;
}

// A picture button keeps its picture: gtk_button_set_label would put a new
// label in place of the whole row.  The caption's underscore still marks the
// mnemonic.
void SetButtonValue(int, int, GtkWidget* button, const std::string& value) {
  std::string converted;
  const char* caption = ValueForGtk(value, converted);
  if (GtkLabel* label = CaptionInRow(button))
    gtk_label_set_label(label, caption);
  else
    gtk_button_set_label(GTK_BUTTON(button), caption);
}

GtkWidget* PictureInRow(GtkWidget* button) {
  GtkWidget* row = compat::ChildOf(button);
  if (!GTK_IS_BOX(row)) return nullptr;
  std::vector<GtkWidget*> parts = compat::Children(row);
  return !parts.empty() && GTK_IS_IMAGE(parts.front()) ? parts.front() : nullptr;
}

// A picture button without a caption is named by its picture.
std::string ButtonPictureFile(GtkWidget* button) {
  GtkWidget* picture = ShowsNoCaption(button) ? PictureInRow(button) : nullptr;
  return picture ? PictureFileOf(picture) : "";
}

// Its captions land once per dispatch.
const KindBehaviour ButtonKind = {KindButton,
                                  {nullptr, LandsOncePerDispatch<SetButtonValue>, nullptr, nullptr},
                                  {CaptionInside},
                                  {Naming::ByPicture, nullptr, nullptr, ButtonPictureFile}};

}  // namespace
