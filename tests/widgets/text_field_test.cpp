// Text fields on real GTK: what the registry and GTK hold after creation,
// the events a field raises, its value, and the editable flag that
// ApplyWidgetProps hands back.
#include <gtest/gtest.h>

#include <gdk/gdkkeysyms.h>

#include "gui/core/internal.h"
#include "tests/support/gui_harness.h"
#include "tests/support/test_program.h"
#include "tests/support/texts.h"

namespace {

// The tests that depend on focus build their fields in focusWindow, show it through
// ActivateFocusWindow and hide it at their end. The others use window, which no test here shows.
class TextField : public testing::Test {
 protected:
  const int window = SharedWindow("Texte", 800, 460);
  const int focusWindow = SharedWindow("Fokus", 400, 200);

  // Shows the focus window and makes it the active one.
  void ActivateFocusWindow() {
    ShowWindow(focusWindow);
    gtk_window_present(GTK_WINDOW(WindowHandle[focusWindow]));
    // Activation is granted by the window manager or compositor some time after the request, so
    // GTK's own view of it is awaited. ASSERT_TRUE leaves by a plain return, which is why this
    // helper must return void.
    ASSERT_TRUE(
        RunUntil([&] { return gtk_window_is_active(GTK_WINDOW(WindowHandle[focusWindow])); }));
  }
};

TEST_F(TextField, IsRegisteredAndHandedToGtk) {
  int n = AddTextField(window, 200, 200, 594, 25, 80, "gfgfghfhgfhg");
  // n indexes the registry's tables below, so a number that is not positive has to end the test
  // here.
  ASSERT_GT(n, 0);
  GtkWidget* entry = WidgetHandle[window][n];
  ASSERT_TRUE(GTK_IS_ENTRY(entry));
  EXPECT_EQ(WidgetKind[window][n], "TEXT");
  // A text block keeps its GtkTextBuffer in this table; an entry has no second object to keep.
  EXPECT_EQ(WidgetAux[window][n], nullptr);
  EXPECT_EQ(WidgetProps[window][n].Text, "gfgfghfhgfhg");
  EXPECT_EQ(WidgetProps[window][n].Editable, 1);
  EXPECT_STREQ(compat::EntryText(GTK_ENTRY(entry)), "gfgfghfhgfhg");
  EXPECT_EQ(gtk_entry_get_max_length(GTK_ENTRY(entry)), 80);
  EXPECT_TRUE(gtk_editable_get_editable(GTK_EDITABLE(entry)));
  ExpectPlaced(window, entry, 200, 200, 594, 25);
  // Creating a field does not show it.
  EXPECT_FALSE(gtk_widget_get_visible(entry));
  EXPECT_TRUE(RecordedEvents.empty());
}

TEST_F(TextField, InitialTextsReachGtkAsUtf8) {
  for (const CaptionCase& c : CaptionCases) {
    int n = AddTextField(window, 0, 0, 100, 20, 0, c.text);
    EXPECT_EQ(compat::EntryText(GTK_ENTRY(WidgetHandle[window][n])), c.utf8) << c.what;
    EXPECT_EQ(WidgetProps[window][n].Text, c.utf8) << c.what;
    // 0 is GTK's own value for "no maximum", so it must arrive unchanged.
    EXPECT_EQ(gtk_entry_get_max_length(GTK_ENTRY(WidgetHandle[window][n])), 0) << c.what;
  }
}

// maxLength counts characters; 0, or a length beyond GTK's 65 535, leaves
// GTK's own limit of 65 534 bytes of UTF-8.
TEST_F(TextField, HoldsAtMostGtksOwnLimit) {
  // The third case holds 40000 characters of two bytes, 80000 in all; 65534 / 2 = 32767 of them
  // fit, and each reads back as one byte. The last keeps 5 of 9 characters, though they take 10
  // bytes in UTF-8, which shows that maxLength does not count bytes.
  const struct {
    int maxLength;
    std::string value;
    size_t kept;  // bytes read back, in ISO-8859-15
  } cases[] = {
      {0, std::string(100000, 'a'), 65534},
      {70000, std::string(100000, 'a'), 65534},
      {0, std::string(40000, '\xE4'), 32767},  // two bytes each in UTF-8
      {5, std::string(9, '\xE4'), 5},
  };
  for (const auto& c : cases) {
    int n = AddTextField(window, 0, 0, 50, 20, c.maxLength, "");
    SetWidgetValue(window, n, c.value);
    EXPECT_EQ(GetWidgetValue(window, n).size(), c.kept) << c.maxLength;
  }
}

TEST_F(TextField, EnterReportsTheFieldAndStoresItsText) {
  int n = AddTextField(window, 0, 0, 100, 20, 0, "alt");
  GtkWidget* entry = WidgetHandle[window][n];
  // Text changed in GTK alone raises no event and leaves the registry at "alt"; the registry
  // catches up only with the signal below.
  compat::SetEntryText(GTK_ENTRY(entry), "neu \xC3\xBC");
  DrainEvents();
  EXPECT_TRUE(RecordedEvents.empty());
  EXPECT_EQ(WidgetProps[window][n].Text, "alt");

  std::string textDuringEvent;
  // The hook reads the registry while the event is being delivered. A look after the emission
  // could not tell whether the text was stored before the program heard of the event or only
  // afterwards.
  OnEventHook = [&] { textDuringEvent = WidgetProps[window][n].Text; };
  // Pressing Enter in an entry emits this signal. Emission is synchronous, so the event can be
  // counted without draining first.
  g_signal_emit_by_name(entry, "activate");
  ASSERT_EQ(RecordedEvents.size(), 1u);
  EXPECT_EQ(RecordedEvents[0].name, "KEYENTER");
  EXPECT_EQ(RecordedEvents[0].window, window);
  EXPECT_EQ(RecordedEvents[0].widget, n);
  EXPECT_EQ(textDuringEvent, "neu \xC3\xBC");
}

TEST_F(TextField, FocusMovingBetweenFieldsIsReportedForEach) {
  int first = AddTextField(focusWindow, 10, 10, 200, 25, 80, "eins");
  int second = AddTextField(focusWindow, 10, 50, 200, 25, 80, "zwei");
  GtkWidget* a = WidgetHandle[focusWindow][first];
  GtkWidget* b = WidgetHandle[focusWindow][second];
  ActivateFocusWindow();
  // Starting from b gives a known state; the events of activating the window and of this first
  // focus change are then discarded, so that the count below covers only the two moves that
  // follow.
  gtk_widget_grab_focus(b);
  DrainEvents();
  RecordedEvents.clear();

  gtk_widget_grab_focus(a);
  // The text changes while a has the focus, and no Enter follows. That the registry holds
  // "getippt" at the end therefore shows that losing the focus stores the text too.
  compat::SetEntryText(GTK_ENTRY(a), "getippt");
  gtk_widget_grab_focus(b);
  DrainEvents();
  struct Seen {
    std::string name;
    int widget;
  };
  std::vector<Seen> seen;
  for (const RecordedEvent& e : RecordedEvents) {
    EXPECT_EQ(e.window, focusWindow);
    seen.push_back({e.name, e.widget});
  }
  // Two moves give four events, each loss before the matching gain: b to a, then a to b. The count
  // must hold before seen is indexed.
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].name, "LOSTFOCUS");
  EXPECT_EQ(seen[0].widget, second);
  EXPECT_EQ(seen[1].name, "GOTFOCUS");
  EXPECT_EQ(seen[1].widget, first);
  EXPECT_EQ(seen[2].name, "LOSTFOCUS");
  EXPECT_EQ(seen[2].widget, first);
  EXPECT_EQ(seen[3].name, "GOTFOCUS");
  EXPECT_EQ(seen[3].widget, second);
  EXPECT_EQ(WidgetProps[focusWindow][first].Text, "getippt");
  HideAndSettle(focusWindow);
}

