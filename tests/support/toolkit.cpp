// The tests' reading of GTK 2's own widgets: GtkCombo, GtkCList,
// GtkOptionMenu, GtkTree, GtkTooltips and GtkFileSelection.
#define GTK_ENABLE_BROKEN  // the old tree widgets' declarations
#include "tests/support/toolkit.h"

#include <gdk/gdkkeysyms.h>
#include <gdk/gdkx.h>

#include "gui/gui.h"
#include "tests/support/gtk_driving.h"

const int ToolkitMajor = 2;

// Sends a press without modifiers through GDK's event simulation. The result tells whether the
// simulation could be carried out, not whether the widget made use of the key.
bool PressKey(GtkWidget* widget, guint keyval) {
  return gtk_test_widget_send_key(widget, keyval, GdkModifierType(0));
}

// Waits until the X server has handled the requests sent so far; events that come back still have
// to be dispatched by the main loop.
void SyncWithDisplay() { gdk_display_sync(gdk_display_get_default()); }

// The descriptor belongs to GDK's X connection: callers may poll it but must not close it.
int DisplayConnectionDescriptor() {
  return ConnectionNumber(GDK_DISPLAY_XDISPLAY(gdk_display_get_default()));
}

// As a click in the open menu: the item under the pointer becomes the
// menu's active one as the menu goes down, then it is activated, then the
// option menu shows it.
void ActivateOptionItem(int window, int item) {
  GtkWidget* chosen = OptionItemHandle[window][item];
  GtkWidget* menu = gtk_widget_get_parent(chosen);
  // GtkMenu takes the active item by position, so the item's index in the shell's children is
  // looked up. This has to precede "selection-done", at which the option menu asks the menu for
  // its active item and takes over that item's label.
  gtk_menu_set_active(GTK_MENU(menu), guint(g_list_index(GTK_MENU_SHELL(menu)->children, chosen)));
  gtk_menu_item_activate(GTK_MENU_ITEM(chosen));
  g_signal_emit_by_name(menu, "selection-done");
}

// ---- Labels, pictures, tooltips --------------------------------------------------

std::pair<float, float> TextAlignmentOf(GtkWidget* label) {
  // Alignments run from 0 to 1, so a -1 that comes back shows that GTK filled in nothing.
  float x = -1, y = -1;
  gtk_misc_get_alignment(GTK_MISC(label), &x, &y);
  return {x, y};
}

std::optional<std::pair<int, int>> PictureSizeOf(GtkImage* image) {
  // Other storage types, such as a stock image or an animation, have no pixbuf to measure. The
  // pixbuf stays the image's own, so it is not released here.
  if (gtk_image_get_storage_type(image) != GTK_IMAGE_PIXBUF) return std::nullopt;
  GdkPixbuf* picture = gtk_image_get_pixbuf(image);
  return std::make_pair(gdk_pixbuf_get_width(picture), gdk_pixbuf_get_height(picture));
}

bool ShowsMissingImage(GtkImage* image) {
  // GTK 2 stands in for a file it cannot load with a stock icon, so both the storage type and the
  // stock name must match. The name belongs to the image and is not freed.
  if (gtk_image_get_storage_type(image) != GTK_IMAGE_STOCK) return false;
  gchar* stock = nullptr;
  gtk_image_get_stock(image, &stock, nullptr);
  return stock && std::string(stock) == GTK_STOCK_MISSING_IMAGE;
}

const GtkImageType MissingImageStorage = GTK_IMAGE_STOCK;
const GtkImageType PictureStorage = GTK_IMAGE_PIXBUF, AnimationStorage = GTK_IMAGE_ANIMATION;
const bool ImagesAnimate = true;
const guint NoMnemonicKey = GDK_KEY_VoidSymbol;
const int SmallestSizeRequest = 0;

bool ShowsScrollbar(GtkWidget* scrollbar) { return gtk_widget_get_visible(scrollbar); }

std::optional<std::string> TooltipOf(GtkWidget* widget) {
  GtkTooltipsData* data = gtk_tooltips_data_get(widget);
  // No value means the widget never got tooltip data; data with a null text gives an empty string,
  // so the two cases stay distinct.
  if (!data) return std::nullopt;
  EXPECT_EQ(data->tip_private, nullptr) << "no private tip text";
  return std::string(data->tip_text ? data->tip_text : "");
}

const void* TooltipGroupOf(GtkWidget* widget) {
  GtkTooltipsData* data = gtk_tooltips_data_get(widget);
  // Meant for comparing identity: two widgets share a GtkTooltips object when the pointers are
  // equal. Null when the widget has no tip.
  return data ? data->tooltips : nullptr;
}

// ---- Combo boxes -----------------------------------------------------------------

