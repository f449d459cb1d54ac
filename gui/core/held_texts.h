// Texts that land once per dispatch.  While the event procedure or the tick
// runs, nothing of the window is drawn and no one reads it, so a kind whose
// row says so (LandsOncePerDispatch) keeps the last text set on each widget
// and hands it to GTK once: as the dispatch ends, and at once wherever
// anything could see the difference.  A counter that writes a label 10 000
// times in one event costs GTK one new text instead of 10 000 layouts and
// resizes.
//
// Where held texts land before the dispatch ends:
// - at the start of every iteration of any main loop, nested ones included
//   (a dialog's, or one that the program runs itself): a source of the
//   highest priority, ready while texts are held, lands them before
//   anything else of the iteration runs (the driver channel's requests, the
//   accessibility bridge's, drawing);
// - before a dialog of the layer runs (RunningDialog), so that the windows
//   behind it show the texts last set;
// - before an operation that reads a widget through GTK or shows, hides or
//   focuses one: LandHeldTexts in ShowWindow, HideWindow, ShowWidget,
//   HideWidget, FocusWidget, the accessible names and every request of the
//   driver channel, LandHeldText in GetWidgetValue;
// - before SetTextEncoding, since a held text is the program's, read in the
//   encoding it was set in.
#pragma once

#include "gui/core/internal.h"

// A dispatch while it runs (dispatch.cpp, main_loop.cpp): texts set
// meanwhile are held; as it ends, every held text lands.  Dispatches nest.
class Dispatching {
 public:
  Dispatching();
  ~Dispatching();
  Dispatching(const Dispatching&) = delete;
  Dispatching& operator=(const Dispatching&) = delete;
};

// What a kind's row sets a value with (KindValue::set).
using ValueSetter = void (*)(int window, int widget, GtkWidget* handle, const std::string& value);

// Outside a dispatch, sets the value at once; inside one, keeps it as the
// widget's held text, in place of the last, to be set when it lands.
void HoldText(int window, int widget, GtkWidget* handle, const std::string& value, ValueSetter set);

// A kind's row takes LandsOncePerDispatch<SetLabelValue> in place of
// SetLabelValue: its texts are held.  For kinds whose GetWidgetValue reads
// no text back from GTK, or reads it after LandHeldText.
template <ValueSetter Set>
void LandsOncePerDispatch(int window, int widget, GtkWidget* handle, const std::string& value) {
  HoldText(window, widget, handle, value, Set);
}

// Every held text, in the order first held, now.  A text held while they
// land (a handler of the program's set one) lands after them.
void LandHeldTexts();
// When the widget has a held text, every held text, now (LandHeldTexts).
void LandHeldText(int window, int widget);
