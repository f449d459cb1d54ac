// The GUI registry: its tables, the checked access to them, and the
// registration of a widget with its kind's row.
#include "gui/core/internal.h"
#include "gui/core/kinds.h"

GtkWidget* WindowHandle[MaxWindows + 1];
GtkWidget* WindowFixed[MaxWindows + 1];
int GtkStarted;
int WindowCount;

GtkWidget* WidgetHandle[MaxWindows + 1][MaxWidgets + 1];
gpointer WidgetAux[MaxWindows + 1][MaxWidgets + 1];
int WidgetCount[MaxWindows + 1];
std::string* WidgetKind[MaxWindows + 1];
WidgetPropsRecord* WidgetProps[MaxWindows + 1];

int MenuItemCount[MaxWindows + 1];
GtkWidget* MenuItemHandle[MaxWindows + 1][MaxMenuItems + 1];

int OptionItemCount[MaxWindows + 1];
GtkWidget* OptionItemHandle[MaxWindows + 1][MaxOptionItems + 1];
int OptionItemOwner[MaxWindows + 1][MaxOptionItems + 1];

const std::vector<std::string> NoPicture{""};

namespace {

// Each widget's row, written with its handle and keyword: the dispatch and
// the value operations find a widget's kind by index, never by its keyword.
const KindBehaviour* WidgetBehaviour[MaxWindows + 1][MaxWidgets + 1];

}  // namespace

// ---- The registry, read by the layer itself ----------------------------------

// A window that GTK destroyed is forgotten: its handle is null.
bool IsOpenWindow(int window) {
  return window >= 1 && window <= WindowCount && WindowHandle[window];
}

GtkWidget* GivenOutWidget(int window, int widget) {
  if (!IsOpenWindow(window) || widget < 1 || widget > WidgetCount[window]) return nullptr;
  return WidgetHandle[window][widget];
}

const std::string& KindOf(int window, int widget) {
  static const std::string none;
  if (!IsOpenWindow(window) || widget < 1 || widget > MaxWidgets) return none;
  return WidgetKind[window][widget];
}

WidgetPropsRecord* PropsOf(int window, int widget) {
  if (!IsOpenWindow(window) || widget < 1 || widget > MaxPropsWidget) return nullptr;
  return &WidgetProps[window][widget];
}

// ---- Checked access for an operation ------------------------------------------

namespace {

bool IsGivenOut(int window, int widget) {
  return IsOpenWindow(window) && widget >= 1 && widget <= WidgetCount[window];
}

// "a LABEL", "an IMAGE".
std::string WithArticle(const std::string& keyword) {
  bool vowel = !keyword.empty() && std::string("AEIOU").find(keyword[0]) != std::string::npos;
  return (vowel ? "an " : "a ") + keyword;
}

}  // namespace

// A window that GTK destroyed keeps its number, which is never handed out
// again.
std::string NotOpenReason(int window) {
  bool destroyed = window >= 1 && window <= WindowCount && !WindowHandle[window];
  return "window " + std::to_string(window) + (destroyed ? " was destroyed" : " is not open");
}

bool CheckWindow(int window, const char* operation) {
  if (!OnLayerThread(operation)) return false;
  if (IsOpenWindow(window)) return true;
  ReportRefusal(operation, NotOpenReason(window));
  return false;
}

GtkWidget* RegisteredWidget(int window, int widget, const char* operation) {
  if (!CheckWindow(window, operation)) return nullptr;
  if (IsGivenOut(window, widget)) return WidgetHandle[window][widget];
  ReportRefusal(operation,
                "window " + std::to_string(window) + " has no widget " + std::to_string(widget));
  return nullptr;
}

std::string WidgetIs(int window, int widget) {
  const std::string& kind = KindOf(window, widget);
  return "widget " + std::to_string(widget) + " of window " + std::to_string(window) + " is " +
         (kind.empty() ? std::string("a widget without a kind") : WithArticle(kind));
}