testing::AssertionResult IsLayerComboBox(GtkWidget* combo) {
  if (!GTK_IS_COMBO(combo)) return testing::AssertionFailure() << "no GtkCombo";
  if (!GTK_COMBO(combo)->use_arrows_always)
    return testing::AssertionFailure() << "the arrow keys do not always step through the list";
  return testing::AssertionSuccess();
}

GtkEntry* ComboEntryOf(GtkWidget* combo) { return GTK_ENTRY(GTK_COMBO(combo)->entry); }

std::vector<std::string> ComboListOf(GtkWidget* combo) {
  std::vector<std::string> texts;
  // Each entry of the drop-down is a list item holding a label. The items exist whether or not the
  // popup is showing, so the list need not be open.
  for (GtkWidget* item : ChildrenOf(GTK_COMBO(combo)->list))
    texts.push_back(gtk_label_get_text(GTK_LABEL(gtk_bin_get_child(GTK_BIN(item)))));
  return texts;
}

// GTK's combo drops its list down on Enter; Escape closes it again.
testing::AssertionResult CloseComboList(GtkWidget* combo) {
  GtkWidget* popup = GTK_COMBO(combo)->popwin;
  if (gtk_widget_get_visible(popup)) {
    GdkEvent* event = gdk_event_new(GDK_KEY_PRESS);
    // The event owns a reference to its window, which gdk_event_free drops. Without the extra
    // g_object_ref the popup would lose a reference it still needs.
    event->key.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(popup)));
    event->key.keyval = GDK_KEY_Escape;
    event->key.time = GDK_CURRENT_TIME;
    // Handed straight to the popup, without a trip through the X server, so keyboard focus plays
    // no part.
    gtk_widget_event(popup, event);
    gdk_event_free(event);
    DrainEvents();
  }
  if (gtk_widget_get_visible(popup)) return testing::AssertionFailure() << "the list stays open";
  // Checked even if the list was closed from the start: a leftover grab would draw the input of
  // later test steps to the grabbing widget.
  if (gtk_grab_get_current()) return testing::AssertionFailure() << "a grab is left";
  return testing::AssertionSuccess();
}

// ---- Grid lists ------------------------------------------------------------------

testing::AssertionResult IsLayerGridList(GtkWidget* list) {
  if (!GTK_IS_CLIST(list)) return testing::AssertionFailure() << "no GtkCList";
  return testing::AssertionSuccess();
}

int GridColumnCount(GtkWidget* list) { return GTK_CLIST(list)->columns; }
int GridRowCount(GtkWidget* list) { return GTK_CLIST(list)->rows; }

std::string GridTitle(GtkWidget* list, int column) {
  const gchar* title = gtk_clist_get_column_title(GTK_CLIST(list), column);
  return title ? title : "<none>";
}

std::string GridCell(GtkWidget* list, int row, int column) {
  gchar* text = nullptr;
  if (!gtk_clist_get_text(GTK_CLIST(list), row, column, &text)) return "<none>";
  return text;
}

// Column 0 has no effect on which row is selected; it is merely passed on with the "select-row"
// signal.
void SelectGridRow(GtkWidget* list, int row) { gtk_clist_select_row(GTK_CLIST(list), row, 0); }

int SelectedGridRow(GtkWidget* list) {
  GList* selection = GTK_CLIST(list)->selection;
  // The selection is a list of row numbers packed into pointers. Just its first entry is reported,
  // and -1 when nothing is selected.
  return selection ? GPOINTER_TO_INT(selection->data) : -1;
}

// Takes a point relative to the toplevel's window. Both origins are in screen coordinates, so
// their difference is the place of the rows within the toplevel. With the toplevel at (100, 50)
// and the rows at (110, 90), the point (30, 60) becomes (20, 20) in the rows' window. Both windows
// must be realized; a point on no row gives -1.
int GridRowAt(GtkWidget* list, int x, int y) {
  int windowX, windowY, rowsX, rowsY;
  gdk_window_get_origin(gtk_widget_get_window(gtk_widget_get_toplevel(list)), &windowX, &windowY);
  gdk_window_get_origin(GTK_CLIST(list)->clist_window, &rowsX, &rowsY);
  int row = -1, column = -1;
  if (!gtk_clist_get_selection_info(GTK_CLIST(list), x - (rowsX - windowX), y - (rowsY - windowY),
                                    &row, &column))
    return -1;
  return row;
}

// ---- Option menus ----------------------------------------------------------------

testing::AssertionResult IsLayerOptionMenu(GtkWidget* optionMenu) {
  if (!GTK_IS_OPTION_MENU(optionMenu)) return testing::AssertionFailure() << "no GtkOptionMenu";
  return testing::AssertionSuccess();
}

GtkWidget* OptionMenuMenuOf(GtkWidget* optionMenu) {
  return gtk_option_menu_get_menu(GTK_OPTION_MENU(optionMenu));
}

