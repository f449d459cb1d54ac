// Menu bars on real GTK: the listing on standard output, headers and items,
// entry numbers across bars, item activation and the 200-entry limit.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "gui/core/internal.h"
#include "gui/widgets/menu_bar.h"
#include "tests/support/gui_harness.h"

namespace {

// Checks menu bars from two sides: the text that MenuListing computes, and the GTK widgets and
// window tables that AddMenuBar fills. In an entry list a leading space marks an item of the
// nearest header before it; any other entry, the empty one too, is a header. Rows of
// MenuItemHandle count from 1 and run on over the bars of a window, while a listing starts again
// at 0. Tests that look at rows of the shared window read its count first and address rows
// relative to it. OnTerminal puts a pseudo-terminal in place of standard output, because wrapping
// depends on the width found there.
const std::vector<std::string> MainEntries = {"Haupteintrag", " Dateibox", " Zeile2",
                                              " Zeile3",      "Info",      " Info"};

// Fills a text up to the next zone start: the 12 columns of "Haupteintrag" take 2 to reach column
// 14. The blank in front of the number is not part of this and stands in the " 0" that follows.
std::string Spaces(int n) { return std::string(n, ' '); }

// What AddMenuBar writes for MainEntries where the terminal's width is unknown.
const std::string MainListing = "Haupteintrag" + Spaces(2) + " 0\n" +  //
                                " Dateibox" + Spaces(5) + " 1\n" +     //
                                " Zeile2" + Spaces(7) + " 2\n" +       //
                                " Zeile3" + Spaces(7) + " 3\n" +       //
                                "Info" + Spaces(10) + " 4\n" +         //
                                " Info" + Spaces(9) + " 5\n";

// ---- Listing ------------------------------------------------------------------

TEST(MenuListing, PrintZonesOfFourteenColumns) {
  // Width 0 means unknown and never wraps. Otherwise the number moves to its own line when the
  // next zone starts beyond width - 14. An empty entry is listed as "JJKJKJK" with its own index,
  // and the number in the zone after it is the last index of the list: the empty entry 3 of six
  // gives "JJKJKJK 3" and then 5.
  struct Case {
    std::vector<std::string> entries;
    int width;
    std::string expected;
  } cases[] = {
      {{}, 0, ""},
      {{"Haupteintrag"}, 0, "Haupteintrag" + Spaces(2) + " 0\n"},
      {MainEntries, 0, MainListing},
      {{"a", "b", "c", "", "e", "f"},
       0,
       "a" + Spaces(13) + " 0\nb" + Spaces(13) + " 1\nc" + Spaces(13) + " 2\n" + "JJKJKJK 3" +
           Spaces(5) + " 5\n" + "e" + Spaces(13) + " 4\nf" + Spaces(13) + " 5\n"},
      {{""}, 0, "JJKJKJK 0" + Spaces(5) + " 0\n"},
      {{"1234567890123"}, 0, "1234567890123" + Spaces(1) + " 0\n"},
      {{"12345678901234"}, 0, "12345678901234" + Spaces(14) + " 0\n"},  // on a zone start
      {{std::string(30, 'x')}, 0, std::string(30, 'x') + Spaces(12) + " 0\n"},
      {{"M\xFCller"}, 0, "M\xFCller" + Spaces(8) + " 0\n"},         // bytes as held
      {{"Haupteintrag"}, 29, "Haupteintrag" + Spaces(2) + " 0\n"},  // zone 15 <= 29 - 14
      {{"Haupteintrag"}, 28, "Haupteintrag\n 0\n"},                 // zone 15 > 28 - 14
      {{"12345678901234"}, 43, "12345678901234" + Spaces(14) + " 0\n"},
      {{"12345678901234"}, 42, "12345678901234\n 0\n"},
      {{""}, 20, "JJKJKJK 0\n 0\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(MenuListing(c.entries, c.width), c.expected) << c.expected;
}

// In a UTF-8 program the zones count the columns a terminal shows: none for
// a combining mark, two for a wide character.
TEST(MenuListing, Utf8EntriesTakeTheirDisplayColumns) {
  // Encoding is a setting of the whole program and -1 is its success result. It goes back to
  // ISO-8859 at the end of the test, since other tests here pass single bytes such as \xFC for an
  // umlaut.
  ASSERT_EQ(SetTextEncoding(EncodingUtf8), -1);
  struct Case {
    std::string entry;
    int width;
    std::string expected;
  } cases[] = {
      {"Cafe\u0301", 0, "Cafe\u0301" + Spaces(10) + " 0\n"},  // e and its accent: one column
      {"\u65E5\u672C\u8A9E", 0, "\u65E5\u672C\u8A9E" + Spaces(8) + " 0\n"},  // 日本語: six
      {"\uFF21\uFF22", 0, "\uFF21\uFF22" + Spaces(10) + " 0\n"},             // fullwidth AB: four
      {"\u65E5\u672C\u8A9E\u65E5\u672C\u8A9E\u65E5", 42,  // 14 columns up to zone 15
       "\u65E5\u672C\u8A9E\u65E5\u672C\u8A9E\u65E5\n 0\n"},
      {"\u65E5\u672C\u8A9E\u65E5\u672C\u8A9E\u65E5", 43,
       "\u65E5\u672C\u8A9E\u65E5\u672C\u8A9E\u65E5" + Spaces(14) + " 0\n"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MenuListing({c.entry}, c.width), c.expected) << c.entry << " at " << c.width;
  SetTextEncoding(EncodingIso8859);
}

// ---- The bar ------------------------------------------------------------------

class MenuBar : public testing::Test {
 protected:
  const int window = SharedWindow("Men\xFC", 500, 300);
  static std::string Label(GtkWidget* entry) { return MenuEntryText(entry); }
  // The widget registered for a menu bar is the box around it, so the bar has to be fetched as the
  // box's first child. at() throws when the box is empty instead of reading past the end.
  GtkWidget* BarOf(int widget) const { return ChildrenOf(WidgetHandle[window][widget]).at(0); }
  static std::vector<GtkWidget*> ItemsUnder(GtkWidget* header) {
    return MenuItemsOf(MenuOfHeader(header));
  }
  // Creates a bar and returns its WidgetId with what it wrote to stdout.
  int AddBar(const std::vector<std::string>& entries, std::string& listing) const {
    // Capturing sends standard output to a temporary file, which has no terminal width, so
    // listings taken through AddBar come out unwrapped.
    testing::internal::CaptureStdout();
    int n = AddMenuBar(window, 80, 80, 480, 30, entries);
    listing = testing::internal::GetCapturedStdout();
    return n;
  }
};

TEST_F(MenuBar, BuildsHeadersWithTheirItemsAndListsTheEntries) {
  // The first new entry will be row before + 1, because rows count from 1.
  int before = MenuItemCount[window];
  std::string listing;
  int n = AddBar(MainEntries, listing);
  ASSERT_GT(n, 0);
  EXPECT_EQ(listing, MainListing);
  EXPECT_EQ(WidgetKind[window][n], "MENU");

  GtkWidget* box = WidgetHandle[window][n];
  ASSERT_TRUE(IsVerticalBox(box));
  ExpectPlaced(window, box, 80, 80, 480, 30);
  GtkWidget* bar = BarOf(n);
  ASSERT_TRUE(IsLayerMenuBar(bar));
  EXPECT_TRUE(gtk_widget_get_visible(bar));
  // The box is the registered widget and stays hidden until the window is shown. The bar inside is
  // not registered, so it has to be visible already, or showing the box would reveal nothing.
  EXPECT_FALSE(gtk_widget_get_visible(box));
  EXPECT_EQ(compat::PackingIn(box, bar).padding, 2);

  ASSERT_EQ(MenuItemCount[window], before + 6);
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(Label(MenuItemHandle[window][before + 1 + i]), MainEntries[i]) << i;
  std::vector<GtkWidget*> headers = MenuBarHeadersOf(bar);
  ASSERT_EQ(headers.size(), 2u);
  // "Haupteintrag" and "Info" are entries 0 and 4, hence rows 1 and 5 after before. The rows
  // between and after them belong to the menus of these two headers.
  EXPECT_EQ(headers[0], MenuItemHandle[window][before + 1]);
  EXPECT_EQ(headers[1], MenuItemHandle[window][before + 5]);
  std::vector<GtkWidget*> first = ItemsUnder(headers[0]);
  std::vector<GtkWidget*> second = ItemsUnder(headers[1]);
  EXPECT_EQ(first, (std::vector<GtkWidget*>{MenuItemHandle[window][before + 2],
                                            MenuItemHandle[window][before + 3],
                                            MenuItemHandle[window][before + 4]}));
  EXPECT_EQ(second, std::vector<GtkWidget*>{MenuItemHandle[window][before + 6]});
  // Each entry's header, as the driver channel finds it to open its menu.
  const int headerOf[] = {1, 1, 1, 1, 5, 5};
  for (int k = 1; k <= 6; ++k)
    EXPECT_EQ(MenuHeaderOf(MenuItemHandle[window][before + k]),
              MenuItemHandle[window][before + headerOf[k - 1]])
        << k;
  // Opening a menu is no choice, so headers report none; just the items do.
  for (int k : {1, 5}) EXPECT_FALSE(MenuEntryReportsChoice(MenuItemHandle[window][before + k])) << k;
  for (int k : {2, 3, 4, 6}) {
    EXPECT_TRUE(MenuEntryReportsChoice(MenuItemHandle[window][before + k])) << k;
    EXPECT_TRUE(gtk_widget_get_visible(MenuItemHandle[window][before + k])) << k;
  }
  ASSERT_TRUE(ShowOnScreen(window));
  // A mapped header proves that the box, the bar and the header all became visible together with
  // the window.
  EXPECT_TRUE(gtk_widget_get_mapped(headers[1]));
  HideAndSettle(window);
}

TEST_F(MenuBar, ActivatingAnItemReportsItsEntryNumber) {
  std::string listing;
  int before = MenuItemCount[window];
  AddBar(MainEntries, listing);
  // The order differs from the order of creation, so a number that merely counted the activations
  // would not pass.
  for (int k : {6, 2, 4}) ActivateMenuEntry(window, before + k);
  auto clicks = EventsNamed("CLICK");
  ASSERT_EQ(clicks.size(), 3u);
  int expected[] = {6, 2, 4};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(clicks[i].window, window);
    // A menu click is identified by menuItem alone and leaves widget at 0; a click in an option
    // menu does the reverse.
    EXPECT_EQ(clicks[i].widget, 0);
    EXPECT_EQ(clicks[i].menuItem, before + expected[i]);
    EXPECT_EQ(clicks[i].value, "");
  }
}

TEST_F(MenuBar, NumberingContinuesAcrossTheBarsOfAWindow) {
  std::string listing;
  AddBar({"Eins", " a"}, listing);
  // Read after the first bar, so that the second bar's rows must follow at last + 1 and last + 2.
  int last = MenuItemCount[window];
  AddBar({"Zwei", " b"}, listing);
  // AddBar overwrites the string, so this is the second bar's listing alone. Its numbers begin at
  // 0 again although the rows go on.
  EXPECT_EQ(listing, "Zwei" + Spaces(10) + " 0\n b" + Spaces(12) + " 1\n");
  ASSERT_EQ(MenuItemCount[window], last + 2);
  EXPECT_EQ(Label(MenuItemHandle[window][last + 1]), "Zwei");
  ActivateMenuEntry(window, last + 2);
  ASSERT_EQ(RecordedEvents.size(), 1u);
  EXPECT_EQ(RecordedEvents[0].menuItem, last + 2);
}

TEST_F(MenuBar, EmptyEntriesHeadersWithoutItemsAndUmlauts) {
  std::string listing;
  int before = MenuItemCount[window];
  int n = AddBar({"", " \374ber", "Leer", "Auch leer"}, listing);
  // The empty entry 0 shows 3, the last index of four entries, where the others show their own
  // index.
  EXPECT_EQ(listing, "JJKJKJK 0" + Spaces(5) + " 3\n \374ber" + Spaces(9) + " 1\nLeer" +
                         Spaces(10) + " 2\nAuch leer" + Spaces(5) + " 3\n");
  std::vector<GtkWidget*> headers = MenuBarHeadersOf(BarOf(n));
  ASSERT_EQ(headers.size(), 3u);
  EXPECT_EQ(Label(headers[0]), "");
  // Entries come in as ISO-8859 bytes and GTK holds UTF-8, so the one byte \374 comes back as the
  // two bytes \303\274.
  EXPECT_EQ(Label(MenuItemHandle[window][before + 2]), " \303\274ber");
  EXPECT_EQ(ItemsUnder(headers[0]).size(), 1u);
  for (int h : {1, 2}) {
    GtkWidget* menu = MenuOfHeader(headers[h]);
    // A header without items still gets a menu, an empty one; this check also keeps MenuItemsOf
    // from being given a null pointer.
    ASSERT_NE(menu, nullptr) << h;
    EXPECT_TRUE(MenuItemsOf(menu).empty()) << h;
  }
}

// An underscore is a character of the text, no mnemonic's mark.
TEST_F(MenuBar, EntriesShowTheirTextsAsTheyAre) {
  std::string listing;
  int before = MenuItemCount[window];
  int n = AddBar({"Da_tei", " _Neu", " zwei__mal", "__"}, listing);
  std::vector<GtkWidget*> headers = MenuBarHeadersOf(BarOf(n));
  // "Da_tei" and "__" are the headers: just a leading space makes an item, and a leading
  // underscore does not.
  ASSERT_EQ(headers.size(), 2u);
  const char* shown[] = {"Da_tei", " _Neu", " zwei__mal", "__"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Label(MenuItemHandle[window][before + 1 + i]), shown[i]);
  ActivateMenuEntry(window, before + 2);
  ASSERT_EQ(RecordedEvents.size(), 1u);
  EXPECT_EQ(RecordedEvents[0].menuItem, before + 2);
}

TEST_F(MenuBar, AnEmptyListGivesAnEmptyBar) {
  std::string listing;
  int count = WidgetCount[window], items = MenuItemCount[window];
  int n = AddBar({}, listing);
  // The bar is a widget of its own even without entries: it takes the next WidgetId but no entry
  // rows.
  EXPECT_EQ(n, count + 1);
  EXPECT_EQ(listing, "");
  EXPECT_TRUE(MenuBarHeadersOf(BarOf(n)).empty());
  EXPECT_EQ(MenuItemCount[window], items);
}

// Items before the first header have no menu: they keep their numbers, so
// later entries keep theirs, but get no menu item.
TEST_F(MenuBar, LeadingItemsAreNumberedButNotMade) {
  std::string listing;
  int before = MenuItemCount[window];
  int n = AddBar({" los", " auch", "Kopf", " drin"}, listing);
  EXPECT_EQ(listing, " los" + Spaces(10) + " 0\n auch" + Spaces(9) + " 1\nKopf" + Spaces(10) +
                         " 2\n drin" + Spaces(9) + " 3\n");
  // All four entries count, the two without a widget too. Their rows hold null, so code that walks
  // the rows has to expect null handles below MenuItemCount.
  ASSERT_EQ(MenuItemCount[window], before + 4);
  EXPECT_EQ(MenuItemHandle[window][before + 1], nullptr);
  EXPECT_EQ(MenuItemHandle[window][before + 2], nullptr);
  std::vector<GtkWidget*> headers = MenuBarHeadersOf(BarOf(n));
  ASSERT_EQ(headers.size(), 1u);
  EXPECT_EQ(Label(headers[0]), "Kopf");
  ActivateMenuEntry(window, before + 4);
  ASSERT_EQ(RecordedEvents.size(), 1u);
  EXPECT_EQ(RecordedEvents[0].menuItem, before + 4);
}

TEST_F(MenuBar, EntriesBeyondTwoHundredAreRefused) {
  // A window of its own, because filling the table of the shared window would leave no rows for
  // the other tests.
  int full = OpenWindow(-1, -1, 100, 100, "Voll");
  std::vector<std::string> entries{"Kopf"};
  // With "Kopf" this makes 201 entries, one more than fits. "Kopf" takes row 1, so row 200 holds "
  // Punkt 199" and " Punkt 200" is the one refused.
  for (int i = 1; i <= 200; ++i) entries.push_back(" Punkt " + std::to_string(i));
  testing::internal::CaptureStderr();
  std::string listing;
  testing::internal::CaptureStdout();
  int n = AddMenuBar(full, 0, 0, 100, 30, entries);
  listing = testing::internal::GetCapturedStdout();
  std::string error = testing::internal::GetCapturedStderr();
  ASSERT_GT(n, 0);
  // The listing covers the refused entry too; the limit applies to the rows and their widgets, not
  // to the text.
  EXPECT_EQ(std::count(listing.begin(), listing.end(), '\n'), 201);
  EXPECT_EQ(MenuItemCount[full], MaxMenuItems);
  EXPECT_EQ(Label(MenuItemHandle[full][200]), " Punkt 199");
  EXPECT_EQ(MenuItemHandle[full + 1][0], nullptr);  // the row just past the table
  EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1);
  EXPECT_NE(error.find("AddMenuBar"), std::string::npos);

  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  // No row is left, so both entries are refused, with one line for the call and not one for each
  // entry. The bar itself is still made and gets a higher WidgetId.
  int more = AddMenuBar(full, 0, 40, 100, 30, {"Noch", " einer"});
  error = testing::internal::GetCapturedStderr();
  testing::internal::GetCapturedStdout();
  EXPECT_GT(more, n);
  EXPECT_TRUE(MenuBarHeadersOf(ChildrenOf(WidgetHandle[full][more]).at(0)).empty());
  EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1);
  EXPECT_EQ(MenuItemCount[full], MaxMenuItems);
}

// A pseudo-terminal of the given width as standard output, for the length of
// one call; returns what the call wrote.
std::string OnTerminal(unsigned short width, const std::function<void()>& call) {
  int master = posix_openpt(O_RDWR | O_NOCTTY);
  // The text returned here matches no expected listing, so a system without pseudo-terminals shows
  // up as a readable mismatch.
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return "<no pty>";
  // O_NOCTTY keeps the terminal from becoming the controlling terminal of the test process.
  int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
  termios mode{};
  tcgetattr(slave, &mode);
  cfmakeraw(&mode);  // no \r before \n
  tcsetattr(slave, TCSANOW, &mode);
  winsize size{};
  size.ws_col = width;
  size.ws_row = 24;
  ioctl(slave, TIOCSWINSZ, &size);
  // Text still buffered from before has to reach the old standard output, or it would be written
  // to the pseudo-terminal and be counted as the call's.
  std::fflush(stdout);
  int saved = dup(STDOUT_FILENO);
  dup2(slave, STDOUT_FILENO);
  call();
  // Flushing comes before the descriptor is switched back; otherwise buffered output of the call
  // would go to the real standard output and be missing from the result.
  std::fflush(stdout);
  dup2(saved, STDOUT_FILENO);
  close(saved);
  // With its last descriptor closed the terminal reports a hangup once it is drained, which ends
  // the loop below. The master is read only after the call, so the call's output has to fit into
  // the terminal's buffer.
  close(slave);
  std::string out;
  char buffer[256];
  pollfd ready{master, POLLIN, 0};
  // The 200 ms bound the wait when nothing more arrives. A hangup without POLLIN means that no
  // data is left.
  while (poll(&ready, 1, 200) > 0 && (ready.revents & POLLIN)) {
    ssize_t got = read(master, buffer, sizeof buffer);
    if (got <= 0) break;
    out.append(buffer, size_t(got));
  }
  close(master);
  return out;
}

TEST_F(MenuBar, TheListingWrapsAtTheWidthOfATerminal) {
  const std::vector<std::string> entries = {"Haupteintrag", " Info"};
  // Both texts are shorter than 14 columns, so both numbers want zone 15, which fits at width 29
  // and not at 28.
  EXPECT_EQ(OnTerminal(29, [&] { AddMenuBar(window, 0, 0, 10, 10, entries); }),
            "Haupteintrag" + Spaces(2) + " 0\n Info" + Spaces(9) + " 1\n");
  EXPECT_EQ(OnTerminal(28, [&] { AddMenuBar(window, 0, 0, 10, 10, entries); }),
            "Haupteintrag\n 0\n Info\n 1\n");
}

TEST_F(MenuBar, AWindowThatIsNotOpenGetsNothing) {
  // One past the highest number given out, so no window has it.
  const int closed = WindowCount + 1;
  LayerSnapshot before;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_EQ(AddMenuBar(closed, 0, 0, 10, 10, MainEntries), 0);
  std::string error = testing::internal::GetCapturedStderr();
  // The refusal comes before any listing: standard output stays empty and standard error gets one
  // line.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1);
  EXPECT_EQ(MenuItemCount[closed], 0);
  EXPECT_TRUE(before.Unchanged());
}

}  // namespace
