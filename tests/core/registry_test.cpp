// The registry on real GTK: GTK's start, window numbers, placement, titles
// and icons, showing and hiding, the main loop's tick, and the edges of the
// tables (the 51st window, the 201st widget, widgets without a record).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <iterator>

#include "gui/core/internal.h"
#include "tests/support/gui_harness.h"
#include "tests/support/pictures.h"
#include "tests/support/refusals.h"
#include "tests/support/test_program.h"

namespace {

int LinesIn(const std::string& text) { return int(std::count(text.begin(), text.end(), '\n')); }

// ---- A fresh run: nothing opened before ----------------------------------------

TEST(StartUp, ScreenSizeBeforeAnyWindowStartsGtk) {
  InFreshRun([] {
    ASSERT_FALSE(GtkStarted);
    int height = 0, width = 0;
    GetScreenSize(height, width);
    EXPECT_TRUE(GtkStarted);
    // The test program's Xvfb screen, or its compositor's one output, is 1280 x 1024.
    EXPECT_EQ(height, 1024);
    EXPECT_EQ(width, 1280);
  });
}

// Started with its standard descriptors closed, a program must not have
// the display connection take one of them: its standard output would write into
// the X socket.  Standard error is kept aside for the checks' report.
TEST(StartUp, ClosedStandardDescriptorsAreOpenedOnDevNullBeforeGtk) {
  InFreshRun([] {
    int savedError = dup(STDERR_FILENO);
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) close(fd);
    OpenWindow(-1, -1, 10, 10, "");
    struct stat devNull {
    }, standard[3]{};
    stat("/dev/null", &devNull);
    bool open[3];
    for (int fd = 0; fd < 3; ++fd) open[fd] = fstat(fd, &standard[fd]) == 0;
    dup2(savedError, STDERR_FILENO);
    for (int fd = 0; fd < 3; ++fd) {
      ASSERT_TRUE(open[fd]) << fd;
      EXPECT_EQ(standard[fd].st_rdev, devNull.st_rdev) << fd;
    }
    EXPECT_GT(DisplayConnectionDescriptor(), STDERR_FILENO);
  });
}

TEST(StartUp, WindowsAreNumberedFromOneAndTitledInUtf8) {
  InFreshRun([] {
    int first = OpenWindow(-1, -1, 300, 200, "Erstes Fenster");
    int second = OpenWindow(-1, -1, 300, 200, "Zweites Fenster");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    SetWindowTitle(first, "Gr\374\337e");
    EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(WindowHandle[first])), "Gr\303\274\303\237e");
    EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(WindowHandle[second])), "Zweites Fenster");
    EXPECT_EQ(WidgetCount[first], 0);
  });
}

TEST(StartUp, TheFiftyFirstWindowIsRefused) {
  InFreshRun([] {
    for (int n = 1; n <= MaxWindows; ++n) ASSERT_EQ(OpenWindow(-1, -1, 10, 10, ""), n);
    testing::internal::CaptureStderr();
    EXPECT_EQ(OpenWindow(-1, -1, 10, 10, "zu viel"), 0);
    std::string error = testing::internal::GetCapturedStderr();
    EXPECT_EQ(WindowCount, MaxWindows);
    EXPECT_NE(error.find("OpenWindow"), std::string::npos);
    EXPECT_EQ(LinesIn(error), 1);
  });
}

// ---- Windows ----------------------------------------------------------------------

// ShowWindow makes the window's X window (where GDK warns of a size X cannot
// take) and sizes it.  Not yet drawn when HideAndSettle hides it again: GTK
// would draw a window of 32767 x 32767 pixels through a pixmap of 4 GB in
// the X server.
void ShowBriefly(int window) {
  ShowWindow(window);
  ASSERT_TRUE(gtk_widget_get_realized(WindowHandle[window]));
}

class Registry : public testing::Test {
 protected:
  const int first = SharedWindow("Erstes Fenster", 300, 200);
  const int second = SharedWindow("Zweites Fenster", 300, 200);
};

