// Accessible names, descriptions and label relations, given to the
// toolkit's accessible objects (ATK's on GTK 2 and 3, atk.cpp; GTK 4's own,
// gtk4/toolkit.cpp).
//
// A registered widget's accessible name is, the first that applies:
//   1. the program's own, from SetAccessibleName;
//   2. for a widget that holds a value and shows no caption (text field,
//      combo box, text block, grid list, option menu, a check box without
//      caption, the tree demo), the text of its naming label or frame by
//      the layout rule (naming.cpp; a namer's second widget its text and
//      " 2"), with a LABELLED_BY / LABEL_FOR pair to that label;
//   3. for an image, and a picture button without caption, its picture
//      file's name without folder and extension;
//   4. whatever the toolkit gives: a button's caption, a label's text, a
//      window's title; a menu-bar entry's text without the blanks around
//      it; none for a widget that shows its value (an option menu).
// The kind's row (gui/core/kinds.h) says which applies to its widgets, which
// of them name others (labels, titled frames), and what their captions and
// pictures are.
//
// A description is the program's (SetAccessibleDescription), else the
// toolkit's (the tooltip).  Names and descriptions go on the registered
// widget's accessible object and, where that widget cannot take the
// keyboard focus, on those inside it that can (a combo box's field), which
// are the objects a screen reader announces.
//
// When: ShowWindow gives the window's widgets their names before the window
// shows.  From then on a change that a name rests on gives it anew at once:
// SetAccessibleName or SetAccessibleDescription, a naming label's or frame's
// new text, a row that tells anew (an image's new picture).  Without an
// accessibility implementation nothing is given and no accessible object is
// made; one loaded while the program runs (GTK's "gtk-modules" setting)
// names the windows shown by then.
#include "gui/accessible/accessible.h"
#include "gui/accessible/naming.h"
#include "gui/core/held_texts.h"
#include "gui/core/internal.h"
#include "gui/core/kinds.h"
#include "gui/widgets/menu_bar.h"

