// The tests' reading of the widgets that stand in for GTK 2's on GTK 4: a
// GtkComboBoxText with an entry and GtkTreeViews over a list store and a
// tree store (tree_view.cpp, as on GTK 3), a GtkDropDown over a string
// list, widgets' own tooltips, and the GtkFileChooserDialog, whose files
// are GFiles.  GTK 4 makes no GdkEvent for a program: keys go through the
// X server (XTest) on X.
#include "tests/support/toolkit.h"

#include <X11/extensions/XTest.h>
#include <gdk/wayland/gdkwayland.h>
#include <sys/wait.h>

#include <csignal>

#include "gui/core/gtk_compat.h"
#include "gui/gui.h"
#include "tests/support/gtk_driving.h"
#include "tests/support/test_program.h"
#include "tests/support/tree_view.h"

const int ToolkitMajor = 4;

// The X server's keyboard focus goes to the widget's window, as a window
// manager gives it, and the key is pressed and released there through
// XTest; on Wayland the compositor's virtual keyboard types it into the
// window with the focus.
namespace {

// wtype, the private compositor's virtual keyboard, types into the window
// with the keyboard focus: Alt held (alt), then the key, pressed and
// released; it ends once the compositor has taken the keys (bounded).
bool TypeOnCompositor(bool alt, guint keyval) {
  const char* name = gdk_keyval_name(keyval);
  if (!name) return false;
  std::vector<const char*> argv = {"wtype"};
  if (alt) argv.insert(argv.end(), {"-M", "alt"});
  argv.insert(argv.end(), {"-k", name});
  if (alt) argv.insert(argv.end(), {"-m", "alt"});
  argv.push_back(nullptr);
  GPid pid = 0;
  if (!g_spawn_async(nullptr, const_cast<char**>(argv.data()), nullptr,
                     GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD), nullptr, nullptr,
                     &pid, nullptr))
    return false;
  int status = -1;
  bool ended = RunUntil([&] { return waitpid(pid, &status, WNOHANG) == pid; });
  if (!ended) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
  }
  g_spawn_close_pid(pid);
  SyncWithDisplay();
  DrainEvents();
  return ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The keys in order, pressed and then released in the opposite order; on
// Wayland an Alt and one key at most.
bool PressKeys(GtkWidget* widget, std::initializer_list<guint> keyvals) {
  if (OnWayland())
    return keyvals.size() == 1 ? TypeOnCompositor(false, *keyvals.begin())
                               : keyvals.size() == 2 && *keyvals.begin() == GDK_KEY_Alt_L &&
                                     TypeOnCompositor(true, *(keyvals.begin() + 1));
  unsigned long window = compat::XWindowOf(compat::Toplevel(widget));
  if (!window) return false;
  Display* display = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
  std::vector<KeyCode> keys;
  for (guint keyval : keyvals)
    if (KeyCode key = XKeysymToKeycode(display, keyval))
      keys.push_back(key);
    else
      return false;
  XSetInputFocus(display, window, RevertToParent, CurrentTime);
  for (KeyCode key : keys) XTestFakeKeyEvent(display, key, True, 0);
  for (auto key = keys.rbegin(); key != keys.rend(); ++key)
    XTestFakeKeyEvent(display, *key, False, 0);
  DrainEvents();
  return true;
}

}  // namespace

bool PressKey(GtkWidget* widget, guint keyval) { return PressKeys(widget, {keyval}); }

// GTK 4 takes mnemonics from the keyboard alone: Alt and the key, through
// the X server.
bool PressMnemonic(GtkWidget* window, guint keyval) {
  return PressKeys(window, {GDK_KEY_Alt_L, keyval});
}

// ---- Signals of the display server --------------------------------------------------

void EmitCloseRequest(GtkWidget* window) {
  gboolean handled = FALSE;
  g_signal_emit_by_name(window, "close-request", &handled);
}

