/*
 * Writes the state of the layer and of its GTK widgets as lines of text, so that two moments can
 * be compared and the first difference read. DescribeLayer starts with the global values, then
 * gives each window's table entries and, through DescribeTree and DescribeWidget, the widgets GTK
 * holds for it. The constructor keeps these lines; Unchanged writes them anew and compares.
 * Addresses are part of the text, so an object replaced by one that looks the same still counts as
 * a change, while state that is not written goes unnoticed.
 */
#include "tests/support/layer_snapshot.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "gui/core/internal.h"
#include "gui/core/kinds.h"
#include "tests/support/gui_harness.h"

namespace {

std::string Pointer(const void* p) {
  // 32 bytes hold a 64-bit address in hexadecimal with its prefix, and snprintf would cut a longer
  // text rather than overrun.
  char text[32];
  std::snprintf(text, sizeof text, "%p", p);
  return text;
}

// A text on one line, with its line breaks spelled out.
std::string Quoted(const char* text) {
  // Null stays distinct from an empty text, which gives '', and from the text null, which gets
  // quotes.
  if (!text) return "null";
  std::string quoted = "'";
  for (const char* c = text; *c; ++c)
    quoted += *c == '\n' ? std::string("\\n") : std::string(1, *c);
  return quoted + "'";
}
std::string Quoted(const std::string& text) { return Quoted(text.c_str()); }

// What GTK holds for the widget, in the words of its own getters; below
// gets the widgets that hang off it outside its children.
std::string DescribeWidget(GtkWidget* w, std::vector<GtkWidget*>& below) {
  std::ostringstream d;
  // These are the widget's own flags: hiding or disabling a parent changes the parent's line, not
  // those of its children.
  d << G_OBJECT_TYPE_NAME(w) << " " << Pointer(w)
    << (gtk_widget_get_visible(w) ? " shown" : " hidden")
    << (gtk_widget_get_sensitive(w) ? "" : " insensitive");
  auto [width, height] = SizeRequestOf(w);
  d << " request " << width << "x" << height;
  GtkWidget* parent = gtk_widget_get_parent(w);
  // Only a fixed container keeps coordinates for its children, so under other parents no position
  // is written.
  if (parent && GTK_IS_FIXED(parent)) {
    int x = 0, y = 0;
    compat::PositionOnFixed(parent, w, &x, &y);
    d << " at " << x << "," << y;
  }
  DescribeToolkitParts(w, d, below);
  // The type checks from here on do not exclude each other, as they hold for derived types too: a
  // GTK 3 check button gets the button's part.
  if (GTK_IS_WINDOW(w)) {
    GtkWindow* window = GTK_WINDOW(w);
    int dw = 0, dh = 0;
    gtk_window_get_default_size(window, &dw, &dh);
    d << " title " << Quoted(gtk_window_get_title(window)) << " default " << dw << "x" << dh
      << " modal " << gtk_window_get_modal(window) << " focus "
      << Pointer(gtk_window_get_focus(window));
  }
  if (GTK_IS_LABEL(w))
    d << " text " << Quoted(gtk_label_get_text(GTK_LABEL(w))) << " mnemonic "
      << gtk_label_get_mnemonic_keyval(GTK_LABEL(w));
  if (GTK_IS_BUTTON(w))
    d << " label " << Quoted(gtk_button_get_label(GTK_BUTTON(w))) << " underline "
      << gtk_button_get_use_underline(GTK_BUTTON(w));
  if (GTK_IS_ENTRY(w))
    d << " text " << Quoted(compat::EntryText(GTK_ENTRY(w))) << " editable "
      << gtk_editable_get_editable(GTK_EDITABLE(w)) << " max "
      << gtk_entry_get_max_length(GTK_ENTRY(w));
  if (GTK_IS_FRAME(w)) d << " label " << Quoted(gtk_frame_get_label(GTK_FRAME(w)));
  if (GTK_IS_TEXT_VIEW(w)) {
    // The buffer's address is written beside its text, so a new buffer with equal text shows as a
    // change.
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(w));
    d << " buffer " << Pointer(buffer) << " text " << Quoted(TextOf(buffer)) << " editable "
      << gtk_text_view_get_editable(GTK_TEXT_VIEW(w));
  }
  if (GTK_IS_IMAGE(w)) d << " storage " << gtk_image_get_storage_type(GTK_IMAGE(w));
  if (GTK_IS_SCROLLED_WINDOW(w)) {
    GtkPolicyType horizontal, vertical;
    gtk_scrolled_window_get_policy(GTK_SCROLLED_WINDOW(w), &horizontal, &vertical);
    d << " policy " << horizontal << "," << vertical;
  }
  return d.str();
}

