// The demo at GDK_SCALE 1 and 2, in this process on the private Xvfb: no
// label, button, check box or frame cuts its text off (each text's laid-out
// width fits the label that shows it, and that label lies inside the
// registered widget), and at scale 2 every window and widget is drawn at
// twice the size in device pixels, its texts at that resolution rather than
// with doubled pixels.  GTK 2 has no scaling: there the check runs at its
// default font only.
// GoogleTest before Xlib, whose macro None would break gtk's struct None.
#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/demo.h"
#include "app/layout.h"
#include "gui/core/gtk_compat.h"
#include "gui/gui.h"
#include "tests/support/gtk_driving.h"
#include "tests/support/toolkit.h"
#include "tests/support/test_program.h"
#include "tools/display/x_windows.h"

namespace {

// The kinds whose texts must fit.
bool ShowsText(const std::string& kind) {
  return kind == KindLabel || kind == KindButton || kind == KindCheckBox || kind == KindBorderBox;
}

void CollectLabels(GtkWidget* widget, std::vector<GtkWidget*>* found) {
  if (GTK_IS_LABEL(widget)) found->push_back(widget);
  for (GtkWidget* child : compat::EveryChild(widget)) CollectLabels(child, found);
}

// Every label inside the widget, the widget itself included, internal
// children too (a frame's title, a button's caption).
std::vector<GtkWidget*> LabelsIn(GtkWidget* widget) {
  std::vector<GtkWidget*> found;
  CollectLabels(widget, &found);
  return found;
}

int LaidOutWidth(GtkWidget* label) {
  PangoRectangle logical;
  pango_layout_get_pixel_extents(gtk_label_get_layout(GTK_LABEL(label)), nullptr, &logical);
  return logical.width;
}

bool AllMapped(int window) {
  if (!gtk_widget_get_mapped(WindowHandle[window])) return false;
  for (int i = 1; i <= WidgetCount[window]; ++i)
    if (!gtk_widget_get_mapped(WidgetHandle[window][i])) return false;
  return true;
}

// Shows the window and lets GTK lay it out and draw it.
void ShowAndDraw(int window) {
  ShowWindow(window);
  ASSERT_TRUE(RunUntil([window] { return AllMapped(window); }));
  AwaitFrame(WindowHandle[window]);
  DrainEvents();
}

void ExpectTextsFit() {
  for (int w = 1; w <= WindowCount; ++w)
    for (int i = 1; i <= WidgetCount[w]; ++i) {
      if (!ShowsText(WidgetKind[w][i])) continue;
      GtkWidget* widget = WidgetHandle[w][i];
      GtkAllocation outer;
      gtk_widget_get_allocation(widget, &outer);
      for (GtkWidget* label : LabelsIn(widget)) {
        std::string where = "window " + std::to_string(w) + ", widget " + std::to_string(i) + " " +
                            WidgetKind[w][i] + " \"" + gtk_label_get_text(GTK_LABEL(label)) + "\"";
        if (!gtk_widget_get_visible(label) || !*gtk_label_get_text(GTK_LABEL(label))) continue;
        GtkAllocation inner;
        gtk_widget_get_allocation(label, &inner);
        EXPECT_LE(LaidOutWidth(label), inner.width) << where;
        int left = 0, top = 0;
        compat::TranslatePoint(label, widget, 0, 0, &left, &top);
        EXPECT_GE(left, 0) << where;
        EXPECT_LE(left + inner.width, outer.width) << where;
      }
    }
}

#if GTK_CHECK_VERSION(3, 0, 0)

Window XidOf(GtkWidget* widget) { return compat::XWindowOf(widget); }

// Drawn at device resolution, a text's edges fall on single device pixels:
// many 2 x 2 blocks of its pixels are not of one colour.  Doubled pixels
// make every such block one colour.
double ShareOfMixedBlocks(const Picture& text) {
  int inked = 0, mixed = 0;
  const unsigned background = text.At(0, 0);
  for (int y = 0; y + 1 < text.height; y += 2)
    for (int x = 0; x + 1 < text.width; x += 2) {
      unsigned a = text.At(x, y), b = text.At(x + 1, y), c = text.At(x, y + 1),
               d = text.At(x + 1, y + 1);
      if (a == background && b == background && c == background && d == background) continue;
      ++inked;
      mixed += !(a == b && b == c && c == d);
    }
  return inked ? double(mixed) / inked : 0;
}

// "etwas Text" as the X server holds its pixels, while no other window
// covers it.
void ExpectSharpText(int scale) {
  Display* x = XOpenDisplay(TestDisplayName().c_str());
  ASSERT_NE(x, nullptr);
  const Box& box = Layout::TextLabel;
  Picture text = Grab(x, XidOf(WindowHandle[MainWindow]), box.x * scale, box.y * scale,
                      box.width * scale, box.height * scale);
  double mixed = ShareOfMixedBlocks(text);
  if (scale == 1)
    EXPECT_GT(mixed, 0.0);  // the measure sees text at all
  else
    EXPECT_GT(mixed, 0.25) << "the text looks drawn at scale 1 and doubled";
  XCloseDisplay(x);
}

void ExpectDeviceSize(int scale) {
  Display* x = XOpenDisplay(TestDisplayName().c_str());
  ASSERT_NE(x, nullptr);
  for (int w : {MainWindow, SecondWindow}) {
    GtkWidget* window = WindowHandle[w];
    EXPECT_EQ(gtk_widget_get_scale_factor(window), scale) << "window " << w;
    for (int i = 1; i <= WidgetCount[w]; ++i)
      EXPECT_EQ(gtk_widget_get_scale_factor(WidgetHandle[w][i]), scale) << w << "/" << i;
    WindowInfo device = Describe(x, XidOf(window));
    EXPECT_EQ(device.width, gtk_widget_get_allocated_width(window) * scale) << "window " << w;
    EXPECT_EQ(device.height, gtk_widget_get_allocated_height(window) * scale) << "window " << w;
  }
  WindowInfo main = Describe(x, XidOf(WindowHandle[MainWindow]));
  EXPECT_EQ(main.width, Layout::MainWindow.width * scale);
  EXPECT_EQ(main.height, Layout::MainWindow.height * scale);
  XCloseDisplay(x);
}

#endif

// The second window opens over the main window's "etwas Text": the text is
// looked at before it shows.
void ExpectTheDemoAtScale(int scale) {
  StartDemo();
  ShowAndDraw(MainWindow);
#if GTK_CHECK_VERSION(3, 0, 0)
  ExpectSharpText(scale);
#endif
  ShowAndDraw(SecondWindow);
  ExpectTextsFit();
#if GTK_CHECK_VERSION(3, 0, 0)
  ExpectDeviceSize(scale);
#else
  (void)scale;
#endif
}

class HiDpi : public testing::TestWithParam<int> {};

TEST_P(HiDpi, TextsFitAndWidgetsScale) {
  int scale = GetParam();
  if (scale != 1 && !GTK_CHECK_VERSION(3, 0, 0)) GTEST_SKIP() << "GTK 2 has no scaling";
  setenv("GDK_SCALE", std::to_string(scale).c_str(), 1);
  unsetenv("GDK_DPI_SCALE");
  InFreshRun([scale] { ExpectTheDemoAtScale(scale); });
}

INSTANTIATE_TEST_SUITE_P(Scales, HiDpi, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int>& scale) {
                           return "Scale" + std::to_string(scale.param);
                         });

}  // namespace

// A HiDPI screen: at scale 2 its pixels as GTK counts them are 1280 x 1024,
// which hold the demo's windows, as a real one's do (GTK 4 keeps a window
// within the screen).
int main(int argc, char** argv) {
  SetPrivateScreen(2560, 2048);
  return RunTestProgram(argc, argv, true);
}
