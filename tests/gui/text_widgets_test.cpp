// Text fields, labels and text blocks on real GTK: what the registry and GTK
// hold after creation, and the events a text field raises.
#include <gtest/gtest.h>

#include <gdk/gdkkeysyms.h>

#include "gui/core/internal.h"
#include "tests/support/gui_harness.h"

namespace {

// Windows are never destroyed, so the tests share them.
class TextWidgets : public testing::Test {
 protected:
  // A repeated run in the same process calls this again. The window number, zero until the first
  // call, then keeps both windows from being opened twice.
  static void SetUpTestSuite() {
    if (window) return;
    window = OpenWindow(-1, -1, 800, 460, "Texte");
    focusWindow = OpenWindow(-1, -1, 400, 200, "Fokus");
  }
  // No test here shows the first window, so a field created in it can be checked while still
  // hidden. The focus and typing tests need a window on screen and use the second one, hiding it
  // again when they finish.
  static int window, focusWindow;
};
int TextWidgets::window, TextWidgets::focusWindow;

// Checks the container before the coordinates, because the position is measured inside the
// window's GtkFixed. A failed ASSERT returns from this helper alone, so the calling test runs on.
void ExpectPlaced(int window, GtkWidget* placed, int x, int y) {
  ASSERT_EQ(gtk_widget_get_parent(placed), WindowFixed[window]);
  auto [atX, atY] = PositionOnFixed(window, placed);
  EXPECT_EQ(atX, x);
  EXPECT_EQ(atY, y);
}

// Compares the size asked of GTK, not the size the widget got on screen. A value of -1 stands for
// a direction in which no size was requested.
void ExpectSizeRequest(GtkWidget* widget, int width, int height) {
  auto [w, h] = SizeRequestOf(widget);
  EXPECT_EQ(w, width);
  EXPECT_EQ(h, height);
}

// Reads the whole buffer between its two bounds; FALSE leaves out invisible text. GTK returns a
// newly allocated string, so it is copied into the result before g_free releases it.
std::string BufferText(GtkTextBuffer* buffer) {
  GtkTextIter start, end;
  gtk_text_buffer_get_bounds(buffer, &start, &end);
  gchar* text = gtk_text_buffer_get_text(buffer, &start, &end, FALSE);
  std::string result = text;
  g_free(text);
  return result;
}

// ---- Text field -------------------------------------------------------------

TEST_F(TextWidgets, TextFieldIsRegisteredAndHandedToGtk) {
  int n = AddTextField(window, 200, 200, 594, 25, 80, "gfgfghfhgfhg");
  ASSERT_GT(n, 0);
  GtkWidget* entry = WidgetHandle[window][n];
  ASSERT_TRUE(GTK_IS_ENTRY(entry));
  EXPECT_EQ(WidgetKind[window][n], "TEXT");
  // A text field needs no second object here, while a text block keeps its GtkTextBuffer in this
  // table.
  EXPECT_EQ(WidgetAux[window][n], nullptr);
  EXPECT_EQ(WidgetProps[window][n].Text, "gfgfghfhgfhg");
  EXPECT_EQ(WidgetProps[window][n].Editable, 1);
  EXPECT_STREQ(gtk_entry_get_text(GTK_ENTRY(entry)), "gfgfghfhgfhg");
  EXPECT_EQ(gtk_entry_get_max_length(GTK_ENTRY(entry)), 80);
  EXPECT_TRUE(gtk_editable_get_editable(GTK_EDITABLE(entry)));
  ExpectSizeRequest(entry, 594, 25);
  ExpectPlaced(window, entry, 200, 200);
  // GTK creates widgets hidden, and adding the field to a window that was never shown must not
  // change that.
  EXPECT_FALSE(GTK_WIDGET_VISIBLE(entry));
  EXPECT_TRUE(RecordedEvents.empty());
}

// ConvertText's eight characters become UTF-8; a text it would leave
// invalid for GTK (an é, the bytes of a UTF-8 ä read as ISO-8859-15) is
// converted whole instead.
struct TextCase {
  // One input in ISO-8859-15 bytes with the UTF-8 that GTK and the registry must both hold
  // afterwards. The name is printed when a case fails, since the loops run all cases in one test.
  const char* what;
  std::string text, utf8;
};
// Byte A4 is the euro sign in ISO-8859-15, hence E2 82 AC. In the last case C3 becomes C3 83 and
// A4 becomes E2 82 AC, so two input bytes give five. The word is split into two literals because a
// hex escape takes every hex digit after it and would swallow the c of "ck".
const TextCase kTextCases[] = {
    {"empty", "", ""},
    {"ascii", "Zeit", "Zeit"},
    {"umlaut", "\xE4", "\xC3\xA4"},
    {"word", "Dr\xFC" "ck", "Dr\xC3\xBC" "ck"},
    {"euro and sharp s", "\xA4 \xDF", "\xE2\x82\xAC \xC3\x9F"},
    {"outside the eight", "Caf\xE9", "Caf\xC3\xA9"},
    {"utf-8 bytes read as latin-9", "\xC3\xA4", "\xC3\x83\xE2\x82\xAC"},
};

// Each case leaves another entry at the same spot in the shared window; overlapping does no harm
// because the window stays hidden.
TEST_F(TextWidgets, TextFieldInitialTextsReachGtkAsUtf8) {
  for (const TextCase& c : kTextCases) {
    int n = AddTextField(window, 0, 0, 100, 20, 0, c.text);
    EXPECT_EQ(gtk_entry_get_text(GTK_ENTRY(WidgetHandle[window][n])), c.utf8) << c.what;
    EXPECT_EQ(WidgetProps[window][n].Text, c.utf8) << c.what;
    // A maximum length of 0 means no limit to GTK, and it must arrive as 0.
    EXPECT_EQ(gtk_entry_get_max_length(GTK_ENTRY(WidgetHandle[window][n])), 0) << c.what;
  }
}

// Changing the entry through GTK leaves the record at "alt"; the activate signal, which Enter
// emits, is what brings it up to date.
TEST_F(TextWidgets, EnterReportsTheFieldAndStoresItsText) {
  int n = AddTextField(window, 0, 0, 100, 20, 0, "alt");
  GtkWidget* entry = WidgetHandle[window][n];
  gtk_entry_set_text(GTK_ENTRY(entry), "neu \xC3\xBC");
  DrainEvents();
  EXPECT_TRUE(RecordedEvents.empty());
  EXPECT_EQ(WidgetProps[window][n].Text, "alt");

  std::string textDuringEvent;
  // The hook reads the record while the event is being raised. Seeing the new text there proves
  // that the field is stored before the program hears of Enter, so an event handler can rely on
  // the record.
  OnEventHook = [&] { textDuringEvent = WidgetProps[window][n].Text; };
  g_signal_emit_by_name(entry, "activate");
  ASSERT_EQ(RecordedEvents.size(), 1u);
  EXPECT_EQ(RecordedEvents[0].name, "KEYENTER");
  EXPECT_EQ(RecordedEvents[0].window, window);
  EXPECT_EQ(RecordedEvents[0].widget, n);
  EXPECT_EQ(textDuringEvent, "neu \xC3\xBC");
}

TEST_F(TextWidgets, FocusMovingBetweenFieldsIsReportedForEach) {
  int first = AddTextField(focusWindow, 10, 10, 200, 25, 80, "eins");
  int second = AddTextField(focusWindow, 10, 50, 200, 25, 80, "zwei");
  GtkWidget* a = WidgetHandle[focusWindow][first];
  GtkWidget* b = WidgetHandle[focusWindow][second];
  ShowWindow(focusWindow);
  gtk_window_present(GTK_WINDOW(WindowHandle[focusWindow]));
  // GTK passes keyboard focus to an entry once its toplevel is active, so without this wait the
  // focus changes below might raise nothing.
  ASSERT_TRUE(RunUntil([] { return gtk_window_is_active(GTK_WINDOW(WindowHandle[focusWindow])); }));
  // Starting from the second field gives a known focus owner. The events of getting there are
  // drained and cleared, so the list below starts with the first deliberate move.
  gtk_widget_grab_focus(b);
  DrainEvents();
  RecordedEvents.clear();

  // Two moves give four events: the second field loses and the first gains focus, then the first
  // loses and the second gains it. The loss must come before the gain in both moves.
  gtk_widget_grab_focus(a);
  gtk_entry_set_text(GTK_ENTRY(a), "getippt");
  gtk_widget_grab_focus(b);
  DrainEvents();
  struct Seen {
    std::string name;
    int widget;
  };
  // The window is the same for every event and is checked in the loop, which leaves the name and
  // widget to compare in order.
  std::vector<Seen> seen;
  for (const RecordedEvent& e : RecordedEvents) {
    EXPECT_EQ(e.window, focusWindow);
    seen.push_back({e.name, e.widget});
  }
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].name, "LOSTFOCUS");
  EXPECT_EQ(seen[0].widget, second);
  EXPECT_EQ(seen[1].name, "GOTFOCUS");
  EXPECT_EQ(seen[1].widget, first);
  EXPECT_EQ(seen[2].name, "LOSTFOCUS");
  EXPECT_EQ(seen[2].widget, first);
  EXPECT_EQ(seen[3].name, "GOTFOCUS");
  EXPECT_EQ(seen[3].widget, second);
  // Enter was never pressed, and setting the text does not touch the record, so losing the focus
  // must have stored the text.
  EXPECT_EQ(WidgetProps[focusWindow][first].Text, "getippt");
  // Hiding the window may raise focus events of its own; draining them here keeps them out of the
  // next test.
  HideWindow(focusWindow);
  DrainEvents();
}