std::vector<GtkWidget*> OptionMenuItemsOf(GtkWidget* optionMenu) {
  GtkWidget* menu = OptionMenuMenuOf(optionMenu);
  return menu ? ChildrenOf(menu) : std::vector<GtkWidget*>{};
}

// The chosen item lends its label to the option menu while it is chosen.
std::string OptionItemText(GtkWidget* item) {
  GtkWidget* label = gtk_bin_get_child(GTK_BIN(item));
  if (!label) {
    // A bare item has no way to its label but through the menu: the menu is attached to the option
    // menu, whose child is now the borrowed label.
    GtkWidget* optionMenu = gtk_menu_get_attach_widget(GTK_MENU(gtk_widget_get_parent(item)));
    label = gtk_bin_get_child(GTK_BIN(optionMenu));
  }
  return gtk_label_get_text(GTK_LABEL(label));
}

GtkWidget* OptionListRow(GtkWidget* optionMenu, int index) {
  std::vector<GtkWidget*> items = OptionMenuItemsOf(optionMenu);
  // The sign is tested before the cast to size_t, which would turn -1 into a huge index.
  return index >= 0 && index < int(items.size()) ? items[size_t(index)] : nullptr;
}

std::string OptionMenuShownText(GtkWidget* optionMenu) {
  // The child is the label borrowed from the chosen item; with none borrowed the text is empty.
  GtkWidget* label = gtk_bin_get_child(GTK_BIN(optionMenu));
  return label ? gtk_label_get_text(GTK_LABEL(label)) : "";
}

int OptionMenuChosenIndex(GtkWidget* optionMenu) {
  return gtk_option_menu_get_history(GTK_OPTION_MENU(optionMenu));
}

// ---- The tree demo ---------------------------------------------------------------

namespace {

// GtkTree does not scroll by itself, so a viewport sits between the scroller and the tree. Null
// when either level is empty.
GtkWidget* RootTree(GtkWidget* scroller) {
  GtkWidget* viewport = gtk_bin_get_child(GTK_BIN(scroller));
  return viewport ? gtk_bin_get_child(GTK_BIN(viewport)) : nullptr;
}

std::vector<GtkWidget*> TreeItems(GtkWidget* tree) {
  std::vector<GtkWidget*> items;
  // Holds one level only: a subtree hangs from its item and is not among these children. Positions
  // here are the indices SelectInTreeDemo takes.
  for (GList* l = GTK_TREE(tree)->children; l; l = l->next) items.push_back(GTK_WIDGET(l->data));
  return items;
}

std::string ItemLabel(GtkWidget* item) {
  return gtk_label_get_text(GTK_LABEL(gtk_bin_get_child(GTK_BIN(item))));
}

}  // namespace

testing::AssertionResult IsLayerTreeDemo(GtkWidget* scroller) {
  GtkWidget* root = RootTree(scroller);
  // Also catches the null that RootTree may return, since the type check is false for null.
  if (!GTK_IS_TREE(root)) return testing::AssertionFailure() << "no GtkTree in a viewport";
  if (GTK_TREE(root)->selection_mode != GTK_SELECTION_MULTIPLE)
    return testing::AssertionFailure() << "the root tree selects not multiple items";
  for (GtkWidget* item : TreeItems(root)) {
    // Null for an item without a subtree, which fails the check below: every item of the root must
    // have one.
    GtkWidget* subtree = GTK_TREE_ITEM_SUBTREE(item);
    if (!GTK_IS_TREE(subtree) || GTK_TREE(subtree)->selection_mode != GTK_SELECTION_SINGLE)
      return testing::AssertionFailure() << "a subtree that selects not a single item";
  }
  return testing::AssertionSuccess();
}

// Reads exactly two levels; sub-items are entered with a null subtree and no children. Each root
// item needs a subtree, as IsLayerTreeDemo checks.
TreeDemoTree TreeDemoOf(GtkWidget* scroller) {
  TreeDemoTree tree;
  GtkWidget* root = RootTree(scroller);
  tree.root = root;
  for (GtkWidget* item : TreeItems(root)) {
    GtkWidget* subtree = GTK_TREE_ITEM_SUBTREE(item);
    TreeDemoItem entry{ItemLabel(item), item, subtree, {}};
    for (GtkWidget* subItem : TreeItems(subtree))
      entry.subItems.push_back({ItemLabel(subItem), subItem, nullptr, {}});
    tree.items.push_back(entry);
  }
  return tree;
}

// A negative subItem selects the root's item itself. Otherwise the sub-item is selected through
// the subtree, the GtkTree that holds it as a child. The positions are not checked, so both must
// exist.
void SelectInTreeDemo(GtkWidget* scroller, int item, int subItem) {
  GtkWidget* root = RootTree(scroller);
  GtkWidget* chosen = TreeItems(root)[item];
  if (subItem < 0) return gtk_tree_select_child(GTK_TREE(root), chosen);
  GtkWidget* subtree = GTK_TREE_ITEM_SUBTREE(chosen);
  gtk_tree_select_child(GTK_TREE(subtree), TreeItems(subtree)[subItem]);
}