namespace {

// The window is the active one, or not, as the display server says: on X
// the X server's keyboard focus goes to it, or away from it; a compositor
// activates a window that is presented.
void ChangeWindowFocus(GtkWidget* window, bool in) {
  if (!gtk_widget_get_mapped(window)) {
    ADD_FAILURE() << "GTK 4 activates a window on screen only";
  } else if (!OnWayland()) {
    GiveKeyboardFocus(window, in);
  } else if (in) {
    gtk_window_present(GTK_WINDOW(window));
    RunUntil([=] { return gtk_window_is_active(GTK_WINDOW(window)); });
    DrainEvents();
  } else {
    ADD_FAILURE() << "a Wayland compositor takes a window's activation away by itself alone";
  }
}

}  // namespace

// A widget's focus controllers (the layer's among them) hear of the focus as
// GTK tells them when it moves.
void EmitFocusChange(GtkWidget* widget, bool in) {
  if (GTK_IS_WINDOW(widget)) return ChangeWindowFocus(widget, in);
  GListModel* controllers = gtk_widget_observe_controllers(widget);
  for (guint i = 0; i < g_list_model_get_n_items(controllers); ++i) {
    GObject* controller = G_OBJECT(g_list_model_get_item(controllers, i));
    if (GTK_IS_EVENT_CONTROLLER_FOCUS(controller))
      g_signal_emit_by_name(controller, in ? "enter" : "leave");
    g_object_unref(controller);
  }
  g_object_unref(controllers);
}

const bool WindowFocusIsEmitted = false;

// The frame clock counts the frames: one begun after the call has laid out
// what changed before it.
void AwaitFrame(GtkWidget* widget) {
  GdkFrameClock* clock = gtk_widget_get_frame_clock(widget);
  if (!clock) return;
  gint64 now = gdk_frame_clock_get_frame_counter(clock);
  gtk_widget_queue_draw(widget);
  RunUntil([=] { return gdk_frame_clock_get_frame_counter(clock) > now + 1; }, 1000);
}

void PressEnterIn(GtkWidget* field) { g_signal_emit_by_name(field, "activate"); }

const void* WindowIconOf(GtkWidget* window) { return compat::IconOf(window); }
std::optional<std::pair<int, int>> WindowIconSizeOf(GtkWidget* window) {
  GdkTexture* icon = compat::IconOf(window);
  if (!icon) return std::nullopt;
  return std::make_pair(gdk_texture_get_width(icon), gdk_texture_get_height(icon));
}
const bool ProgramPlacesWindows = false;
const bool WindowsFitTheScreen = true;

const void* PictureOf(GtkImage* image) {
  return gtk_image_get_storage_type(image) == GTK_IMAGE_PAINTABLE ? gtk_image_get_paintable(image)
                                                                  : nullptr;
}

// ---- Labels, pictures, tooltips --------------------------------------------------

std::pair<float, float> TextAlignmentOf(GtkWidget* label) {
  return {gtk_label_get_xalign(GTK_LABEL(label)), gtk_label_get_yalign(GTK_LABEL(label))};
}

std::optional<std::pair<int, int>> PictureSizeOf(GtkImage* image) {
  int width = 0, height = 0;
  if (!compat::PictureSize(image, width, height)) return std::nullopt;
  return std::make_pair(width, height);
}

bool ShowsMissingImage(GtkImage* image) {
  if (gtk_image_get_storage_type(image) != GTK_IMAGE_ICON_NAME) return false;
  const char* name = gtk_image_get_icon_name(image);
  return name && std::string(name) == "image-missing";
}

const GtkImageType MissingImageStorage = GTK_IMAGE_ICON_NAME;
const GtkImageType PictureStorage = GTK_IMAGE_PAINTABLE, AnimationStorage = GTK_IMAGE_PAINTABLE;
const bool ImagesAnimate = false;
const guint NoMnemonicKey = 0;
const int SmallestSizeRequest = 0;

bool ShowsScrollbar(GtkWidget* scrollbar) {
  return gtk_widget_get_visible(scrollbar) && gtk_widget_get_child_visible(scrollbar);
}

