// The tests' reading of the widgets that stand in for GTK 2's on GTK 3: a
// GtkComboBoxText with an entry and GtkTreeViews over a list store and a
// tree store (tree_view.cpp, as on GTK 4), a menu button with a menu,
// widgets' own tooltips, and the GtkFileChooserDialog.
#include "tests/support/toolkit.h"

#include <gdk/gdkwayland.h>
#include <gdk/gdkx.h>

#include "gui/gui.h"
#include "tests/support/gtk_driving.h"
#include "tests/support/tree_view.h"

const int ToolkitMajor = 3;

// GTK 3 takes its input on X through the X Input extension, and passes
// over the keys that gtk_test_widget_send_key sends the window: the events
// go to GTK itself, from the seat's keyboard.
bool PressKey(GtkWidget* widget, guint keyval) {
  GdkWindow* window = gtk_widget_get_window(gtk_widget_get_toplevel(widget));
  if (!window) return false;
  GdkDisplay* display = gdk_window_get_display(window);
  GdkKeymapKey* keys = nullptr;
  gint count = 0;
  guint16 keycode = 0;
  // A keymap may lack the key (the Wayland compositor's virtual keyboard has
  // no layout): the event then carries no keycode.
  if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(display), keyval, &keys,
                                        &count) &&
      count > 0)
    keycode = guint16(keys[0].keycode);
  g_free(keys);
  for (GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
    GdkEvent* event = gdk_event_new(type);
    event->key.window = GDK_WINDOW(g_object_ref(window));
    event->key.send_event = TRUE;
    event->key.time = GDK_CURRENT_TIME;
    event->key.keyval = keyval;
    event->key.hardware_keycode = keycode;
    gdk_event_set_device(event, gdk_seat_get_keyboard(gdk_display_get_default_seat(display)));
    gtk_main_do_event(event);
    gdk_event_free(event);
  }
  return true;
}

void ActivateOptionItem(int window, int item) {
  gtk_menu_item_activate(GTK_MENU_ITEM(OptionItemHandle[window][item]));
}

// ---- Labels, pictures, tooltips --------------------------------------------------

std::pair<float, float> TextAlignmentOf(GtkWidget* label) {
  return {gtk_label_get_xalign(GTK_LABEL(label)), gtk_label_get_yalign(GTK_LABEL(label))};
}

std::optional<std::pair<int, int>> PictureSizeOf(GtkImage* image) {
  GtkImageType storage = gtk_image_get_storage_type(image);
  if (storage == GTK_IMAGE_PIXBUF) {
    GdkPixbuf* picture = gtk_image_get_pixbuf(image);
    return std::make_pair(gdk_pixbuf_get_width(picture), gdk_pixbuf_get_height(picture));
  }
  if (storage != GTK_IMAGE_SURFACE) return std::nullopt;
  cairo_surface_t* surface = nullptr;
  g_object_get(image, "surface", &surface, nullptr);
  double scaleX = 1, scaleY = 1;
  cairo_surface_get_device_scale(surface, &scaleX, &scaleY);
  auto size = std::make_pair(int(cairo_image_surface_get_width(surface) / scaleX),
                             int(cairo_image_surface_get_height(surface) / scaleY));
  cairo_surface_destroy(surface);
  return size;
}

bool ShowsMissingImage(GtkImage* image) {
  if (gtk_image_get_storage_type(image) != GTK_IMAGE_ICON_NAME) return false;
  const gchar* name = nullptr;
  gtk_image_get_icon_name(image, &name, nullptr);
  return name && std::string(name) == "image-missing";
}

const GtkImageType MissingImageStorage = GTK_IMAGE_ICON_NAME;
const GtkImageType PictureStorage = GTK_IMAGE_PIXBUF, AnimationStorage = GTK_IMAGE_ANIMATION;
const bool ImagesAnimate = true;
const guint NoMnemonicKey = GDK_KEY_VoidSymbol;
const int SmallestSizeRequest = 1;

// The scrolled window keeps both bars shown and hides one by taking it off
// the screen.
bool ShowsScrollbar(GtkWidget* scrollbar) {
  return gtk_widget_get_visible(scrollbar) && gtk_widget_get_child_visible(scrollbar);
}

std::optional<std::string> TooltipOf(GtkWidget* widget) {
  gchar* text = gtk_widget_get_tooltip_text(widget);
  if (!text) return std::nullopt;
  std::string tip = text;
  g_free(text);
  return tip;
}

const void* TooltipGroupOf(GtkWidget*) { return nullptr; }

// ---- Combo boxes -----------------------------------------------------------------

// GTK 3's combo box opens no list on Enter.
testing::AssertionResult CloseComboList(GtkWidget* combo) {
  gtk_combo_box_popdown(GTK_COMBO_BOX(combo));
  DrainEvents();
  if (gtk_grab_get_current()) return testing::AssertionFailure() << "a grab is left";
  return testing::AssertionSuccess();
}

// ---- Option menus ----------------------------------------------------------------

namespace {

// The label in the button's face, before the arrow.
GtkLabel* CaptionOf(GtkWidget* optionMenu) {
  GtkWidget* face = gtk_bin_get_child(GTK_BIN(optionMenu));
  std::vector<GtkWidget*> parts = face ? ChildrenOf(face) : std::vector<GtkWidget*>{};
  return !parts.empty() && GTK_IS_LABEL(parts[0]) ? GTK_LABEL(parts[0]) : nullptr;
}

}  // namespace