// Positions and sizes beyond what X accepts are clamped: positions to
// -32768..32767 (X would wrap them round), sizes to 32767, and a negative
// size is the natural size, -1 (GTK refuses any other).
TEST_F(Registry, PlacedUnlessBothCoordinatesAreNegative) {
  struct Case {
    int x, y, width, height;
    bool moved;
    int shownX, shownY, defaultWidth, defaultHeight;
  } cases[] = {
      {-1, -1, 200, 100, false, 0, 0, 200, 100},
      {-1, 100, 200, 100, true, -1, 100, 200, 100},
      {100, -1, 200, 100, true, 100, -1, 200, 100},
      {50, 50, 200, 100, true, 50, 50, 200, 100},
      {100000, 40000, 40000, 70000, true, 32767, 32767, 32767, 32767},
      {-100000, 5, -5, -1, true, -32768, 5, -1, -1},
      {10, INT_MAX, INT_MAX, INT_MIN, true, 10, 32767, 32767, -1},
  };
  for (const Case& c : cases) {
    int w = OpenWindow(c.x, c.y, c.width, c.height, "Platz");
    // Read before it is shown: GTK 4 keeps the size a shown window has as
    // its default size.
    int width = 0, height = 0;
    gtk_window_get_default_size(GTK_WINDOW(WindowHandle[w]), &width, &height);
    EXPECT_EQ(width, c.defaultWidth) << c.width;
    EXPECT_EQ(height, c.defaultHeight) << c.height;
    ShowBriefly(w);
    int x = 0, y = 0;
    if (!OnWayland()) compat::OriginOnScreen(WindowHandle[w], &x, &y);
    // Wayland lets no client place its own window, and GTK 4 none anywhere:
    // there the position is ignored, silently.
    if (c.moved && !OnWayland() && ProgramPlacesWindows) {
      EXPECT_EQ(x, c.shownX) << c.x << "," << c.y;
      EXPECT_EQ(y, c.shownY) << c.x << "," << c.y;
    }
    HideAndSettle(w);
  }
}

// A widget's position and size request are clamped like a window's.  Widgets
// that reach past 32767 pixels, alone or with their position, are cut off:
// the window on screen stays within X's limit, without a warning.
TEST_F(Registry, WidgetGeometryIsClampedAndTheWindowStaysWithinX) {
  struct Geometry {
    int x, y, width, height;
  };
  const struct {
    Geometry given, clamped;
  } cases[] = {
      {{70000, -70000, 70000, -5}, {32767, -32768, 32767, -1}},
      {{INT_MIN, INT_MAX, INT_MAX, INT_MIN}, {-32768, 32767, 32767, -1}},
      {{30000, 30000, 5000, 5000}, {30000, 30000, 5000, 5000}},
      {{0, 0, -1, 0}, {0, 0, -1, SmallestSizeRequest}},
  };
  // The widget on the window's fixed container, and the one that holds the
  // size request: a button is both, a text block's frame holds its view.
  struct Placed {
    GtkWidget *onFixed, *sized;
  };
  const int w = OpenWindow(-1, -1, 100, 100, "Riesig");
  const std::function<Placed(const Geometry&)> kinds[] = {
      [w](const Geometry& g) {
        GtkWidget* button =
            WidgetHandle[w][AddButton(w, g.x, g.y, g.width, g.height, "Knopf", "", NoPicture)];
        return Placed{button, button};
      },
      [w](const Geometry& g) {
        GtkWidget* view = WidgetHandle[w][AddTextBlock(w, g.x, g.y, g.width, g.height, "Block")];
        return Placed{gtk_widget_get_parent(gtk_widget_get_parent(view)), view};
      },
  };
  for (const auto& kind : kinds)
    for (const auto& c : cases) {
      Placed placed = kind(c.given);
      EXPECT_EQ(PositionOnFixed(w, placed.onFixed), std::make_pair(c.clamped.x, c.clamped.y))
          << c.given.x << "," << c.given.y;
      EXPECT_EQ(SizeRequestOf(placed.sized), std::make_pair(c.clamped.width, c.clamped.height))
          << c.given.width << "x" << c.given.height;
    }
  ShowBriefly(w);
  AwaitFrame(WindowHandle[w]);
  GtkAllocation size = AllocationOf(WindowHandle[w]);
  int screenHeight = 0, screenWidth = 0;
  GetScreenSize(screenHeight, screenWidth);
  EXPECT_EQ(size.width, WindowsFitTheScreen ? screenWidth : MaxCoordinate);
  EXPECT_EQ(size.height, WindowsFitTheScreen ? screenHeight : MaxCoordinate);
  HideAndSettle(w);
}

