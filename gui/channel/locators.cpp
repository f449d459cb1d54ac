// Widgets and menu-bar entries found by name, so that a test names what it
// means ("Umrechnen") and goes on working when a widget is added before
// another.  A widget's names are the one the layer gives it (the program's
// own, the label's or frame's that names it, its picture's) and the caption
// it shows; an entry's is its text.  A name given with the mnemonic's mark
// ("_Grüßen") finds what shows it without the mark, and one without a
// label's closing ":" what that label names.
#include <gtk/gtk.h>

#include <algorithm>

#include "gui/channel/channel.h"
#include "gui/core/kinds.h"
#include "gui/widgets/menu_bar.h"

namespace {

std::string Number(int n) { return std::to_string(n); }

// The name as shown: one "_" before a character is a mnemonic's mark, "__" a "_".
std::string WithoutMnemonic(const std::string& name) {
  std::string shown;
  for (size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '_' && i + 1 < name.size()) ++i;
    shown += name[i];
  }
  return shown;
}

std::string Trimmed(const std::string& text) {
  size_t begin = text.find_first_not_of(" \t\n");
  if (begin == std::string::npos) return "";
  return text.substr(begin, text.find_last_not_of(" \t\n") - begin + 1);
}

// A label's ":" may be left out: "Name" finds the field that "Name:" names.
bool Matches(std::string shown, const std::string& wanted) {
  if (shown.empty()) return false;
  if (shown == wanted || shown == WithoutMnemonic(wanted)) return true;
  if (shown.back() != ':') return false;
  shown = Trimmed(shown.substr(0, shown.size() - 1));
  return shown == wanted || shown == WithoutMnemonic(wanted);
}

// A label or a frame names the widget that its text names for the layout:
// that one is meant when both are found.
bool NamesOthers(int window, int widget) {
  const KindBehaviour* kind = BehaviourOf(window, widget);
  return kind && (kind->naming.role == Naming::Label || kind->naming.role == Naming::Frame);
}

struct Candidate {
  int number;
  std::string shown;  // how it is known, for the list of candidates
};

// What is found by name: widgets, or menu-bar entries.
struct Sought {
  const char *what, *plural;  // "widget", "widgets"
  bool widgets;
};
constexpr Sought Widgets = {"widget", "widgets", true},
                 Entries = {"menu-bar entry", "menu-bar entries", false};

// "4 (BUTTON "OK"), 9 (LABEL "OK")", in the program's encoding.
std::string Listed(int window, const Sought& sought, const std::vector<Candidate>& candidates) {
  std::string list;
  for (const Candidate& c : candidates) {
    std::string kind = sought.widgets ? KindOf(window, c.number) : "";
    list += (list.empty() ? "" : ", ") + Number(c.number) + " (" +
            (kind.empty() ? "" : kind + " ") + "\"" + ValueFromGtk(c.shown.c_str()) + "\")";
  }
  return list;
}

// Exactly one candidate, or the reason with the ones there are.
bool OneOf(int window, const Sought& sought, const std::string& name, std::vector<Candidate> found,
           const std::vector<Candidate>& all, int* number, std::string* why) {
  std::string what = sought.what;
  if (found.size() > 1 && sought.widgets) {
    std::vector<Candidate> meant;
    for (const Candidate& c : found)
      if (!NamesOthers(window, c.number)) meant.push_back(c);
    if (!meant.empty()) found = meant;
  }
  if (found.size() == 1) {
    *number = found[0].number;
    return true;
  }
  std::string quoted = "\"" + name + "\"";
  if (found.empty())
    *why =
        "window " + Number(window) + " has no " + what + " named " + quoted +
        (all.empty() ? ""
                     : "; its " + std::string(sought.plural) + ": " + Listed(window, sought, all));
  else
    *why = quoted + " names " + Number(int(found.size())) + " " + sought.plural + " of window " +
           Number(window) + ": " + Listed(window, sought, found) + "; give its number";
  return false;
}

// The widget's own name, else its caption (UTF-8); "" for none.
std::string NameOf(int window, int widget, const std::vector<std::string>& names) {
  std::string own = size_t(widget) <= names.size() ? names[size_t(widget - 1)] : "";
  return own.empty() ? Trimmed(CaptionShown(window, widget).value_or("")) : own;
}

// A menu-bar entry's text (UTF-8), "" for none.
std::string TextOf(int window, int entry) {
  GtkWidget* item = MenuItemHandle[window][entry];
  return item ? Trimmed(MenuEntryLabel(item)) : "";
}

// The name in the program's encoding, where it finds just that number.
std::string IfItFinds(bool (*find)(int, const std::string&, int*, std::string*), int window,
                      int number, const std::string& utf8) {
  std::string name = ValueFromGtk(utf8.c_str());
  int found = 0;
  std::string why;
  return !name.empty() && find(window, name, &found, &why) && found == number ? name : "";
}

}  // namespace

std::string NameThatFinds(int window, int widget) {
  if (!GivenOutWidget(window, widget)) return "";
  return IfItFinds(FindWidgetNamed, window, widget,
                   NameOf(window, widget, TreesLent().names(window)));
}

std::string EntryNameThatFinds(int window, int entry) {
  if (!IsOpenWindow(window) || entry < 1 || entry > MenuItemCount[window]) return "";
  return IfItFinds(FindEntryNamed, window, entry, TextOf(window, entry));
}

bool FindWidgetNamed(int window, const std::string& name, int* widget, std::string* why) {
  if (!IsOpenWindow(window)) {
    *why = NotOpenReason(window);
    return false;
  }
  std::string wanted = ValueForGtk(name);
  std::vector<std::string> names = TreesLent().names(window);
  std::vector<Candidate> found, all;
  for (int i = 1; i <= WidgetCount[window]; ++i) {
    if (!GivenOutWidget(window, i)) continue;
    std::string own = size_t(i) <= names.size() ? names[size_t(i - 1)] : "";
    std::string caption = Trimmed(CaptionShown(window, i).value_or(""));
    if (Matches(own, wanted) || Matches(caption, wanted))
      found.push_back({i, Matches(own, wanted) ? own : caption});
    if (!own.empty() || !caption.empty()) all.push_back({i, NameOf(window, i, names)});
  }
  return OneOf(window, Widgets, name, found, all, widget, why);
}

bool FindEntryNamed(int window, const std::string& name, int* entry, std::string* why) {
  if (!IsOpenWindow(window)) {
    *why = NotOpenReason(window);
    return false;
  }
  std::string wanted = ValueForGtk(name);
  std::vector<Candidate> items, headers, all;
  for (int k = 1; k <= MenuItemCount[window]; ++k) {
    std::string text = TextOf(window, k);
    if (text.empty()) continue;
    bool header = MenuHeaderOf(MenuItemHandle[window][k]) == MenuItemHandle[window][k];
    if (Matches(text, wanted)) (header ? headers : items).push_back({k, text});
    all.push_back({k, text});
  }
  return OneOf(window, Entries, name, items.empty() ? headers : items, all, entry, why);
}