// Keys typed into the focused field: the entry refuses the 81st character,
// and typing raises no event.
TEST_F(TextWidgets, TypingIsLimitedToTheMaximumLengthAndRaisesNothing) {
  // 78 characters leave room for two more under the limit of 80, so of the keys a, b and c the
  // last one must be refused.
  std::string start(78, 'x');
  int n = AddTextField(focusWindow, 10, 90, 200, 25, 80, start);
  GtkWidget* entry = WidgetHandle[focusWindow][n];
  ShowWindow(focusWindow);
  gtk_window_present(GTK_WINDOW(WindowHandle[focusWindow]));
  ASSERT_TRUE(RunUntil([] { return gtk_window_is_active(GTK_WINDOW(WindowHandle[focusWindow])); }));
  gtk_widget_grab_focus(entry);
  // Taking the focus normally selects an entry's whole text, and the first key would then replace
  // it. Position -1 moves the cursor to the end and drops the selection.
  gtk_editable_set_position(GTK_EDITABLE(entry), -1);
  DrainEvents();
  RecordedEvents.clear();

  for (guint key : {GDK_a, GDK_b, GDK_c})
    ASSERT_TRUE(gtk_test_widget_send_key(entry, key, GdkModifierType(0)));
  // The wait ends at the 80th character, and its result is not checked because the comparison
  // below covers a timeout too. The drain after it gives the third key time to arrive, so an 81st
  // character would be noticed.
  RunUntil([&] { return std::string(gtk_entry_get_text(GTK_ENTRY(entry))).size() >= 80; });
  DrainEvents();
  EXPECT_EQ(gtk_entry_get_text(GTK_ENTRY(entry)), start + "ab");
  EXPECT_TRUE(RecordedEvents.empty());
  // The field still has the focus and Enter was not pressed, so the record keeps the text from its
  // creation.
  EXPECT_EQ(WidgetProps[focusWindow][n].Text, start);
  HideWindow(focusWindow);
  DrainEvents();
}