TEST_F(Registry, ShowWindowShowsRegisteredWidgetsThenTheWindow) {
  int button = AddRawButton(second);
  EXPECT_FALSE(gtk_widget_get_visible(WidgetHandle[second][button]));
  ShowWindow(second);
  EXPECT_TRUE(gtk_widget_get_visible(WidgetHandle[second][button]));
  EXPECT_TRUE(gtk_widget_get_visible(WindowHandle[second]));
  HideWindow(second);
  EXPECT_FALSE(gtk_widget_get_visible(WindowHandle[second]));
  ShowWindow(second);
  EXPECT_TRUE(gtk_widget_get_visible(WidgetHandle[second][button]));
  HideWindow(second);
}

// Window operations on windows that are not open, and a focus request for
// widgets never given out, are refused with a line each and leave every
// window as it was: shown or hidden, titled, with its icon and its focus.
TEST_F(Registry, WindowOperationsRefuseNumbersNeverGivenOut) {
  int field = AddTextField(first, 0, 0, 50, 20, 10, "Fokus");
  FocusWidget(first, field);
  ASSERT_TRUE(HasFocusIn(WindowHandle[first], WidgetHandle[first][field]));
  const std::pair<const char*, std::function<void(int)>> operations[] = {
      {"ShowWindow", [](int w) { ShowWindow(w); }},
      {"HideWindow", [](int w) { HideWindow(w); }},
      {"SetWindowTitle", [](int w) { SetWindowTitle(w, "x"); }},
      {"SetWindowFullscreen", [](int w) { SetWindowFullscreen(w); }},
      {"SetWindowIcon", [](int w) { SetWindowIcon(w, "", SmallXpm()); }},
      {"SetWindowModal", [](int w) { SetWindowModal(w); }},
      {"FocusWidget", [](int w) { FocusWidget(w, 1); }},
  };
  LayerSnapshot before;
  for (int bad : {-1, 0, WindowCount + 1, MaxWindows + 1, 1000})
    for (const auto& [name, call] : operations)
      EXPECT_EQ(StderrLinesOf([&] { call(bad); }),
                std::vector<std::string>{
                    RefusalLine(name, "window " + std::to_string(bad) + " is not open")});
  for (int bad : {-1, WidgetCount[first] + 1, MaxWidgets + 1, 1000})
    EXPECT_EQ(StderrLinesOf([&] { FocusWidget(first, bad); }),
              std::vector<std::string>{RefusalLine(
                  "FocusWidget",
                  "window " + std::to_string(first) + " has no widget " + std::to_string(bad))});
  EXPECT_TRUE(before.Unchanged());
}

// ---- Icons ----------------------------------------------------------------------

TEST_F(Registry, IconFromXpmLines) {
  SetWindowIcon(second, "", SmallXpm());
  EXPECT_EQ(WindowIconSizeOf(WindowHandle[second]), std::make_pair(2, 3));
}

TEST_F(Registry, IconFromFileIgnoresTheLinesAndABadOrIrregularFileSetsNothing) {
  int w = OpenWindow(-1, -1, 10, 10, "");
  PngFile file(5, 7);
  const std::string& path = file.Path();

  SetWindowIcon(w, "/nonexistent/icon.png", SmallXpm());
  EXPECT_EQ(WindowIconOf(WindowHandle[w]), nullptr);
  SetWindowIcon(w, path + std::string(1, '\0') + ".bak", SmallXpm());  // not cut to path
  EXPECT_EQ(WindowIconOf(WindowHandle[w]), nullptr);
  PictureFifo fifo;  // not even opened: GTK would wait for its writer
  EXPECT_FALSE(fifo.OpenedDuring([&] { SetWindowIcon(w, fifo.Path(), SmallXpm()); }));
  SetWindowIcon(w, "/dev/null", SmallXpm());
  EXPECT_EQ(WindowIconOf(WindowHandle[w]), nullptr);
  SetWindowIcon(w, path, SmallXpm());
  EXPECT_EQ(WindowIconSizeOf(WindowHandle[w]), std::make_pair(5, 7));
}