// Keys typed into the focused field: the entry refuses the 81st character,
// and typing raises no event.
TEST_F(TextField, TypingIsLimitedToTheMaximumLengthAndRaisesNothing) {
  if (OnWayland() && ToolkitMajor == 4)
    GTEST_SKIP() << "GTK 4 on Wayland takes keys from a keyboard of the compositor's alone, and "
                    "a new one takes the focus away and back first";
  // 78 of the 80 characters are taken, so a and b still fit and c would be the 81st.
  std::string start(78, 'x');
  int n = AddTextField(focusWindow, 10, 90, 200, 25, 80, start);
  GtkWidget* entry = WidgetHandle[focusWindow][n];
  ActivateFocusWindow();
  gtk_widget_grab_focus(entry);
  // Taking the focus selects an entry's whole text by default, and the first key would replace it.
  // Position -1 drops the selection and puts the cursor behind the last character.
  gtk_editable_set_position(GTK_EDITABLE(entry), -1);
  DrainEvents();
  RecordedEvents.clear();

  for (guint key : {GDK_KEY_a, GDK_KEY_b, GDK_KEY_c}) ASSERT_TRUE(PressKey(entry, key));
  // The length reaches 80 with b, when c may still be on its way. The drain after it lets c
  // arrive, so that an entry that took it would fail the comparison.
  RunUntil([&] { return std::string(compat::EntryText(GTK_ENTRY(entry))).size() >= 80; });
  DrainEvents();
  EXPECT_EQ(compat::EntryText(GTK_ENTRY(entry)), start + "ab");
  EXPECT_TRUE(RecordedEvents.empty());
  // Neither Enter nor a loss of focus has happened yet, so the registry still holds the text from
  // creation.
  EXPECT_EQ(WidgetProps[focusWindow][n].Text, start);
  HideAndSettle(focusWindow);
}

TEST_F(TextField, ApplyHandsTheEditableFlagBack) {
  int n = AddTextField(window, 0, 0, 100, 20, 0, "Feld");
  GtkEditable* entry = GTK_EDITABLE(WidgetHandle[window][n]);
  // A new field is editable, so 0 comes first: both steps then have to change what GTK holds, and
  // applying the flag raises no event.
  WidgetProps[window][n].Editable = 0;
  ApplyWidgetProps(window, n);
  EXPECT_FALSE(gtk_editable_get_editable(entry));
  WidgetProps[window][n].Editable = 1;
  ApplyWidgetProps(window, n);
  EXPECT_TRUE(gtk_editable_get_editable(entry));
  EXPECT_TRUE(RecordedEvents.empty());
}

}  // namespace
