// What the in-process tests read and do through the widgets whose GTK 2 type
// GTK 3 or GTK 4 removed (and the few other places where the toolkits
// differ): one declaration here, GTK 2's definition in toolkit.cpp, GTK 3's
// in gtk3/toolkit.cpp and GTK 4's in gtk4/toolkit.cpp (the tree views and
// combo box that GTK 3 and 4 share in tree_view.cpp), each in its toolkit's
// list of the build.  Everything else the tests read through calls that
// every toolkit has, or through the layer's own compatibility header.
#pragma once

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// 2, 3 or 4.
extern const int ToolkitMajor;

// Presses and releases the key on the widget's window, which hands it to the
// widget with the focus.
bool PressKey(GtkWidget* widget, guint keyval);
// The window's mnemonic of that key with Alt, as a user presses them: true
// when a widget took it.
bool PressMnemonic(GtkWidget* window, guint keyval);

// The signals GTK emits for the window manager's request to close a window
// and for the keyboard focus coming to a widget or leaving it (a window: its
// activation), emitted on the widget itself, shown or not: GTK 2's and 3's
// event signals with an event made up for them; on GTK 4, which makes no
// events, the window's close-request and a widget's focus controller (a
// window's activation comes from the display server: on X the keyboard focus
// goes to the shown window, or away from it, through the X server).
void EmitCloseRequest(GtkWidget* window);
void EmitFocusChange(GtkWidget* widget, bool in);
// Whether EmitFocusChange can tell a window's activation on a window that is
// not shown (GTK 4 cannot).
extern const bool WindowFocusIsEmitted;
// Enter in a text field (GTK 2 and 3 activate it; GTK 4 emits the field's
// "activate", which its text emits for Enter).
void PressEnterIn(GtkWidget* field);

// Activates what stands for a menu-bar entry's item (entry as numbered for
// EventMenuItem), and an option menu's item of the window (its number in
// OptionItemHandle), as choosing it in its open menu does.
void ActivateMenuEntry(int window, int entry);
void ActivateOptionItem(int window, int item);

// The window's icon as GTK keeps it (a pixbuf; GTK 4: the texture the layer
// hands the window's surface), and its size; null and nullopt for none.
const void* WindowIconOf(GtkWidget* window);
std::optional<std::pair<int, int>> WindowIconSizeOf(GtkWidget* window);
// Whether the program places its windows on an X server (GTK 4 has no way).
extern const bool ProgramPlacesWindows;
// Whether a window asks for no more than the screen's size (GTK 4, whose
// renderer draws a whole window at once), else up to X's 32767 pixels.
extern const bool WindowsFitTheScreen;
// The picture an image shows, as GTK keeps it (a pixbuf; GTK 4: a
// paintable); null for none.
const void* PictureOf(GtkImage* image);

// Returns once GTK has laid out and drawn the widget's toplevel anew since
// the call, where it lays out in frames (GTK 4 allocates a widget shown
// again only then), bounded; at once elsewhere.
void AwaitFrame(GtkWidget* widget);

// A round trip to the display server: the events that follow from everything
// sent so far have arrived when it returns (bounded on Wayland).
void SyncWithDisplay();
// The file descriptor of GTK's connection to the display server: the X
// server's socket, or on Wayland the compositor's.
int DisplayConnectionDescriptor();

// ---- Labels, pictures, tooltips --------------------------------------------------

// Where a label's text sits in its box: x, y from 0.0 (left, top) to 1.0.
std::pair<float, float> TextAlignmentOf(GtkWidget* label);

// The size of the still picture the image shows; nullopt when it shows none.
std::optional<std::pair<int, int>> PictureSizeOf(GtkImage* image);
// Whether the image shows GTK's picture for a file that cannot be loaded, and
// how GTK keeps that picture (a stock image on GTK 2, an icon name on GTK 3).
bool ShowsMissingImage(GtkImage* image);
extern const GtkImageType MissingImageStorage;
// How GTK keeps a still picture (GTK 2 and 3: a pixbuf; GTK 4: a paintable),
// and an animation, and whether an image animates it (GTK 4's shows its
// first frame as a still picture).
extern const GtkImageType PictureStorage, AnimationStorage;
extern const bool ImagesAnimate;
// What a label without a mnemonic gives as its mnemonic key.
extern const guint NoMnemonicKey;

// The size request that a request of 0 pixels gives: GTK 3 takes 0 as 1.
extern const int SmallestSizeRequest;

// Whether a scrolled window shows the scroll bar.
bool ShowsScrollbar(GtkWidget* scrollbar);

// The widget's tooltip text; nullopt when it has none.
std::optional<std::string> TooltipOf(GtkWidget* widget);
// GTK 2's tooltips group that holds the widget's tooltip; null without one,
// and always on GTK 3, which has no groups.
const void* TooltipGroupOf(GtkWidget* widget);

// ---- Combo boxes -----------------------------------------------------------------

// Passes when the widget is the toolkit's combo box as AddComboBox makes it.
testing::AssertionResult IsLayerComboBox(GtkWidget* combo);
GtkEntry* ComboEntryOf(GtkWidget* combo);
std::vector<std::string> ComboListOf(GtkWidget* combo);
// Closes the combo box's drop-down list where GTK opened it (GTK 2 drops it
// down on Enter); passes when no list is open afterwards and no grab is left.
testing::AssertionResult CloseComboList(GtkWidget* combo);