namespace {

using fenster::accessible::NoNamer;
using fenster::accessible::Placed;
using fenster::accessible::Rectangle;
using fenster::accessible::Role;
using fenster::accessible::Trimmed;

// ---- What the layer keeps per widget ------------------------------------------

// Kept on the widget (on the window for widget 0) as long as it lives.
struct Record {
  int window = 0, widget = 0;
  std::string name, description;                   // the program's, UTF-8; "" for none
  bool gaveName = false, gaveDescription = false;  // set on the accessibles by the layer
  GObject* namer = nullptr;  // the label of the LABELLED_BY pair; cleared when it goes
};

constexpr char RecordKey[] = "fenster-accessible";
constexpr char WatchedKey[] = "fenster-accessible-watched";

// Whether the window's names were given: later changes are then given at once.
bool Given[MaxWindows + 1];

Record* RecordOf(GtkWidget* handle) {
  return static_cast<Record*>(g_object_get_data(G_OBJECT(handle), RecordKey));
}

void ForgetRecord(gpointer data) {
  Record* record = static_cast<Record*>(data);
  if (record->namer)
    g_object_remove_weak_pointer(G_OBJECT(record->namer),
                                 reinterpret_cast<gpointer*>(&record->namer));
  delete record;
}

Record& RecordFor(int window, int widget, GtkWidget* handle) {
  if (Record* record = RecordOf(handle)) return *record;
  Record* record = new Record;
  record->window = window;
  record->widget = widget;
  g_object_set_data_full(G_OBJECT(handle), RecordKey, record, ForgetRecord);
  return *record;
}

// The widget of the number, widget 0 the window itself; null, with the
// refusal reported under the operation's name, for a number never handed out.
GtkWidget* HandleOf(int window, int widget, const char* operation) {
  if (widget == 0) return CheckWindow(window, operation) ? WindowHandle[window] : nullptr;
  return RegisteredWidget(window, widget, operation);
}

// ---- Where widgets sit ----------------------------------------------------------

// The widget's box on its window: where the outermost widget around it on
// the window's fixed container sits (a text block's frame, say), with the
// size the program asked of the widget, or its natural size where it asked
// for none.
bool BoxOf(int window, GtkWidget* handle, Rectangle* box) {
  GtkWidget* placed = handle;
  while (gtk_widget_get_parent(placed) && gtk_widget_get_parent(placed) != WindowFixed[window])
    placed = gtk_widget_get_parent(placed);
  if (gtk_widget_get_parent(placed) != WindowFixed[window]) return false;
  compat::PositionOnFixed(WindowFixed[window], placed, &box->x, &box->y);
  gtk_widget_get_size_request(handle, &box->width, &box->height);
  if (box->width < 0 || box->height < 0) {
    int width = 0, height = 0;
    NaturalSize(placed, &width, &height);
    if (box->width < 0) box->width = width;
    if (box->height < 0) box->height = height;
  }
  return true;
}

// What the widget is to the names now, as its kind's row says.
Naming NamingOf(const KindBehaviour* kind, GtkWidget* handle) {
  if (!kind) return Naming::Itself;
  const KindNaming& naming = kind->naming;
  if (naming.role == Naming::ByLayout && naming.byLayoutNow && !naming.byLayoutNow(handle))
    return Naming::Itself;
  return naming.role;
}

// The window's widgets as the layout rule sees them, widget i at i - 1:
// labels and titled frames with their texts, and the widgets it names.
std::vector<Placed> LayoutOf(int window) {
  std::vector<Placed> layout(static_cast<size_t>(WidgetCount[window]));
  for (int i = 1; i <= WidgetCount[window]; ++i) {
    GtkWidget* handle = GivenOutWidget(window, i);
    const KindBehaviour* kind = BehaviourOf(window, i);
    Placed& placed = layout[size_t(i - 1)];
    if (!handle) continue;
    Naming naming = NamingOf(kind, handle);
    if (naming == Naming::Label || naming == Naming::Frame) {
      placed.role = naming == Naming::Label ? Role::Label : Role::Frame;
      placed.text = kind->shown.caption ? kind->shown.caption(handle) : "";
    } else if (naming != Naming::ByLayout) {
      continue;  // the rule needs no box of it
    }
    if (!BoxOf(window, handle, &placed.box)) {
      placed = Placed();
      continue;
    }
    Record* record = RecordOf(handle);
    placed.wantsName = naming == Naming::ByLayout && !(record && !record->name.empty());
  }
  return layout;
}

// The layout and the names it gives, made once per round of names and only
// when a widget needs them.  A round reads captions and sizes: the texts
// held for them land first.
class LayoutOnce {
 public:
  explicit LayoutOnce(int window) : window_(window) { LandHeldTexts(); }
  const std::vector<Placed>& Get() {
    if (!made_) {
      layout_ = LayoutOf(window_);
      names_ = fenster::accessible::LayoutNames(layout_);
    }
    made_ = true;
    return layout_;
  }
  const fenster::accessible::LayoutName& NameOf(int widget) {
    Get();
    return names_[size_t(widget - 1)];
  }

