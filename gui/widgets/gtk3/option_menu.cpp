// The option menu on GTK 3, which has no GtkOptionMenu: a menu button
// showing the chosen text of its pop-up menu, with an arrow.  The menu drops
// down below it with the chosen item selected.  To a screen reader it is
// what GTK 2's option menu is, a combo box that tells its chosen text
// (below, "What a screen reader reads").
#include <gtk/gtk-a11y.h>

#include "gui/core/internal.h"
#include "gui/widgets/captions.h"
#include "gui/widgets/option_menu_toolkit.h"

namespace {

// What the button keeps: its caption and the index of the chosen item, -1
// for none.  Freed with the button.
struct Choice {
  GtkLabel* caption;
  int index;
};

Choice* ChoiceOf(GtkWidget* button) {
  return static_cast<Choice*>(g_object_get_data(G_OBJECT(button), "fenster-choice"));
}

GtkWidget* MenuOf(GtkWidget* button) {
  GtkMenu* menu = gtk_menu_button_get_popup(GTK_MENU_BUTTON(button));
  return menu ? GTK_WIDGET(menu) : nullptr;
}

std::vector<GtkWidget*> ItemsOf(GtkWidget* button) {
  std::vector<GtkWidget*> items;
  if (GtkWidget* menu = MenuOf(button)) {
    GList* children = gtk_container_get_children(GTK_CONTAINER(menu));
    for (GList* c = children; c; c = c->next) items.push_back(GTK_WIDGET(c->data));
    g_list_free(children);
  }
  return items;
}

// Shows item index of the menu as chosen; an index the menu lacks changes
// nothing.
void Choose(GtkWidget* button, int index) {
  std::vector<GtkWidget*> items = ItemsOf(button);
  if (index < 0 || index >= int(items.size())) return;
  Choice* choice = ChoiceOf(button);
  choice->index = index;
  gtk_label_set_text(choice->caption, gtk_menu_item_get_label(GTK_MENU_ITEM(items[index])));
}

// The menu opens with the chosen item selected, as GTK 2's option menu
// opens: the arrow keys go on from it.
void OnMenuOpened(GtkToggleButton* button, gpointer) {
  GtkWidget* menu = MenuOf(GTK_WIDGET(button));
  int chosen = ChoiceOf(GTK_WIDGET(button))->index;
  if (!gtk_toggle_button_get_active(button) || !menu || chosen < 0) return;
  std::vector<GtkWidget*> items = ItemsOf(GTK_WIDGET(button));
  if (chosen < int(items.size())) gtk_menu_shell_select_item(GTK_MENU_SHELL(menu), items[chosen]);
}

void OnItemChosen(GtkWidget* item, gpointer button) {
  std::vector<GtkWidget*> items = ItemsOf(GTK_WIDGET(button));
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i] == item) Choose(GTK_WIDGET(button), int(i));
}

// A new pop-up menu of one item per text.  An item chosen becomes the
// chosen one before the layer's CLICK handler runs, so that the event
// procedure reads the new choice, as it does on GTK 2.
GtkWidget* NewMenu(GtkWidget* button, const std::vector<std::string>& texts,
                   const EventSource* source, std::vector<GtkWidget*>& items) {
  GtkWidget* menu = gtk_menu_new();
  for (const std::string& text : texts) {
    GtkWidget* item = gtk_menu_item_new_with_label(text.c_str());
    gtk_menu_shell_append(GTK_MENU_SHELL(menu), item);
    g_signal_connect(item, "activate", G_CALLBACK(OnItemChosen), button);
    ConnectEvent(item, "activate", G_CALLBACK(OnClick), source);
    gtk_widget_show(item);
    items.push_back(item);
  }
  return menu;
}

// Puts menu (null: none) in place of the button's menu, which is destroyed
// with its items, and shows its first item as chosen.
void ReplaceMenu(GtkWidget* button, GtkWidget* menu) {
  if (GtkWidget* old = MenuOf(button)) {
    g_object_ref(old);
    gtk_menu_button_set_popup(GTK_MENU_BUTTON(button), nullptr);
    gtk_widget_destroy(old);
    g_object_unref(old);
  }
  if (menu) gtk_menu_button_set_popup(GTK_MENU_BUTTON(button), menu);
  Choice* choice = ChoiceOf(button);
  choice->index = -1;
  gtk_label_set_text(choice->caption, "");
  Choose(button, 0);
}

// The arrow's icon comes from the icon theme, which GTK reads at the first
// use: the first one waits until the window is on screen and the loop's first
// tick has run, then goes in before the first frame is drawn, as a combo
// box's arrow, which GTK draws with its first frame, does.
gboolean ShowArrowIcon(gpointer arrow) {
  gtk_image_set_from_icon_name(GTK_IMAGE(arrow), "pan-down-symbolic", GTK_ICON_SIZE_BUTTON);
  g_object_unref(arrow);
  return FALSE;
}