// GTK 4 keeps the text: it is not the caller's to free.
std::optional<std::string> TooltipOf(GtkWidget* widget) {
  const char* text = gtk_widget_get_tooltip_text(widget);
  if (!text) return std::nullopt;
  return std::string(text);
}

const void* TooltipGroupOf(GtkWidget*) { return nullptr; }

// ---- Combo boxes -----------------------------------------------------------------

// GTK 4's combo box opens no list on Enter, and GTK 4 has no grabs.
testing::AssertionResult CloseComboList(GtkWidget* combo) {
  gtk_combo_box_popdown(GTK_COMBO_BOX(combo));
  DrainEvents();
  return testing::AssertionSuccess();
}

// ---- Menu bars -------------------------------------------------------------------
// GTK 4 makes a menu bar's widgets from its menu model: a bar item for each
// header, with its popover menu, and a button of GTK's own type for each
// item, whose click activates the item's action.

namespace {

bool IsItemButton(GtkWidget* widget) {
  return g_str_equal(G_OBJECT_TYPE_NAME(widget), "GtkModelButton");
}

void CollectItems(GtkWidget* widget, std::vector<GtkWidget*>* items) {
  if (IsItemButton(widget)) return items->push_back(widget);
  for (GtkWidget* child : compat::Children(widget)) CollectItems(child, items);
}

GtkWidget* FirstLabelIn(GtkWidget* widget) {
  if (GTK_IS_LABEL(widget)) return widget;
  for (GtkWidget* child : compat::Children(widget))
    if (GtkWidget* label = FirstLabelIn(child)) return label;
  return nullptr;
}

}  // namespace

// A click on the item's button, as a user's in the open menu.
void ActivateMenuEntry(int window, int entry) {
  GtkWidget* item = MenuItemHandle[window][entry];
  if (!item || !IsItemButton(item)) {
    ADD_FAILURE() << "menu-bar entry " << entry << " of window " << window << " is no item";
    return;
  }
  g_signal_emit_by_name(item, "clicked");
}

testing::AssertionResult IsLayerMenuBar(GtkWidget* bar) {
  if (!GTK_IS_POPOVER_MENU_BAR(bar)) return testing::AssertionFailure() << "no GtkPopoverMenuBar";
  if (!G_IS_MENU(gtk_popover_menu_bar_get_menu_model(GTK_POPOVER_MENU_BAR(bar))))
    return testing::AssertionFailure() << "no GMenu";
  return testing::AssertionSuccess();
}

std::vector<GtkWidget*> MenuBarHeadersOf(GtkWidget* bar) { return compat::Children(bar); }

GtkWidget* MenuOfHeader(GtkWidget* header) {
  for (GtkWidget* child : compat::Children(header))
    if (GTK_IS_POPOVER_MENU(child)) return child;
  return nullptr;
}

std::vector<GtkWidget*> MenuItemsOf(GtkWidget* menu) {
  std::vector<GtkWidget*> items;
  if (GTK_IS_POPOVER_MENU(menu)) CollectItems(menu, &items);
  return items;
}

std::string MenuEntryText(GtkWidget* entry) {
  GtkWidget* label = FirstLabelIn(entry);
  return label ? gtk_label_get_text(GTK_LABEL(label)) : "<no label>";
}

// GTK makes an item's button insensitive while its action is not found.
bool MenuEntryReportsChoice(GtkWidget* entry) {
  return IsItemButton(entry) && gtk_widget_get_sensitive(entry);
}

// ---- Option menus ----------------------------------------------------------------
// GTK 4's drop-down holds its items as string objects of its model, no
// widgets: each keeps the label that stands for it.  Its list makes rows for
// them, which it recycles.