// A program passes its icon's lines for its window and again for its picture
// buttons: they are decoded once, and all show the one picture.  Other lines
// are decoded anew.
TEST_F(Registry, AnIconAndItsPictureButtonsShareOneDecodedPicture) {
  std::vector<std::string> lines = SmallXpm();
  SetWindowIcon(second, "", lines);
  auto pictureOf = [this](int button) {
    GtkWidget* row = compat::ChildOf(WidgetHandle[second][button]);
    return PictureOf(GTK_IMAGE(ChildrenOf(row).at(0)));
  };
  const void* first = pictureOf(AddButton(second, 0, 0, 40, 40, "", "", lines));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, WindowIconOf(WindowHandle[second]));
  EXPECT_EQ(pictureOf(AddButton(second, 0, 0, 40, 40, "Zwei", "", lines)), first);
  lines[1] = ". c #00FF00";
  const void* other = pictureOf(AddButton(second, 0, 0, 40, 40, "", "", lines));
  EXPECT_NE(other, first);
  if (!GDK_IS_PIXBUF(other)) return;
  EXPECT_EQ(gdk_pixbuf_get_pixels(GDK_PIXBUF(other))[1], 0xFF);  // green where the icon is red
  EXPECT_EQ(gdk_pixbuf_get_pixels(GDK_PIXBUF(first))[0], 0xFF);
}

TEST_F(Registry, MalformedXpmLinesSetNoIcon) {
  int w = OpenWindow(-1, -1, 10, 10, "");
  SetWindowIcon(w, "", SmallXpmARowShort());
  EXPECT_EQ(WindowIconOf(WindowHandle[w]), nullptr);
}

// ---- The edges of the widget tables -------------------------------------------------

// Every creating operation of these kinds, with its name as it reports it.
struct Creator {
  const char* name;
  std::function<int(int window)> create;
};
const Creator kCreators[] = {
    {"AddTextField", [](int w) { return AddTextField(w, 0, 0, 50, 20, 10, "Feld"); }},
    {"AddLabel", [](int w) { return AddLabel(w, 0, 0, 50, 20, "Etikett"); }},
    {"AddButton", [](int w) { return AddButton(w, 0, 0, 50, 20, "Knopf", "", NoPicture); }},
    {"AddBorderBox", [](int w) { return AddBorderBox(w, 0, 0, 50, 20, "$STYLE:DOWN"); }},
    {"AddCheckBox", [](int w) { return AddCheckBox(w, 0, 0, 50, 20, "1", "Haken"); }},
    {"AddTextBlock", [](int w) { return AddTextBlock(w, 0, 0, 50, 20, "Block"); }},
};

// The request is refused with one line naming the operation and the reason,
// and nothing in the registry or GTK changes.
void ExpectRefused(const Creator& creator, int window, const std::string& reason) {
  LayerSnapshot before;
  testing::internal::CaptureStderr();
  int n = creator.create(window);
  std::string error = testing::internal::GetCapturedStderr();
  EXPECT_EQ(n, 0) << creator.name;
  EXPECT_EQ(LinesIn(error), 1) << error;
  EXPECT_NE(error.find(creator.name), std::string::npos) << error;
  EXPECT_NE(error.find(reason), std::string::npos) << error;
  EXPECT_TRUE(before.Unchanged()) << creator.name << " on window " << window;
}

TEST_F(Registry, AboveOneHundredWidgetsWorkWithoutARecord) {
  int full = OpenWindow(-1, -1, 300, 200, "Voll");
  while (WidgetCount[full] < MaxPropsWidget) ASSERT_GT(AddLabel(full, 0, 0, 10, 10, ""), 0);
  int field = AddTextField(full, 0, 0, 50, 20, 10, "Feld");
  int label = AddLabel(full, 0, 0, 50, 20, "Etikett");
  int box = AddCheckBox(full, 0, 0, 50, 20, "1", "Haken");
  ASSERT_EQ(field, MaxPropsWidget + 1);
  EXPECT_EQ(PropsOf(full, field), nullptr);
  EXPECT_EQ(WidgetKind[full][field], "TEXT");
  EXPECT_EQ(WidgetKind[full][label], "LABEL");
  EXPECT_EQ(WidgetKind[full][box], "CHECKBOX");
  EXPECT_STREQ(compat::EntryText(GTK_ENTRY(WidgetHandle[full][field])), "Feld");
  EXPECT_TRUE(compat::IsChecked(WidgetHandle[full][box]));

  // Their events still arrive; there is just no record to refresh.
  g_signal_emit_by_name(WidgetHandle[full][field], "activate");
  compat::PressButton(WidgetHandle[full][box]);
  ASSERT_EQ(RecordedEvents.size(), 2u);
  EXPECT_EQ(RecordedEvents[0].name, "KEYENTER");
  EXPECT_EQ(RecordedEvents[0].widget, field);
  EXPECT_EQ(RecordedEvents[1].name, "CLICK");
  EXPECT_EQ(RecordedEvents[1].widget, box);

  // Nothing to hand back: GTK keeps what it holds (the centred label, the
  // unticked box), and no event is raised.
  SetLabelAlignment(full, label, "MITTE", "MITTE");
  EXPECT_EQ(TextAlignmentOf(WidgetHandle[full][label]).first, 0.5f);
  EXPECT_FALSE(compat::IsChecked(WidgetHandle[full][box]));
  LayerSnapshot before;
  for (int n : {field, label, box})
    EXPECT_EQ(StderrLinesOf([&] { ApplyWidgetProps(full, n); }),
              std::vector<std::string>{RefusalLine(
                  "ApplyWidgetProps", "widget " + std::to_string(n) + " of window " +
                                          std::to_string(full) + " is a " + WidgetKind[full][n] +
                                          " without an attribute record (only widgets 1..100 "
                                          "have one)")});
  EXPECT_TRUE(before.Unchanged());
}