// The widget and everything below it, internal children included, as the
// toolkit's part of the description finds them: menus hang off their items,
// and what the toolkit's own widgets hold outside their children (an option
// menu's menu, a combo's list) off them.
void DescribeTree(GtkWidget* w, int depth, std::vector<std::string>& lines) {
  // The list starts with the children, and DescribeWidget may add to it, so the widget must be
  // described before the loop walks the list. Two spaces per level show the nesting: a window at
  // depth 1 is indented by 2, its children by 4.
  std::vector<GtkWidget*> below = compat::EveryChild(w);
  lines.push_back(std::string(2 * depth, ' ') + DescribeWidget(w, below));
  for (GtkWidget* child : below) DescribeTree(child, depth + 1, lines);
}

std::vector<std::string> DescribeLayer() {
  std::vector<std::string> lines;
  std::ostringstream head;
  // Of the recorded events only the number is written, not what they hold.
  head << "windows " << WindowCount << ", GTK started " << bool(GtkStarted) << ", event "
       << Quoted(EventName) << " " << EventWindow << "/" << EventWidget << " menu " << EventMenuItem
       << " value " << Quoted(EventValue) << " active " << EventActive << ", recorded events "
       << RecordedEvents.size();
  lines.push_back(head.str());
  for (int w = 1; w <= MaxWindows; ++w) {
    // A number past the open windows is skipped only while its three counts are zero. With 3
    // windows open, a widget counted for window 5 by mistake still gets a line and so shows as a
    // change.
    if (w > WindowCount && !WidgetCount[w] && !MenuItemCount[w] && !OptionItemCount[w]) continue;
    std::ostringstream row;
    row << "window " << w << " " << Pointer(WindowHandle[w]) << " fixed " << Pointer(WindowFixed[w])
        << ": " << WidgetCount[w] << " widgets, " << MenuItemCount[w] << " menu items, "
        << OptionItemCount[w] << " option items";
    lines.push_back(row.str());
    // Entries and widget tree are read for open windows only, as DescribeTree needs a real widget
    // to start from.
    if (!IsOpenWindow(w)) continue;
    // The cap keeps the index inside the table should the count exceed it; the count itself is in
    // the window's line above. The menu and option items below are capped in the same way.
    for (int i = 1; i <= std::min(WidgetCount[w], MaxWidgets); ++i) {
      std::ostringstream widget;
      widget << " widget " << w << "/" << i << " " << WidgetKind[w][i] << " "
             << Pointer(WidgetHandle[w][i]) << " row " << Pointer(BehaviourOf(w, i)) << " aux "
             << Pointer(WidgetAux[w][i]);
      // A widget without a props record simply gets no props part.
      if (const WidgetPropsRecord* props = PropsOf(w, i))
        widget << " props " << Quoted(props->Text) << " " << props->Editable << " " << props->XAlign
               << " " << props->CheckState;
      lines.push_back(widget.str());
    }
    for (int k = 1; k <= std::min(MenuItemCount[w], MaxMenuItems); ++k)
      lines.push_back(" menu item " + std::to_string(k) + " " + Pointer(MenuItemHandle[w][k]));
    for (int k = 1; k <= std::min(OptionItemCount[w], MaxOptionItems); ++k)
      lines.push_back(" option item " + std::to_string(k) + " " + Pointer(OptionItemHandle[w][k]) +
                      " of " + std::to_string(OptionItemOwner[w][k]));
    DescribeTree(WindowHandle[w], 1, lines);
  }
  return lines;
}

}  // namespace

// The state is described at construction, so the snapshot must be made before the calls it is to
// judge.
LayerSnapshot::LayerSnapshot() : lines_(DescribeLayer()) {}

testing::AssertionResult LayerSnapshot::Unchanged() const {
  std::vector<std::string> now = DescribeLayer();
  if (now == lines_) return testing::AssertionSuccess();
  // Given both ends, mismatch stops at the end of the shorter list. If 10 lines became 11 and the
  // first 10 agree, before is at its end and prints "(nothing)", and after is the new line. The
  // lists differ here, so at least one side has a line to show.
  auto [before, after] = std::mismatch(lines_.begin(), lines_.end(), now.begin(), now.end());
  testing::AssertionResult changed = testing::AssertionFailure();
  changed << "the layer's state changed; first difference:\n  before: "
          << (before != lines_.end() ? *before : "(nothing)")
          << "\n  after:  " << (after != now.end() ? *after : "(nothing)");
  return changed;
}