// ---- Label ------------------------------------------------------------------

TEST_F(TextWidgets, LabelIsRightAlignedAtTheTopOfItsBox) {
  // Other tests add widgets to the same window, so the numbers are checked against the count
  // before the call and not against fixed values.
  int before = WidgetCount[window];
  int n = AddLabel(window, 20, 100, 80, 20, "Zeit");
  int next = AddLabel(window, 20, 130, 80, 20, "");
  EXPECT_EQ(n, before + 1);
  EXPECT_EQ(next, n + 1);
  GtkWidget* label = WidgetHandle[window][n];
  ASSERT_TRUE(GTK_IS_LABEL(label));
  EXPECT_EQ(WidgetKind[window][n], "LABEL");
  EXPECT_EQ(WidgetAux[window][n], nullptr);
  EXPECT_EQ(WidgetProps[window][n].Text, "Zeit");
  EXPECT_EQ(WidgetProps[window][n].XAlign, 1.0);
  EXPECT_EQ(WidgetProps[window][n].Editable, 0);
  EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(label)), "Zeit");
  // Alignments lie between 0 and 1, so -1 shows up if GTK does not fill in the variables.
  float x = -1, y = -1;
  gtk_misc_get_alignment(GTK_MISC(label), &x, &y);
  EXPECT_EQ(x, 1.0f);
  EXPECT_EQ(y, 0.0f);
  ExpectSizeRequest(label, 80, 20);
  ExpectPlaced(window, label, 20, 100);
  // An empty label still takes a number, and GTK must hold an empty string for it.
  EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(WidgetHandle[window][next])), "");
  EXPECT_EQ(WidgetProps[window][next].Text, "");
}