TEST_F(Registry, TheTwoHundredFirstWidgetIsRefused) {
  int full = OpenWindow(-1, -1, 300, 200, "Voll");
  while (WidgetCount[full] < MaxWidgets - 1) ASSERT_GT(AddLabel(full, 0, 0, 10, 10, ""), 0);
  EXPECT_EQ(AddTextBlock(full, 0, 0, 50, 20, "letzter"), MaxWidgets);
  for (const Creator& creator : kCreators) {
    ExpectRefused(creator, full, "200 widgets");
    EXPECT_EQ(WidgetCount[full], MaxWidgets);
  }
  DrainEvents();
  EXPECT_TRUE(RecordedEvents.empty());
}

TEST_F(Registry, AWindowThatIsNotOpenIsRefused) {
  for (int window : {0, -1, WindowCount + 1, MaxWindows + 1})
    for (const Creator& creator : kCreators) ExpectRefused(creator, window, "not open");
}

}  // namespace

// ---- A window destroyed by something else -------------------------------------------
// The layer never destroys its windows; GTK does when another X client
// destroys one's X window, or when a program destroys it through GTK.

// A shown window with a widget of every kind and an entry of each table.
struct FullWindow {
  int window, field, label, button, frame, check, block, grid, menu, combo, image, options, tree;

  FullWindow() {
    window = OpenWindow(-1, -1, 400, 300, "Bald weg");
    field = AddTextField(window, 0, 0, 80, 25, 0, "Inhalt");
    label = AddLabel(window, 0, 30, 80, 25, "Etikett");
    button = AddButton(window, 0, 60, 80, 25, "Knopf", "", SmallXpm());
    SetTooltip(window, button, "Tipp");
    frame = AddBorderBox(window, 100, 0, 80, 40, "Rahmen");
    check = AddCheckBox(window, 100, 50, 80, 25, "1", "Haken");
    block = AddTextBlock(window, 100, 80, 80, 60, "Block");
    grid = AddGridList(window, 200, 0, 100, 80, "", {"Name", ""});
    AddGridRow(window, grid, {"Zeile"});
    menu = AddMenuBar(window, 200, 90, 100, 25, {"Datei", " Ende"});
    combo = AddComboBox(window, 200, 120, 100, 25, {"eins", "zwei"});
    image = AddImage(window, 0, 150, ImageOwnSize, ImageOwnSize, "", SmallXpm());
    options = AddOptionMenu(window, 0, 180, 80, 25, {"a", "b"});
    tree = AddTreeDemo(window, 200, 150);
  }
  std::vector<int> Widgets() const {
    return {field, label, button, frame, check, block, grid, menu, combo, image, options, tree};
  }
};