 private:
  int window_;
  bool made_ = false;
  std::vector<Placed> layout_;
  std::vector<fenster::accessible::LayoutName> names_;
};

// ---- Names the layer gives ------------------------------------------------------

// A picture's name from its file: the base name without its extension, as
// the file system's name is shown (in UTF-8 whatever its encoding).
std::string PictureName(const std::string& file) {
  if (file.empty() || HoldsNul(file)) return "";
  gchar* shown = g_filename_display_basename(file.c_str());
  std::string name = shown;
  g_free(shown);
  if (name == "/" || name == "." || name == "..") return "";
  size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}

// The label that shows a naming label's or frame's caption.
GtkWidget* CaptionLabelOf(int window, int namer) {
  GtkWidget* handle = GivenOutWidget(window, namer);
  const KindBehaviour* kind = BehaviourOf(window, namer);
  return kind && kind->naming.captionLabel ? kind->naming.captionLabel(handle) : handle;
}

// Gives the window's names anew when a naming label or frame changes its text.
void OnNamerChanged(GObject*, GParamSpec*, gpointer window) {
  GiveAccessibleNames(GPOINTER_TO_INT(window));
}

void WatchNamer(GtkWidget* namer, int window) {
  if (g_object_get_data(G_OBJECT(namer), WatchedKey)) return;
  g_object_set_data(G_OBJECT(namer), WatchedKey, GINT_TO_POINTER(1));
  g_signal_connect(namer, "notify::label", G_CALLBACK(OnNamerChanged), GINT_TO_POINTER(window));
}

// The name the layer gives the widget, "" for none; a naming label or
// frame comes back in *namer (the registered one) and *label (the label
// that shows the text, a frame's title).
std::string LayerName(const Record& record, GtkWidget* handle, LayoutOnce& layout,
                      GtkWidget** namer, GtkWidget** label) {
  if (record.widget == 0) return "";
  const KindBehaviour* kind = BehaviourOf(record.window, record.widget);
  switch (NamingOf(kind, handle)) {
    case Naming::ByLayout: {
      const fenster::accessible::LayoutName& given = layout.NameOf(record.widget);
      if (given.namer == NoNamer) return "";
      *namer = GivenOutWidget(record.window, given.namer + 1);
      *label = CaptionLabelOf(record.window, given.namer + 1);
      return given.name;
    }
    case Naming::ByPicture:
      return kind->naming.pictureFile ? PictureName(kind->naming.pictureFile(handle)) : "";
    default:
      return "";
  }
}

// ---- Handing them to the toolkit ---------------------------------------------------

// A widget that shows its value and that nothing names has no name (the
// toolkit's would be the value).
bool NamelessUnlessNamed(const Record& record) {
  const KindBehaviour* kind = record.widget ? BehaviourOf(record.window, record.widget) : nullptr;
  return kind && kind->naming.showsItsValue;
}

// The objects a widget's names go on: the one its kind names (a scrolled
// tree's tree), else those the toolkit finds.
std::vector<GObject*> NamedObjectsOf(const Record& record, GtkWidget* handle) {
  const KindBehaviour* kind = record.widget ? BehaviourOf(record.window, record.widget) : nullptr;
  if (kind && kind->naming.named) return {AccessibleObjectOf(kind->naming.named(handle))};
  return AccessiblesOf(handle);
}

// The LABELLED_BY / LABEL_FOR pair between the widget's accessibles and its
// naming label, moved when the label changes.
void Relate(Record& record, const std::vector<GObject*>& accessibles, GObject* label) {
  if (record.namer == label) return;
  if (GObject* old = record.namer) {
    for (GObject* object : accessibles) RelateToLabel(object, old, false);
    g_object_remove_weak_pointer(old, reinterpret_cast<gpointer*>(&record.namer));
  }
  record.namer = label;
  if (!label) return;
  g_object_add_weak_pointer(label, reinterpret_cast<gpointer*>(&record.namer));
  for (GObject* object : accessibles) RelateToLabel(object, label, true);
}

// Gives one widget (or the window) its name, description and relation.  The
// program's name wins over the layout's, and then no label is related.
void Give(Record& record, GtkWidget* handle, LayoutOnce& layout) {
  GtkWidget *namer = nullptr, *label = nullptr;
  std::string name = record.name;
  if (name.empty()) name = LayerName(record, handle, layout, &namer, &label);
  // A widget left to the toolkit gets no accessible object from the layer:
  // once GAIL has made one for a label, every new text of it costs a notice.
  if (name.empty() && !record.gaveName && record.description.empty() && !record.gaveDescription &&
      !label && !record.namer && !NamelessUnlessNamed(record)) {
    if (record.widget) NameAsShown(handle);
    return;
  }
  std::vector<GObject*> accessibles = NamedObjectsOf(record, handle);
  bool nameless = name.empty() && NamelessUnlessNamed(record);
  for (GObject* object : accessibles) {
    if (nameless)
      SetNoName(object);
    else if (!name.empty() || record.gaveName)
      SetOwnName(object, name);
    if (!record.description.empty() || record.gaveDescription)
      SetOwnDescription(object, record.description);
  }
  if (name.empty() && !nameless && record.widget) NameAsShown(handle);
  record.gaveName = !name.empty();
  record.gaveDescription = !record.description.empty();
  Relate(record, accessibles, label ? AccessibleObjectOf(label) : nullptr);
  if (namer) WatchNamer(namer, record.window);
}

// A menu-bar entry is named by its text without the blanks around it: the
// listing marks an item with a leading space, which its label keeps and a
// screen reader would read.  Only those entries get an accessible object.
void NameMenuEntries(int window) {
  for (int k = 1; k <= MenuItemCount[window]; ++k) {
    GtkWidget* entry = MenuItemHandle[window][k];
    std::string label = entry ? MenuEntryLabel(entry) : "";
    if (Trimmed(label) == label || Trimmed(label).empty()) continue;
    SetOwnName(AccessibleObjectOf(entry), Trimmed(label));
  }
}

// Gives the widget its names at once when its window's were given.
void GiveNow(int window, int widget, GtkWidget* handle) {
  if (!Given[window] || !AccessibilityLoaded()) return;
  LayoutOnce layout(window);
  Give(RecordFor(window, widget, handle), handle, layout);
}

// An implementation that GTK loads while the program runs: the windows on
// screen get their names then.
void OnImplementationLoaded() {
  for (int w = 1; w <= WindowCount; ++w)
    if (gtk_widget_get_visible(WindowHandle[w])) GiveAccessibleNames(w);
}

// A widget's row tells anew what its name rests on (an image's picture).
void OnRowTellsAnew(int window, int widget) {
  if (GtkWidget* handle = GivenOutWidget(window, widget)) GiveNow(window, widget, handle);
}

void WatchModulesOnce() {
  static bool watching = false;
  if (watching) return;
  watching = true;
  WatchForLateImplementation(OnImplementationLoaded);
  ListenToRows(OnRowTellsAnew);
}

// SetAccessibleName and SetAccessibleDescription: the text into the record,
// and to the toolkit at once when the window's names were given.
int SetOwn(int window, int widget, std::string Record::*field, const std::string& text,
           const char* operation) {
  GtkWidget* handle = HandleOf(window, widget, operation);
  if (!handle) return 0;
  RecordFor(window, widget, handle).*field = CaptionForGtk(text);
  GiveNow(window, widget, handle);
  return 0;
}

}  // namespace