// A value that is no number is reported once, whether item 0 is there or not.
std::optional<int> ItemIndexIn(const std::string& value, int count, int window, int widget,
                               const char* operation) {
  int index = ReadWholeNumber(value, operation);
  if (index >= 0 && index < count) return index;
  if (!WholeNumberIn(value)) return std::nullopt;
  std::string items = count ? "its items: 0.." + std::to_string(count - 1) : "it has no items";
  ReportRefusal(operation, WidgetIs(window, widget) + " without item " + std::to_string(index) +
                               " (" + items + ")");
  return std::nullopt;
}

// ---- Claims -------------------------------------------------------------------

namespace {

int Claim(int window, int* counts, int limit, const char* what, const char* operation) {
  if (!CheckWindow(window, operation)) return 0;
  if (counts[window] >= limit) {
    ReportRefusal(operation, "window " + std::to_string(window) + " already holds " +
                                 std::to_string(limit) + " " + what);
    return 0;
  }
  return ++counts[window];
}

}  // namespace

// A window's rows of the text-holding tables are made when it opens.
int ClaimWindow(const char* operation) {
  if (!OnLayerThread(operation)) return 0;
  if (WindowCount >= MaxWindows) {
    ReportRefusal(operation, "all " + std::to_string(MaxWindows) + " windows are open");
    return 0;
  }
  int n = ++WindowCount;
  WidgetKind[n] = new std::string[MaxWidgets + 1];
  WidgetProps[n] = new WidgetPropsRecord[MaxPropsWidget + 1];
  return n;
}

// Its number is not handed out again: later requests naming it are refused
// like those for a window that never opened.
void ForgetWindow(int window) {
  if (!IsOpenWindow(window)) return;
  WindowHandle[window] = nullptr;
  WindowFixed[window] = nullptr;
  for (int i = 0; i <= MaxWidgets; ++i) {
    if (WidgetHandle[window][i]) compat::ReleaseWidget(WidgetHandle[window][i]);
    WidgetHandle[window][i] = nullptr;
    WidgetAux[window][i] = nullptr;
    WidgetBehaviour[window][i] = nullptr;
    WidgetKind[window][i].clear();
  }
  for (int i = 0; i <= MaxPropsWidget; ++i) WidgetProps[window][i] = WidgetPropsRecord{};
  for (int k = 0; k <= MaxMenuItems; ++k) MenuItemHandle[window][k] = nullptr;
  for (int k = 0; k <= MaxOptionItems; ++k) {
    OptionItemHandle[window][k] = nullptr;
    OptionItemOwner[window][k] = 0;
  }
  WidgetCount[window] = MenuItemCount[window] = OptionItemCount[window] = 0;
}

int ClaimWidgetId(int window, const char* operation) {
  return Claim(window, WidgetCount, MaxWidgets, "widgets", operation);
}

int ClaimMenuItem(int window, const char* operation) {
  return Claim(window, MenuItemCount, MaxMenuItems, "menu-bar entries", operation);
}

int ClaimOptionItem(int window, const char* operation) {
  return Claim(window, OptionItemCount, MaxOptionItems, "option-menu items", operation);
}

// ---- Registration -----------------------------------------------------------

void RegisterWidget(int window, int widget, GtkWidget* handle, const KindBehaviour* kind) {
  if (!IsGivenOut(window, widget)) return;
  WidgetHandle[window][widget] = handle;
  compat::StartHidden(handle);
  compat::HoldWidget(handle);
  WidgetBehaviour[window][widget] = kind;
  if (kind) WidgetKind[window][widget] = kind->keyword;
}

const KindBehaviour* BehaviourOf(int window, int widget) {
  return IsGivenOut(window, widget) ? WidgetBehaviour[window][widget] : nullptr;
}

GtkWidget* WidgetOfKind(int window, int widget, const KindBehaviour& kind, const char* operation) {
  GtkWidget* handle = RegisteredWidget(window, widget, operation);
  if (!handle || WidgetBehaviour[window][widget] == &kind) return handle;
  ReportRefusal(operation, WidgetIs(window, widget) + ", not " + WithArticle(kind.keyword));
  return nullptr;
}
