// BORDERBOX: a frame drawn around a rectangle of the window, titled, or
// untitled with a chosen shadow when its text is "$STYLE:" and a keyword.
#include "gui/core/held_texts.h"
#include "gui/core/internal.h"
#include "gui/core/kinds.h"

namespace {

extern const KindBehaviour BorderBoxKind;  // the kind's row, at the end

constexpr char kStylePrefix[] = "$STYLE:";
constexpr size_t kStylePrefixLength = sizeof kStylePrefix - 1;

// The keyword is everything after the prefix, compared whole; anything else
// leaves GTK's default shadow (false).
bool ShadowForKeyword(const std::string& keyword, compat::Shadow& shadow) {
  static const struct {
    const char* keyword;
    compat::Shadow shadow;
  } styles[] = {{"DOWN", compat::Shadow::In},
                {"TOP", compat::Shadow::Out},
                {"+DOWN", compat::Shadow::EtchedIn},
                {"+TOP", compat::Shadow::EtchedOut}};
  for (const auto& style : styles)
    if (keyword == style.keyword) {
      shadow = style.shadow;
      return true;
    }
  return false;
}

// An unknown keyword is reported; the frame keeps GTK's default shadow.
GtkWidget* StyledFrame(const std::string& text) {
  GtkWidget* frame = gtk_frame_new(nullptr);
  compat::Shadow shadow;
  if (ShadowForKeyword(text.substr(kStylePrefixLength), shadow))
    compat::SetFrameShadow(frame, shadow);
  else
    ReportRefusal("AddBorderBox", InQuotes(text) + " is no style (" + StyleSunken + ", " +
                                      StyleRaised + ", " + StyleEtchedIn + " or " + StyleEtchedOut +
                                      "): GTK's default shadow");
  return frame;
}

}  // namespace

// Titles go through the full ISO-8859-15 conversion, not the eight-character one.
int AddBorderBox(int window, int x, int y, int width, int height, const std::string& text) {
  int n = ClaimWidgetId(window, "AddBorderBox");
  if (n == 0) return 0;
  bool styled = text.compare(0, kStylePrefixLength, kStylePrefix) == 0;
  GtkWidget* frame = styled ? StyledFrame(text) : gtk_frame_new(ValueForGtk(text).c_str());
  RegisterWidget(window, n, frame, &BorderBoxKind);
  PlaceWidget(window, frame, x, y, width, height);
  return n;
}

// ---- The kind's row ---------------------------------------------------------

namespace {

void SetBorderBoxValue(int, int, GtkWidget* frame, const std::string& value) {
  std::string converted;
  gtk_frame_set_label(GTK_FRAME(frame), ValueForGtk(value, converted));
}

// The title; "" for an untitled frame.
std::string BorderBoxCaption(GtkWidget* frame) {
  const char* title = gtk_frame_get_label(GTK_FRAME(frame));
  return title ? title : "";
}

GtkWidget* TitleLabel(GtkWidget* frame) { return gtk_frame_get_label_widget(GTK_FRAME(frame)); }

// A titled frame names the widgets inside it.  Its titles land once per
// dispatch.
const KindBehaviour BorderBoxKind = {KindBorderBox,
                                     {nullptr, LandsOncePerDispatch<SetBorderBoxValue>, nullptr,
                                      nullptr},
                                     {BorderBoxCaption},
                                     {Naming::Frame, nullptr, TitleLabel}};

}  // namespace
