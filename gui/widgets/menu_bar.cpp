// Menu bars: one flat list of entries describes the whole bar.  An entry
// that does not begin with a space is a header (a title in the bar opening a
// drop-down menu); an entry that begins with a space is an item of the most
// recent header's menu.  Every entry gets the window's next menu-entry number,
// and an activated item reports CLICK with that number in EventMenuItem.
//
// Index: the listing on standard output, then the bar itself.
#include "gui/widgets/menu_bar.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>

#include "gui/core/internal.h"
#include "gui/core/kinds.h"
#include "gui/widgets/menu_bar_toolkit.h"

// ---- Listing ------------------------------------------------------------------

namespace {

constexpr int ZoneWidth = 14;

// An empty entry has no text to list: its line shows this mark in its
// place, with the entry's index and the list's last index, so that a reader
// of the listing finds the gap.  Readers look for these very letters.
constexpr char EmptyEntryMark[] = "JJKJKJK";

// The columns a terminal gives a UTF-8 text: none for a combining mark, two
// for a wide character (as in East Asian scripts), one for any other.
int DisplayColumns(const std::string& utf8) {
  int columns = 0;
  for (const char* at = utf8.c_str(); *at; at = g_utf8_next_char(at)) {
    gunichar c = g_utf8_get_char(at);
    columns += g_unichar_iszerowidth(c) ? 0 : g_unichar_iswide(c) ? 2 : 1;
  }
  return columns;
}

// Writes text and keeps track of the column the next character goes to: a
// byte takes one, a UTF-8 text its display columns.  Texts come valid.
class ZonedLine {
 public:
  ZonedLine(int terminalWidth, bool utf8) : width_(terminalWidth), utf8_(utf8) {}

  void Write(const std::string& text) {
    out_ += text;
    column_ += utf8_ ? DisplayColumns(text) : int(text.size());
  }
  void Number(long value) {
    char digits[24];
    std::snprintf(digits, sizeof digits, "% ld", value);
    Write(digits);
  }
  // Spaces up to the first zone start after the current column (so at least
  // one), or a line break where that zone lies beyond a known terminal width.
  void NextZone() {
    int zone = (column_ - 1) / ZoneWidth * ZoneWidth + 1 + ZoneWidth;
    if (width_ > 0 && zone > width_ - ZoneWidth) {
      EndLine();
      return;
    }
    Write(std::string(zone - column_, ' '));
  }
  void EndLine() {
    out_ += '\n';
    column_ = 1;
  }
  const std::string& Text() const { return out_; }

 private:
  int width_;
  bool utf8_;
  int column_ = 1;
  std::string out_;
};

// 0 unless standard output is a terminal that tells its width.
int TerminalWidth() {
  struct winsize size {};
  if (!isatty(STDOUT_FILENO) || ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) return 0;
  return size.ws_col;
}

}  // namespace

// The entries as held, or as UTF-8 (as GTK shows them) once the program's
// texts are UTF-8, so that standard output gets no bad UTF-8 either.
std::string MenuListing(const std::vector<std::string>& entries, int terminalWidth) {
  bool utf8 = ProgramEncoding() == Encoding::Utf8;
  ZonedLine line(terminalWidth, utf8);
  long last = long(entries.size()) - 1;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].empty()) {
      line.Write(EmptyEntryMark);
      line.Number(long(i));
      line.NextZone();
      line.Number(last);
    } else {
      line.Write(utf8 ? CaptionForGtk(entries[i]) : entries[i]);
      line.NextZone();
      line.Number(long(i));
    }
    line.EndLine();
  }
  return line.Text();
}

// ---- The bar ------------------------------------------------------------------

namespace {

// A menu bar has no value and reports its items' events as the window's;
// the toolkit names its entries.
const KindBehaviour MenuKind = {KindMenu};

}  // namespace

// Entries beyond the window's 200 numbers are refused: the first refused one
// is reported and the rest of the list is left out.  Items before the first
// header have no menu to belong to: they keep their number but get no menu
// item.
int AddMenuBar(int window, int x, int y, int width, int height,
               const std::vector<std::string>& entries) {
  int id = ClaimWidgetId(window, "AddMenuBar");
  if (id == 0) return 0;
  std::string listing = MenuListing(entries, TerminalWidth());
  std::fwrite(listing.data(), 1, listing.size(), stdout);
  FlushOutput();

  GtkWidget* box = compat::NewBox(GTK_ORIENTATION_VERTICAL);
  RegisterWidget(window, id, box, &MenuKind);
  PlaceWidget(window, box, x, y, width, height);

  std::vector<toolkit::MenuEntry> made;
  std::vector<int> numbers;
  for (const std::string& entry : entries) {
    int n = ClaimMenuItem(window, "AddMenuBar");
    if (n == 0) break;
    std::string text = CaptionForGtk(entry);
    bool header = text.empty() || text[0] != ' ';
    if (!header && made.empty()) continue;
    made.push_back({text, header, header ? nullptr : MenuItemSource(window, n)});
    numbers.push_back(n);
  }
  std::vector<GtkWidget*> items;
  GtkWidget* bar = toolkit::NewMenuBar(made, &items);
  for (size_t i = 0; i < items.size(); ++i) MenuItemHandle[window][numbers[i]] = items[i];
  compat::PackInBox(box, bar, false, 2);
  gtk_widget_show(bar);
  return id;
}

GtkWidget* MenuHeaderOf(GtkWidget* entry) { return toolkit::MenuHeaderOf(entry); }

std::string MenuEntryLabel(GtkWidget* entry) { return toolkit::MenuEntryLabel(entry); }