void OnArrowMapped(GtkWidget* arrow, gpointer) {
  g_signal_handlers_disconnect_by_func(arrow, reinterpret_cast<gpointer>(OnArrowMapped), nullptr);
  g_idle_add_full(G_PRIORITY_DEFAULT + 1, ShowArrowIcon, g_object_ref(arrow), nullptr);
}

// ---- What a screen reader reads ------------------------------------------------
// GTK's menu button is a toggle button to ATK, with nothing of the text it
// shows, and named by that text where nothing else names it.  The option
// menu is a menu button of its own type whose accessible object is a combo
// box, as GTK 2's option menu is: its Text is the chosen text, its Selection
// the items (its children), the chosen one selected, and selecting one
// chooses it as a click does.  Its name is only ever the one given to it
// (the layout's, the program's): the chosen text is its value.

struct OptionMenu {
  GtkMenuButton parent;
};
struct OptionMenuClass {
  GtkMenuButtonClass parent;
};
struct OptionMenuAccessible {
  GtkMenuButtonAccessible parent;
};
struct OptionMenuAccessibleClass {
  GtkMenuButtonAccessibleClass parent;
};

GType OptionMenuAccessibleType();

// The widget of the accessible object, while it lives.
GtkWidget* ButtonOf(gpointer accessible) {
  return gtk_accessible_get_widget(GTK_ACCESSIBLE(accessible));
}

const char* ChosenText(gpointer accessible) {
  GtkWidget* button = ButtonOf(accessible);
  return button ? gtk_label_get_text(ChoiceOf(button)->caption) : "";
}

const char* OwnName(AtkObject* accessible) { return accessible->name; }

// The chosen text changed: a new text and a new selection.
void OnChosenTextChanged(GObject*, GParamSpec*, gpointer accessible) {
  g_signal_emit_by_name(accessible, "text-changed::delete", 0, G_MAXINT);
  const char* text = ChosenText(accessible);
  g_signal_emit_by_name(accessible, "text-changed::insert", 0, int(g_utf8_strlen(text, -1)));
  g_signal_emit_by_name(accessible, "selection-changed");
}

void InitializeAccessible(AtkObject* accessible, gpointer button) {
  ATK_OBJECT_CLASS(g_type_class_peek_parent(G_OBJECT_GET_CLASS(accessible)))
      ->initialize(accessible, button);
  accessible->role = ATK_ROLE_COMBO_BOX;
  g_signal_connect_object(ChoiceOf(GTK_WIDGET(button))->caption, "notify::label",
                          G_CALLBACK(OnChosenTextChanged), accessible, GConnectFlags(0));
}

// The Text interface: the chosen text, read only.
gchar* TextBetween(AtkText* text, gint start, gint end) {
  const char* chosen = ChosenText(text);
  glong length = g_utf8_strlen(chosen, -1);
  if (end < 0 || end > length) end = gint(length);
  if (start < 0 || start > end) start = end;
  return g_utf8_substring(chosen, start, end);
}
gint CharacterCount(AtkText* text) { return gint(g_utf8_strlen(ChosenText(text), -1)); }
gunichar CharacterAt(AtkText* text, gint offset) {
  const char* chosen = ChosenText(text);
  if (offset < 0 || offset >= CharacterCount(text)) return 0;
  return g_utf8_get_char(g_utf8_offset_to_pointer(chosen, offset));
}
gint CaretOffset(AtkText*) { return 0; }

void InitializeText(gpointer iface, gpointer) {
  AtkTextIface* text = static_cast<AtkTextIface*>(iface);
  text->get_text = TextBetween;
  text->get_character_count = CharacterCount;
  text->get_character_at_offset = CharacterAt;
  text->get_caret_offset = CaretOffset;
}

// The Selection interface over the items, which are its children.
gboolean SelectItem(AtkSelection* selection, gint index) {
  GtkWidget* button = ButtonOf(selection);
  std::vector<GtkWidget*> items = button ? ItemsOf(button) : std::vector<GtkWidget*>();
  if (index < 0 || index >= int(items.size())) return FALSE;
  gtk_menu_item_activate(GTK_MENU_ITEM(items[size_t(index)]));  // chosen as a click chooses it
  return TRUE;
}
gint ChosenIndex(gpointer selection) {
  GtkWidget* button = ButtonOf(selection);
  return button ? ChoiceOf(button)->index : -1;
}
gint SelectionCount(AtkSelection* selection) { return ChosenIndex(selection) < 0 ? 0 : 1; }
gboolean IsSelected(AtkSelection* selection, gint index) {
  return index >= 0 && index == ChosenIndex(selection);
}
AtkObject* SelectedItem(AtkSelection* selection, gint i) {
  GtkWidget* button = ButtonOf(selection);
  int chosen = ChosenIndex(selection);
  if (i != 0 || chosen < 0) return nullptr;
  std::vector<GtkWidget*> items = ItemsOf(button);
  if (chosen >= int(items.size())) return nullptr;
  return ATK_OBJECT(g_object_ref(gtk_widget_get_accessible(items[size_t(chosen)])));
}