// Every operation on the window's numbers; creating operations are counted.
int UseEveryOperation(const FullWindow& f) {
  const int w = f.window;
  ShowWindow(w);
  HideWindow(w);
  SetWindowTitle(w, "x");
  SetWindowIcon(w, "", SmallXpm());
  SetWindowModal(w);
  SetWindowFullscreen(w);
  for (int i : f.Widgets()) {
    GetWidgetValue(w, i);
    SetWidgetValue(w, i, "1");
    FocusWidget(w, i);
    SetTooltip(w, i, "Tipp");
    SetLabelAlignment(w, i, AlignMiddle, AlignMiddle);
    ApplyWidgetProps(w, i);
  }
  AddGridRow(w, f.grid, {"neu"});
  ClearGridList(w, f.grid);
  SetComboItems(w, f.combo, {"drei"});
  ClearComboBox(w, f.combo);
  SetImage(w, f.image, ImageResize, "", SmallXpm());
  SetOptionMenuItems(w, f.options, {"c"});
  ClearOptionMenu(w, f.options);
  ShowMessageBox(w, MessageInfo, 99, "", "");  // no buttons: ended below
  const std::function<int()> creators[] = {
      [&] { return AddTextField(w, 0, 0, 10, 10, 0, ""); },
      [&] { return AddLabel(w, 0, 0, 10, 10, ""); },
      [&] { return AddMenuBar(w, 0, 0, 10, 10, {"Datei"}); },
      [&] { return AddTreeDemo(w, 0, 0); },
  };
  for (const auto& create : creators) EXPECT_EQ(create(), 0);
  return int(std::size(creators));
}

const struct {
  const char* by;
  void (*destroy)(GtkWidget* toplevel);
  bool needsX;  // Wayland has no other client that could destroy a program's window
} kDestroyers[] = {
    {"another X client", DestroyFromOutside, true},
    {"the program, through GTK", compat::DestroyWindow, false},
};

// The window's close rule runs first, while its widgets still answer; then
// every number of the window is forgotten, and each later request on it is
// refused as one for a window that is not open: no crash, no warning.
TEST(DestroyedWindow, ItsCloseEventComesFirstThenItsNumbersAreRefused) {
  for (const auto& destroyer : kDestroyers) {
    if (destroyer.needsX && OnWayland()) continue;
    FullWindow f;
    ASSERT_TRUE(ShowOnScreen(f.window));
    RecordedEvents.clear();
    std::string fieldDuringClose, blockDuringClose;
    OnEventHook = [&] {
      if (EventName != CloseEvent || EventWindow != f.window) return;
      fieldDuringClose = GetWidgetValue(f.window, f.field);
      blockDuringClose = GetWidgetValue(f.window, f.block);
    };
    destroyer.destroy(WindowHandle[f.window]);
    ASSERT_TRUE(RunUntil([&] { return WindowHandle[f.window] == nullptr; })) << destroyer.by;
    DrainEvents();
    OnEventHook = nullptr;

    auto closes = EventsNamed(CloseEvent);
    ASSERT_EQ(closes.size(), 1u) << destroyer.by;
    EXPECT_EQ(closes[0].window, f.window);
    EXPECT_EQ(closes[0].widget, 0);
    EXPECT_EQ(fieldDuringClose, "Inhalt") << destroyer.by;
    EXPECT_EQ(blockDuringClose, "Block") << destroyer.by;
    auto close = std::find_if(RecordedEvents.begin(), RecordedEvents.end(),
                              [](const RecordedEvent& e) { return e.name == CloseEvent; });
    for (auto later = close + 1; later < RecordedEvents.end(); ++later)
      EXPECT_NE(later->window, f.window) << later->name << ", " << destroyer.by;

    EXPECT_EQ(WindowFixed[f.window], nullptr);
    EXPECT_EQ(WidgetCount[f.window], 0);
    EXPECT_EQ(MenuItemCount[f.window], 0);
    EXPECT_EQ(OptionItemCount[f.window], 0);
    StderrLinesOf([&] {
      for (int i : f.Widgets()) EXPECT_EQ(GetWidgetValue(f.window, i), "") << i;
    });

    LayerSnapshot before;
    RunLater(200, [] {
      if (GtkWidget* box = ShownToplevelOfType(GTK_TYPE_MESSAGE_DIALOG))
        gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_DELETE_EVENT);
    });
    int creators = 0;
    std::vector<std::string> lines = StderrLinesOf([&] { creators = UseEveryOperation(f); });
    EXPECT_GE(int(lines.size()), creators);
    std::string destroyed = ": window " + std::to_string(f.window) + " was destroyed";
    for (const std::string& line : lines)
      EXPECT_NE(line.find(destroyed), std::string::npos) << line << ", " << destroyer.by;
    DrainEvents();
    EXPECT_TRUE(before.Unchanged()) << destroyer.by;
    EXPECT_EQ(OpenWindow(-1, -1, 10, 10, ""), f.window + 1);  // its number stays used
  }
}