void GiveAccessibleNames(int window) {
  if (!IsOpenWindow(window)) return;
  WatchModulesOnce();
  if (!AccessibilityLoaded()) return;
  Given[window] = true;
  LayoutOnce layout(window);
  for (int i = 1; i <= WidgetCount[window]; ++i)
    if (GtkWidget* handle = GivenOutWidget(window, i))
      Give(RecordFor(window, i, handle), handle, layout);
  Give(RecordFor(window, 0, WindowHandle[window]), WindowHandle[window], layout);
  NameMenuEntries(window);
}

std::vector<std::string> LayerNamesOf(int window) {
  std::vector<std::string> names;
  if (!IsOpenWindow(window)) return names;
  LayoutOnce layout(window);
  for (int i = 1; i <= WidgetCount[window]; ++i) {
    GtkWidget* handle = GivenOutWidget(window, i);
    Record* record = handle ? RecordOf(handle) : nullptr;
    Record plain;
    plain.window = window;
    plain.widget = i;
    GtkWidget *namer = nullptr, *label = nullptr;
    names.push_back(!handle ? ""
                    : record && !record->name.empty()
                        ? record->name
                        : LayerName(record ? *record : plain, handle, layout, &namer, &label));
  }
  return names;
}

int SetAccessibleName(int window, int widget, const std::string& name) {
  return SetOwn(window, widget, &Record::name, name, "SetAccessibleName");
}

int SetAccessibleDescription(int window, int widget, const std::string& description) {
  return SetOwn(window, widget, &Record::description, description, "SetAccessibleDescription");
}