void InitializeSelection(gpointer iface, gpointer) {
  AtkSelectionIface* selection = static_cast<AtkSelectionIface*>(iface);
  selection->add_selection = SelectItem;
  selection->get_selection_count = SelectionCount;
  selection->is_child_selected = IsSelected;
  selection->ref_selection = SelectedItem;
}

void InitializeAccessibleClass(gpointer klass, gpointer) {
  AtkObjectClass* object = ATK_OBJECT_CLASS(klass);
  object->initialize = InitializeAccessible;
  object->get_name = OwnName;
}

GType OptionMenuAccessibleType() {
  static GType type = [] {
    GType t = g_type_register_static_simple(
        GTK_TYPE_MENU_BUTTON_ACCESSIBLE, "FensterOptionMenuAccessible",
        sizeof(OptionMenuAccessibleClass), InitializeAccessibleClass,
        sizeof(OptionMenuAccessible), nullptr, GTypeFlags(0));
    const GInterfaceInfo text = {InitializeText, nullptr, nullptr};
    const GInterfaceInfo selection = {InitializeSelection, nullptr, nullptr};
    g_type_add_interface_static(t, ATK_TYPE_TEXT, &text);
    g_type_add_interface_static(t, ATK_TYPE_SELECTION, &selection);
    return t;
  }();
  return type;
}

void InitializeOptionMenuClass(gpointer klass, gpointer) {
  gtk_widget_class_set_accessible_type(GTK_WIDGET_CLASS(klass), OptionMenuAccessibleType());
}

GType OptionMenuType() {
  static GType type = g_type_register_static_simple(
      GTK_TYPE_MENU_BUTTON, "FensterOptionMenu", sizeof(OptionMenuClass),
      InitializeOptionMenuClass, sizeof(OptionMenu), nullptr, GTypeFlags(0));
  return type;
}

}  // namespace

namespace toolkit {

// The button's face: the chosen text, and an arrow at its right.
GtkWidget* NewOptionMenu() {
  GtkWidget* button = GTK_WIDGET(g_object_new(OptionMenuType(), nullptr));
  GtkWidget* face = compat::NewBox(GTK_ORIENTATION_HORIZONTAL);
  GtkWidget* caption = gtk_label_new("");
  compat::SetTextAlignment(caption, 0.0f, 0.5f);
  GtkWidget* arrow = gtk_image_new();
  g_signal_connect(arrow, "map", G_CALLBACK(OnArrowMapped), nullptr);
  gtk_box_pack_start(GTK_BOX(face), caption, TRUE, TRUE, 0);
  gtk_box_pack_end(GTK_BOX(face), arrow, FALSE, FALSE, 0);
  gtk_container_add(GTK_CONTAINER(button), face);
  gtk_widget_show_all(face);
  g_object_set_data_full(G_OBJECT(button), "fenster-choice", new Choice{GTK_LABEL(caption), -1},
                         [](gpointer choice) { delete static_cast<Choice*>(choice); });
  g_signal_connect_after(button, "toggled", G_CALLBACK(OnMenuOpened), nullptr);
  return button;
}

std::vector<GtkWidget*> SetOptionItems(GtkWidget* button, const std::vector<std::string>& texts,
                                       const EventSource* source) {
  std::vector<GtkWidget*> items;
  ReplaceMenu(button, NewMenu(button, texts, source, items));
  return items;
}

void RemoveOptionItems(GtkWidget* button) { ReplaceMenu(button, nullptr); }

int CountOptionItems(GtkWidget* button) { return int(ItemsOf(button).size()); }

int ChosenOptionItem(GtkWidget* button) { return ChoiceOf(button)->index; }

void ChooseOptionItem(GtkWidget* button, int index) { Choose(button, index); }

// The chosen item's label sits inside the option menu.
std::string OptionMenuCaption(GtkWidget* optionMenu) { return CaptionInside(optionMenu); }

GtkWidget* ShownOptionItem(GtkWidget*, GtkWidget* item) { return item; }

}  // namespace toolkit
