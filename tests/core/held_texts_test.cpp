// Texts held while a procedure runs, on real GTK: a label's, button's and
// frame's texts set inside the event procedure or the tick reach GTK once,
// the last one, as the procedure returns; and wherever anything could see a
// text before then (a dialog's loop, any other loop, an operation that reads
// or shows widgets), GTK already holds the last text set.
#include <gtest/gtest.h>

#include <functional>

#include "gui/core/internal.h"
#include "tests/support/gui_harness.h"
#include "tests/support/test_program.h"

namespace {

void CountNotify(GObject*, GParamSpec*, gpointer count) { ++*static_cast<int*>(count); }

int AddCaptionButton(int window, int x, int y, int width, int height, const std::string& text) {
  return AddButton(window, x, y, width, height, text, "", NoPicture);
}

// What `look` returns while a message box that `open` shows waits; the box
// is then answered.  Looked for from GTK's loop, the box's own included.
std::string SeenBehindAMessageBox(const std::function<void()>& open,
                                  std::function<std::string()> look) {
  struct Watch {
    std::function<std::string()> look;
    std::string seen = "(no message box)";
  } watch{std::move(look)};
  guint source = g_timeout_add(
      10,
      [](gpointer data) -> gboolean {
        auto* watch = static_cast<Watch*>(data);
        GtkWidget* dialog = ShownToplevelOfType(GTK_TYPE_MESSAGE_DIALOG);
        if (!dialog) return G_SOURCE_CONTINUE;
        watch->seen = watch->look();
        gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
        return G_SOURCE_CONTINUE;  // removed below
      },
      &watch);
  open();
  g_source_remove(source);
  return watch.seen;
}

class HeldTexts : public testing::Test {
 protected:
  void TearDown() override {
    OnEventHook = nullptr;
    OnTickHook = nullptr;
    DrainEvents();
  }

  // Runs procedure as the event procedure of a click.
  void InsideAnEvent(std::function<void()> procedure) {
    OnEventHook = std::move(procedure);
    g_signal_emit_by_name(WidgetHandle[window][button], "clicked");
    OnEventHook = nullptr;
  }

  // Runs procedure inside the next tick; false when none came.
  bool InsideATick(std::function<void()> procedure) {
    bool ran = false;
    OnTickHook = [&] {
      if (!ran) procedure();
      ran = true;
    };
    bool ticked = RunUntil([&] { return ran; });
    OnTickHook = nullptr;
    return ticked;
  }

  const int window = SharedWindow("Gehaltene Texte", 400, 300);
  const int button = AddRawButton(window);
};

std::string LabelText(GtkWidget* label) { return gtk_label_get_text(GTK_LABEL(label)); }

// A procedure that sets a widget's text a thousand times leaves GTK the
// last one, handed over once: one change of GTK's "label" property.
TEST_F(HeldTexts, TheLastTextReachesGtkOnceAsTheProcedureReturns) {
  StartTickOnce();
  const struct {
    const char* kind;
    int (*add)(int window, int x, int y, int width, int height, const std::string& text);
    std::string (*shown)(GtkWidget* widget);
    bool inTick;
  } cases[] = {
      {"LABEL", AddLabel, LabelText, false},
      {"LABEL in the tick", AddLabel, LabelText, true},
      {"BUTTON", AddCaptionButton,
       [](GtkWidget* b) -> std::string { return gtk_button_get_label(GTK_BUTTON(b)); }, false},
      {"BORDERBOX", AddBorderBox,
       [](GtkWidget* f) -> std::string { return gtk_frame_get_label(GTK_FRAME(f)); }, false},
  };
  for (const auto& c : cases) {
    int widget = c.add(window, 10, 10, 120, 40, "Anfang");
    GtkWidget* handle = WidgetHandle[window][widget];
    int changes = 0;
    gulong handler = g_signal_connect(handle, "notify::label", G_CALLBACK(CountNotify), &changes);
    auto procedure = [&] {
      for (int i = 1; i <= 1000; ++i)
        SetWidgetValue(window, widget, "Z\xE4hler " + std::to_string(i));
    };
    if (c.inTick)
      ASSERT_TRUE(InsideATick(procedure)) << c.kind;
    else
      InsideAnEvent(procedure);
    EXPECT_EQ(c.shown(handle), "Z\xC3\xA4hler 1000") << c.kind;
    EXPECT_EQ(changes, 1) << c.kind;
    g_signal_handler_disconnect(handle, handler);
  }
}

// Inside the procedure, after a label's text was set, each of these sees
// GTK hold the last text: the reading runs inside the dialog's loop for the
// message box, right after the call for the rest.
TEST_F(HeldTexts, WhatCouldSeeATextBeforeTheProcedureReturnsSeesTheLastOneSet) {
  const int other = SharedWindow("Andere Texte", 200, 100);
  const int otherLabel = AddLabel(other, 10, 10, 100, 20, "da");
  const int label = AddLabel(window, 10, 60, 200, 20, "Anfang");
  GtkWidget* handle = WidgetHandle[window][label];
  const struct {
    const char* what;
    std::function<std::string()> seen;  // the label's text where the case looks at it
  } cases[] = {
      {"a message box's loop",
       [&] {
         return SeenBehindAMessageBox(
             [&] { ShowMessageBox(window, MessageInfo, ButtonsOk, "Mitten drin", "Dahinter?"); },
             [&] { return LabelText(handle); });
       }},
      {"a loop the program runs",
       [&] {
         g_main_context_iteration(nullptr, FALSE);
         return LabelText(handle);
       }},
      {"GetWidgetValue", [&] { return GetWidgetValue(window, label), LabelText(handle); }},
      {"ShowWindow", [&] { return ShowWindow(other), LabelText(handle); }},
      {"HideWindow", [&] { return HideWindow(other), LabelText(handle); }},
      {"ShowWidget", [&] { return ShowWidget(other, otherLabel), LabelText(handle); }},
      {"HideWidget", [&] { return HideWidget(other, otherLabel), LabelText(handle); }},
      {"FocusWidget", [&] { return FocusWidget(other, 0), LabelText(handle); }},
      // Texts held in ISO-8859-15 are converted as they were set.
      {"SetTextEncoding",
       [&] {
         SetTextEncoding(EncodingUtf8);
         std::string seen = LabelText(handle);
         SetTextEncoding(EncodingIso8859);
         return seen;
       }},
  };
  for (const auto& c : cases) {
    std::string seen;
    InsideAnEvent([&] {
      SetWidgetValue(window, label, "vorher");
      SetWidgetValue(window, label, "Gr\xFC\xDF dich");
      seen = c.seen();
    });
    EXPECT_EQ(seen, "Gr\xC3\xBC\xC3\x9F dich") << c.what;
    SetWidgetValue(window, label, "Anfang");
  }
  HideWindow(other);
}

// A text set outside any procedure reaches GTK at once.
TEST_F(HeldTexts, OutsideAProcedureATextReachesGtkAtOnce) {
  int label = AddLabel(window, 10, 90, 100, 20, "Anfang");
  SetWidgetValue(window, label, "sofort");
  EXPECT_EQ(LabelText(WidgetHandle[window][label]), "sofort");
}

}  // namespace