namespace {

GListModel* OptionListOf(GtkWidget* dropDown) {
  return gtk_drop_down_get_model(GTK_DROP_DOWN(dropDown));
}

// The first widget of the type in the drop-down, depth first.
GtkWidget* PartOfType(GtkWidget* widget, GType type) {
  if (G_TYPE_CHECK_INSTANCE_TYPE(widget, type)) return widget;
  for (GtkWidget* child : compat::Children(widget))
    if (GtkWidget* part = PartOfType(child, type)) return part;
  return nullptr;
}

GtkWidget* StandInOf(GListModel* list, guint i) {
  GObject* item = G_OBJECT(g_list_model_get_item(list, i));
  auto* standIn = static_cast<GtkWidget*>(g_object_get_data(item, "fenster-item"));
  g_object_unref(item);
  return standIn;
}

}  // namespace

testing::AssertionResult IsLayerOptionMenu(GtkWidget* optionMenu) {
  if (!GTK_IS_DROP_DOWN(optionMenu)) return testing::AssertionFailure() << "no GtkDropDown";
  GListModel* list = OptionListOf(optionMenu);
  if (list && !GTK_IS_STRING_LIST(list)) return testing::AssertionFailure() << "no GtkStringList";
  return testing::AssertionSuccess();
}

GtkWidget* OptionMenuMenuOf(GtkWidget* optionMenu) {
  return OptionListOf(optionMenu) ? PartOfType(optionMenu, GTK_TYPE_POPOVER) : nullptr;
}

std::vector<GtkWidget*> OptionMenuItemsOf(GtkWidget* optionMenu) {
  std::vector<GtkWidget*> items;
  GListModel* list = OptionListOf(optionMenu);
  for (guint i = 0; list && i < g_list_model_get_n_items(list); ++i) {
    GtkWidget* item = StandInOf(list, i);
    EXPECT_EQ(OptionItemText(item), gtk_string_list_get_string(GTK_STRING_LIST(list), i)) << i;
    items.push_back(item);
  }
  return items;
}

// The item's row in the list of its option menu is selected, as the pointer
// over it selects it, and activated, as a click on it does.
void ActivateOptionItem(int window, int item) {
  GtkWidget* owner = WidgetHandle[window][OptionItemOwner[window][item]];
  GListModel* list = OptionItemHandle[window][item] ? OptionListOf(owner) : nullptr;
  for (guint i = 0; list && i < g_list_model_get_n_items(list); ++i) {
    if (StandInOf(list, i) != OptionItemHandle[window][item]) continue;
    GtkWidget* rows = PartOfType(owner, GTK_TYPE_LIST_VIEW);
    gtk_selection_model_select_item(gtk_list_view_get_model(GTK_LIST_VIEW(rows)), i, TRUE);
    g_signal_emit_by_name(rows, "activate", i);
    return;
  }
  ADD_FAILURE() << "window " << window << " has no option item " << item;
}

std::string OptionItemText(GtkWidget* item) { return item ? gtk_label_get_text(GTK_LABEL(item)) : ""; }

// The list's rows come in the order of its items while all of them have one,
// as a short list's do.
GtkWidget* OptionListRow(GtkWidget* optionMenu, int index) {
  std::vector<GtkWidget*> rows = compat::Children(PartOfType(optionMenu, GTK_TYPE_LIST_VIEW));
  if (index < 0 || index >= int(rows.size())) return nullptr;
  return gtk_widget_get_first_child(rows[size_t(index)]);
}

// The face shows a page of its own for no choice, else the chosen item.
std::string OptionMenuShownText(GtkWidget* optionMenu) {
  GtkWidget* faces = PartOfType(optionMenu, GTK_TYPE_STACK);
  GtkWidget* face = faces ? gtk_stack_get_visible_child(GTK_STACK(faces)) : nullptr;
  GtkWidget* label = face ? PartOfType(face, GTK_TYPE_LABEL) : nullptr;
  return label ? gtk_label_get_text(GTK_LABEL(label)) : "";
}

int OptionMenuChosenIndex(GtkWidget* optionMenu) {
  guint chosen = gtk_drop_down_get_selected(GTK_DROP_DOWN(optionMenu));
  return chosen == GTK_INVALID_LIST_POSITION ? -1 : int(chosen);
}

// ---- The file dialog -------------------------------------------------------------

GType FileDialogType() { return GTK_TYPE_FILE_CHOOSER_DIALOG; }