testing::AssertionResult IsLayerOptionMenu(GtkWidget* optionMenu) {
  if (!GTK_IS_MENU_BUTTON(optionMenu)) return testing::AssertionFailure() << "no GtkMenuButton";
  if (!CaptionOf(optionMenu)) return testing::AssertionFailure() << "no caption in its face";
  return testing::AssertionSuccess();
}

GtkWidget* OptionMenuMenuOf(GtkWidget* optionMenu) {
  GtkMenu* menu = gtk_menu_button_get_popup(GTK_MENU_BUTTON(optionMenu));
  return menu ? GTK_WIDGET(menu) : nullptr;
}

std::vector<GtkWidget*> OptionMenuItemsOf(GtkWidget* optionMenu) {
  GtkWidget* menu = OptionMenuMenuOf(optionMenu);
  return menu ? ChildrenOf(menu) : std::vector<GtkWidget*>{};
}

std::string OptionItemText(GtkWidget* item) { return gtk_menu_item_get_label(GTK_MENU_ITEM(item)); }

GtkWidget* OptionListRow(GtkWidget* optionMenu, int index) {
  std::vector<GtkWidget*> items = OptionMenuItemsOf(optionMenu);
  return index >= 0 && index < int(items.size()) ? items[size_t(index)] : nullptr;
}

std::string OptionMenuShownText(GtkWidget* optionMenu) {
  GtkLabel* caption = CaptionOf(optionMenu);
  return caption ? gtk_label_get_text(caption) : "";
}

// GTK 3's menu button keeps no choice: the one it shows is the only one.
int OptionMenuChosenIndex(GtkWidget* optionMenu) {
  std::vector<GtkWidget*> items = OptionMenuItemsOf(optionMenu);
  std::string shown = OptionMenuShownText(optionMenu);
  for (size_t i = 0; i < items.size(); ++i)
    if (OptionItemText(items[i]) == shown) return int(i);
  return -1;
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

// GTK 3's chooser enters its folder while its loop runs, so a dialog just
// opened may have none yet; a sanitizer build, which slows every allocation,
// can take seconds.
constexpr int SettlingMs = 60000;

std::string HeldPath(GtkWidget* dialog) {
  gchar* path = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog));
  std::string text = path ? path : "";
  g_free(path);
  return text;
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
  gchar* folder = gtk_file_chooser_get_current_folder(GTK_FILE_CHOOSER(dialog));
  std::string text = folder ? folder : "";
  g_free(folder);
  return text;
}

// GTK 3's chooser enters the file's folder and names the file in its field
// while its loop runs: the loop runs (bounded) until it has done so.  A
// selection made while the folder it shows was still being read can be
// lost (the field keeps the pattern): the file is chosen again then.
void ChooseInFileDialog(GtkWidget* dialog, const std::string& path) {
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  AwaitFileDialog(dialog);
  gtk_file_chooser_set_filename(chooser, path.c_str());
  gchar* folder = g_path_get_dirname(path.c_str());
  gchar* name = g_path_get_basename(path.c_str());
  bool directory = g_file_test(path.c_str(), G_FILE_TEST_IS_DIR);
  auto inFolder = [&] {
    gchar* current = gtk_file_chooser_get_current_folder(chooser);
    bool there = current && std::string(current) == folder;
    g_free(current);
    return there;
  };
  auto named = [&] { return directory || FileDialogName(dialog) == name; };
  RunUntil([&] { return inFolder() && named(); }, 500);
  if (inFolder() && !named()) gtk_file_chooser_select_filename(chooser, path.c_str());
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

void DescribeToolkitParts(GtkWidget* w, std::ostream& d, std::vector<GtkWidget*>& below) {
  if (GTK_IS_WINDOW(w)) d << " icon " << gtk_window_get_icon(GTK_WINDOW(w));
  if (GTK_IS_TOGGLE_BUTTON(w))
    d << " active " << gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(w));
  if (GTK_IS_FRAME(w)) d << " shadow " << gtk_frame_get_shadow_type(GTK_FRAME(w));
  if (GTK_IS_IMAGE(w) && gtk_image_get_storage_type(GTK_IMAGE(w)) == GTK_IMAGE_PIXBUF)
    d << " pixbuf " << gtk_image_get_pixbuf(GTK_IMAGE(w));
  if (GTK_IS_MENU_ITEM(w) && gtk_menu_item_get_submenu(GTK_MENU_ITEM(w)))
    below.push_back(gtk_menu_item_get_submenu(GTK_MENU_ITEM(w)));
  if (std::optional<std::string> tip = TooltipOf(w)) d << " tip '" << *tip << "'";
  if (GTK_IS_LABEL(w)) {
    auto [x, y] = TextAlignmentOf(w);
    d << " align " << x << "," << y;
  }
  DescribeTreeViews(w, d);
  if (GTK_IS_MENU_BUTTON(w)) {
    d << " menu " << OptionMenuMenuOf(w);
    if (GtkWidget* menu = OptionMenuMenuOf(w)) below.push_back(menu);
  }
}