// ---- Grid lists ------------------------------------------------------------------

testing::AssertionResult IsLayerGridList(GtkWidget* list);
int GridColumnCount(GtkWidget* list);
int GridRowCount(GtkWidget* list);
std::string GridTitle(GtkWidget* list, int column);
// "<none>" for a cell that is not there.
std::string GridCell(GtkWidget* list, int row, int column);
// Selects the row as a user's click does.
void SelectGridRow(GtkWidget* list, int row);
// The selected row, -1 for none.
int SelectedGridRow(GtkWidget* list);
// The row at (x, y) of the list's window, in that window's coordinates; -1
// for none.
int GridRowAt(GtkWidget* list, int x, int y);

// ---- Option menus ----------------------------------------------------------------

testing::AssertionResult IsLayerOptionMenu(GtkWidget* optionMenu);
// The option menu's pop-up menu, null when it has none (GTK 4: its popover,
// while the drop-down has a list).
GtkWidget* OptionMenuMenuOf(GtkWidget* optionMenu);
// What stands for each item of its list (OptionItemHandle holds these): its
// menu items; on GTK 4 the labels that the list's string objects keep.
std::vector<GtkWidget*> OptionMenuItemsOf(GtkWidget* optionMenu);
std::string OptionItemText(GtkWidget* item);
// What shows item index (from 0) in the option menu's list, on screen while
// it is open: the menu item itself, on GTK 4 the row of the drop-down's list
// (its content); null for none.
GtkWidget* OptionListRow(GtkWidget* optionMenu, int index);
// The text the option menu shows as chosen.
std::string OptionMenuShownText(GtkWidget* optionMenu);
// The chosen item's index as GTK keeps it, -1 for none.
int OptionMenuChosenIndex(GtkWidget* optionMenu);

// ---- Menu bars -------------------------------------------------------------------
// GTK 2's menus, which GTK 3 keeps, in menu_bar.cpp; GTK 4's, made from a
// menu model, in gtk4/toolkit.cpp.

// Passes when the widget is the toolkit's menu bar as AddMenuBar makes it.
testing::AssertionResult IsLayerMenuBar(GtkWidget* bar);
// The bar's headers, in order; the menu a header opens (GTK 4: its
// popover); that menu's items, in order.
std::vector<GtkWidget*> MenuBarHeadersOf(GtkWidget* bar);
GtkWidget* MenuOfHeader(GtkWidget* header);
std::vector<GtkWidget*> MenuItemsOf(GtkWidget* menu);
// The text that an entry's widget (a header, an item) shows.
std::string MenuEntryText(GtkWidget* entry);
// Whether choosing the entry reaches the layer: an item's does, where GTK
// can activate it (GTK 4: its action is found and enabled); a header's never.
bool MenuEntryReportsChoice(GtkWidget* entry);

// ---- The tree demo ---------------------------------------------------------------

// The tree demo as GTK holds it below the registered scrolled window: what
// its trace names, and its labels.
struct TreeDemoItem {
  std::string label;
  const void* address = nullptr;
  const void* subtree = nullptr;  // of a first-level item
  std::vector<TreeDemoItem> subItems;
};
struct TreeDemoTree {
  const void* root = nullptr;
  std::vector<TreeDemoItem> items;
};
testing::AssertionResult IsLayerTreeDemo(GtkWidget* scroller);
TreeDemoTree TreeDemoOf(GtkWidget* scroller);
// Selects sub-item subItem of item (both from 0), or with subItem -1 the item
// itself, as a user's click does.
void SelectInTreeDemo(GtkWidget* scroller, int item, int subItem);

// ---- The file dialog -------------------------------------------------------------

GType FileDialogType();
// Returns when the dialog has entered its folder and takes an answer: at once
// on GTK 2, while GTK 3's loop runs on GTK 3 (bounded).
void AwaitFileDialog(GtkWidget* dialog);
// The name field's text.
std::string FileDialogName(GtkWidget* dialog);
// The path the dialog would answer with now: its folder and its name.
std::string FileDialogPath(GtkWidget* dialog);
// The folder it shows.
std::string FileDialogFolder(GtkWidget* dialog);
// Chooses the file of that path, as a user's click in the list does.
void ChooseInFileDialog(GtkWidget* dialog, const std::string& path);
// Writes text into the name field, as a user types it.
void TypeIntoFileDialog(GtkWidget* dialog, const std::string& text);
// Whether the dialog answers with a directory confirmed in it (GTK 2), or
// opens it and goes on (GTK 3).
extern const bool FileDialogReturnsDirectories;

// ---- The layer snapshot ----------------------------------------------------------

// Writes what the toolkit's own widgets of the layer hold (tooltips, text
// alignment, lists, rows, items, states the toolkits keep differently) to
// description, and adds the widgets that hang off the widget outside its
// children (menus, lists) to below.
void DescribeToolkitParts(GtkWidget* widget, std::ostream& description,
                          std::vector<GtkWidget*>& below);