std::string FileDialogName(GtkWidget* dialog) {
  gchar* name = gtk_file_chooser_get_current_name(GTK_FILE_CHOOSER(dialog));
  std::string text = name ? name : "";
  g_free(name);
  return text;
}

namespace {

// The chooser enters its folder while its loop runs, as GTK 3's does.
constexpr int SettlingMs = 60000;

std::string PathOf(GFile* file) {
  gchar* path = file ? g_file_get_path(file) : nullptr;
  std::string text = path ? path : "";
  g_free(path);
  if (file) g_object_unref(file);
  return text;
}

std::string HeldPath(GtkWidget* dialog) {
  return PathOf(gtk_file_chooser_get_file(GTK_FILE_CHOOSER(dialog)));
}

void SetFile(GtkFileChooser* chooser, const std::string& path) {
  GFile* file = g_file_new_for_path(path.c_str());
  gtk_file_chooser_set_file(chooser, file, nullptr);
  g_object_unref(file);
}

}  // namespace

void AwaitFileDialog(GtkWidget* dialog) {
  RunUntil([dialog] { return !HeldPath(dialog).empty(); }, SettlingMs);
}

std::string FileDialogPath(GtkWidget* dialog) {
  AwaitFileDialog(dialog);
  return HeldPath(dialog);
}

std::string FileDialogFolder(GtkWidget* dialog) {
  return PathOf(gtk_file_chooser_get_current_folder(GTK_FILE_CHOOSER(dialog)));
}

// The chooser enters the file's folder and names the file in its field
// while its loop runs: the loop runs (bounded) until it has done so.
void ChooseInFileDialog(GtkWidget* dialog, const std::string& path) {
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  AwaitFileDialog(dialog);
  SetFile(chooser, path);
  gchar* folder = g_path_get_dirname(path.c_str());
  gchar* name = g_path_get_basename(path.c_str());
  bool directory = g_file_test(path.c_str(), G_FILE_TEST_IS_DIR);
  auto inFolder = [&] { return FileDialogFolder(dialog) == folder; };
  auto named = [&] { return directory || FileDialogName(dialog) == name; };
  RunUntil([&] { return inFolder() && named(); }, 500);
  if (inFolder() && !named()) SetFile(chooser, path);
  RunUntil([&] { return inFolder() && named(); }, SettlingMs);
  g_free(folder);
  g_free(name);
}

void TypeIntoFileDialog(GtkWidget* dialog, const std::string& text) {
  AwaitFileDialog(dialog);
  gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(dialog), text.c_str());
}

const bool FileDialogReturnsDirectories = false;

// ---- The layer snapshot ----------------------------------------------------------

void DescribeToolkitParts(GtkWidget* w, std::ostream& d, std::vector<GtkWidget*>&) {
  if (GTK_IS_CHECK_BUTTON(w)) d << " active " << compat::IsChecked(w);
  if (GTK_IS_FRAME(w)) {
    d << " classes";
    for (const char* name : compat::detail::ShadowClasses)
      if (gtk_widget_has_css_class(w, name)) d << " " << name;
  }
  if (GTK_IS_IMAGE(w) && gtk_image_get_storage_type(GTK_IMAGE(w)) == GTK_IMAGE_PAINTABLE)
    d << " paintable " << gtk_image_get_paintable(GTK_IMAGE(w));
  if (std::optional<std::string> tip = TooltipOf(w)) d << " tip '" << *tip << "'";
  if (GTK_IS_LABEL(w)) {
    auto [x, y] = TextAlignmentOf(w);
    d << " align " << x << "," << y;
  }
  DescribeTreeViews(w, d);
  if (GTK_IS_DROP_DOWN(w)) {
    GListModel* items = OptionListOf(w);
    d << " chosen " << OptionMenuChosenIndex(w) << " list " << items << " items";
    for (guint i = 0; items && i < g_list_model_get_n_items(items); ++i)
      d << " '" << gtk_string_list_get_string(GTK_STRING_LIST(items), i) << "'";
  }
}