TEST_F(TextWidgets, LabelTextsReachGtkAsUtf8) {
  for (const TextCase& c : kTextCases) {
    int n = AddLabel(window, 0, 0, 100, 20, c.text);
    EXPECT_EQ(gtk_label_get_text(GTK_LABEL(WidgetHandle[window][n])), c.utf8) << c.what;
    EXPECT_EQ(WidgetProps[window][n].Text, c.utf8) << c.what;
  }
}

// ---- Text block ---------------------------------------------------------------

TEST_F(TextWidgets, TextBlockIsAViewInAScrollerInASunkenFrame) {
  // The registry holds the innermost widget, the view, with its buffer beside it. The test walks
  // outwards through the parents from there, so a new layer between them would break it.
  int n = AddTextBlock(window, 200, 232, 592, 104, "ggjhgjhg\nblahblah");
  ASSERT_GT(n, 0);
  GtkWidget* view = WidgetHandle[window][n];
  ASSERT_TRUE(GTK_IS_TEXT_VIEW(view));
  EXPECT_EQ(WidgetKind[window][n], "TEXTBLOCK");
  EXPECT_EQ(WidgetAux[window][n], gtk_text_view_get_buffer(GTK_TEXT_VIEW(view)));
  GtkTextBuffer* buffer = GTK_TEXT_BUFFER(WidgetAux[window][n]);
  EXPECT_EQ(BufferText(buffer), "ggjhgjhg\nblahblah");
  EXPECT_EQ(gtk_text_buffer_get_line_count(buffer), 2);
  EXPECT_TRUE(gtk_text_view_get_editable(GTK_TEXT_VIEW(view)));

  GtkWidget* scroller = gtk_widget_get_parent(view);
  ASSERT_TRUE(GTK_IS_SCROLLED_WINDOW(scroller));
  GtkPolicyType horizontal, vertical;
  gtk_scrolled_window_get_policy(GTK_SCROLLED_WINDOW(scroller), &horizontal, &vertical);
  EXPECT_EQ(horizontal, GTK_POLICY_AUTOMATIC);
  EXPECT_EQ(vertical, GTK_POLICY_AUTOMATIC);
  GtkWidget* frame = gtk_widget_get_parent(scroller);
  ASSERT_TRUE(GTK_IS_FRAME(frame));
  EXPECT_EQ(gtk_frame_get_shadow_type(GTK_FRAME(frame)), GTK_SHADOW_IN);
  // The frame is only a border here, so it must have no title widget at all.
  EXPECT_EQ(gtk_frame_get_label_widget(GTK_FRAME(frame)), nullptr);
  // Position and size sit on different widgets: the frame is what lies on the GtkFixed, while the
  // requested 592 by 104 belongs to the view. The frame has no request of its own and takes its
  // size from what it contains.
  ExpectPlaced(window, frame, 200, 232);
  ExpectSizeRequest(view, 592, 104);
  ExpectSizeRequest(frame, -1, -1);
  // Shown here: ShowWindow shows only the registered view.
  EXPECT_TRUE(GTK_WIDGET_VISIBLE(frame));
  EXPECT_TRUE(GTK_WIDGET_VISIBLE(scroller));
  EXPECT_TRUE(GTK_WIDGET_VISIBLE(view));

  int empty = AddTextBlock(window, 0, 0, 50, 50, "");
  EXPECT_EQ(BufferText(GTK_TEXT_BUFFER(WidgetAux[window][empty])), "");
}