// ---- The file dialog -------------------------------------------------------------

GType FileDialogType() { return GTK_TYPE_FILE_SELECTION; }

void AwaitFileDialog(GtkWidget*) {}

std::string FileDialogName(GtkWidget* dialog) {
  // The raw text of the entry, whereas FileDialogPath gives the name completed with the dialog's
  // folder.
  return gtk_entry_get_text(GTK_ENTRY(GTK_FILE_SELECTION(dialog)->selection_entry));
}

std::string FileDialogPath(GtkWidget* dialog) {
  return gtk_file_selection_get_filename(GTK_FILE_SELECTION(dialog));
}

std::string FileDialogFolder(GtkWidget* dialog) {
  // Cuts off what follows the last slash: "/tmp/a.png" and "/tmp/" both give "/tmp". GLib
  // allocates the result, hence the copy and g_free.
  gchar* folder = g_path_get_dirname(FileDialogPath(dialog).c_str());
  std::string text = folder;
  g_free(folder);
  return text;
}

void ChooseInFileDialog(GtkWidget* dialog, const std::string& path) {
  // Moves the dialog to the path's folder as well as filling in the name, unlike
  // TypeIntoFileDialog, which changes just the entry's text.
  gtk_file_selection_set_filename(GTK_FILE_SELECTION(dialog), path.c_str());
}

void TypeIntoFileDialog(GtkWidget* dialog, const std::string& text) {
  gtk_entry_set_text(GTK_ENTRY(GTK_FILE_SELECTION(dialog)->selection_entry), text.c_str());
}

// With an empty entry, GtkFileSelection's file name is the folder itself.
const bool FileDialogReturnsDirectories = true;

// ---- The layer snapshot ----------------------------------------------------------

void DescribeToolkitParts(GtkWidget* w, std::ostream& d, std::vector<GtkWidget*>& below) {
  // The checks are not exclusive, as one widget can be of several of these types: a GtkOptionMenu
  // is also a GtkButton. Icons and pixbufs are written as pointers, so a replacement shows up even
  // if it looks the same.
  if (GTK_IS_WINDOW(w)) d << " icon " << gtk_window_get_icon(GTK_WINDOW(w));
  if (GTK_IS_TOGGLE_BUTTON(w))
    d << " active " << gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(w));
  if (GTK_IS_FRAME(w)) d << " shadow " << gtk_frame_get_shadow_type(GTK_FRAME(w));
  if (GTK_IS_IMAGE(w) && gtk_image_get_storage_type(GTK_IMAGE(w)) == GTK_IMAGE_PIXBUF)
    d << " pixbuf " << gtk_image_get_pixbuf(GTK_IMAGE(w));
  // A submenu is no container child of its item, so it is handed to the caller through below; the
  // option menu's menu and the combo's list follow the same way.
  if (GTK_IS_MENU_ITEM(w) && gtk_menu_item_get_submenu(GTK_MENU_ITEM(w)))
    below.push_back(gtk_menu_item_get_submenu(GTK_MENU_ITEM(w)));
  if (GtkTooltipsData* tip = gtk_tooltips_data_get(w))
    d << " tip '" << (tip->tip_text ? tip->tip_text : "") << "'";
  if (GTK_IS_MISC(w)) {
    auto [x, y] = TextAlignmentOf(w);
    d << " align " << x << "," << y;
  }
  if (GTK_IS_BUTTON(w)) {
    float x = 0, y = 0;
    gtk_button_get_alignment(GTK_BUTTON(w), &x, &y);
    d << " button align " << x << "," << y;
  }
  if (GTK_IS_CLIST(w)) {
    GtkCList* list = GTK_CLIST(w);
    d << " rows " << list->rows << " columns " << list->columns << " cells";
    for (int row = 0; row < list->rows; ++row)
      for (int column = 0; column < list->columns; ++column)
        d << " '" << GridCell(w, row, column) << "'";
    d << " selected";
    // Writes every selected row, where SelectedGridRow would give one.
    for (GList* s = list->selection; s; s = s->next) d << " " << GPOINTER_TO_INT(s->data);
  }
  if (GTK_IS_OPTION_MENU(w)) {
    d << " history " << OptionMenuChosenIndex(w) << " menu " << OptionMenuMenuOf(w);
    if (GtkWidget* menu = OptionMenuMenuOf(w)) below.push_back(menu);
  }
  // The list lives in the combo's popup, a toplevel of its own, so a walk through the combo's
  // children would miss it.
  if (GTK_IS_COMBO(w)) below.push_back(GTK_COMBO(w)->list);
}