TEST_F(TextWidgets, TextBlockConvertsTheWholeCharacterSet) {
  std::string all;
  // Zero is left out because c_str() with length -1 ends at the first zero byte. The other 255
  // values are all in the string.
  for (int byte = 1; byte < 256; ++byte) all += char(byte);
  // GLib's own conversion serves as the reference. It returns null on failure, so that is ruled
  // out before the comparison, and the string must be freed afterwards.
  gchar* expected = g_convert(all.c_str(), -1, "UTF-8", "ISO-8859-15", nullptr, nullptr, nullptr);
  ASSERT_NE(expected, nullptr);
  int n = AddTextBlock(window, 0, 0, 50, 50, all);
  EXPECT_EQ(BufferText(GTK_TEXT_BUFFER(WidgetAux[window][n])), expected);
  g_free(expected);
  // The euro sign is compared with literal bytes as well, so the test does not rest on g_convert
  // alone.
  int euro = AddTextBlock(window, 0, 0, 50, 50, "\xA4");
  EXPECT_EQ(BufferText(GTK_TEXT_BUFFER(WidgetAux[window][euro])), "\xE2\x82\xAC");
}

TEST_F(TextWidgets, TextBlockShowsScrollBarsOnlyWhenTheTextDoesNotFit) {
  // This test has to show its window, so it opens its own and leaves the shared one hidden for the
  // tests that depend on that.
  int w = OpenWindow(-1, -1, 400, 300, "Rollen");
  std::string tall;
  // Forty lines are far higher than 80 pixels, and 200 letters without a space are far wider than
  // 150. Each of the two blocks thus overflows in one direction, and "kurz" in neither.
  for (int i = 0; i < 40; ++i) tall += "Zeile\n";
  int fits = AddTextBlock(w, 0, 0, 150, 80, "kurz");
  int longer = AddTextBlock(w, 0, 100, 150, 80, tall);
  int wider = AddTextBlock(w, 200, 0, 150, 80, std::string(200, 'w'));
  int label = AddLabel(w, 200, 200, 80, 20, "versteckt");
  ShowWindow(w);
  ASSERT_TRUE(RunUntil([&] { return GTK_WIDGET_MAPPED(WindowHandle[w]); }));
  // Gives the horizontal bar first, then the vertical one. The scroller is not registered and is
  // reached as the parent of the view.
  auto bars = [&](int block) {
    GtkScrolledWindow* s = GTK_SCROLLED_WINDOW(gtk_widget_get_parent(WidgetHandle[w][block]));
    return std::make_pair(bool(GTK_WIDGET_VISIBLE(gtk_scrolled_window_get_hscrollbar(s))),
                          bool(GTK_WIDGET_VISIBLE(gtk_scrolled_window_get_vscrollbar(s))));
  };
  // GTK decides on the bars while it lays out the window, which can come after mapping. Waiting
  // for the two expected bars first makes the later check for absent bars meaningful.
  EXPECT_TRUE(RunUntil([&] { return bars(longer).second && bars(wider).first; }));
  DrainEvents();
  EXPECT_EQ(bars(fits), std::make_pair(false, false));
  EXPECT_EQ(bars(longer), std::make_pair(false, true));
  EXPECT_EQ(bars(wider), std::make_pair(true, false));

  // Added to a window on screen: the block appears at once, a label does not.
  int lateBlock = AddTextBlock(w, 200, 100, 100, 50, "sofort");
  int lateLabel = AddLabel(w, 200, 230, 80, 20, "sp\xE4ter");
  EXPECT_TRUE(RunUntil([&] { return GTK_WIDGET_MAPPED(WidgetHandle[w][lateBlock]); }));
  EXPECT_FALSE(GTK_WIDGET_VISIBLE(WidgetHandle[w][lateLabel]));
  EXPECT_TRUE(GTK_WIDGET_VISIBLE(WidgetHandle[w][label]));
  // Calling ShowWindow again on a window already on screen is what makes labels added since then
  // visible.
  ShowWindow(w);
  EXPECT_TRUE(GTK_WIDGET_VISIBLE(WidgetHandle[w][lateLabel]));
  HideWindow(w);
  DrainEvents();
}

}  // namespace
