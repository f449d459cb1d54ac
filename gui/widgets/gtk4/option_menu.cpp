// The option menu on GTK 4, which has no GtkMenu: a GtkDropDown over a
// GtkStringList, whose list drops down in a popover.
//
// GTK 4's list makes its rows from the model, and recycles them, so no
// widget of GTK's lasts as long as an item.  Each item is stood for by a
// label of its text that is never shown, kept by the item's string object;
// the layer's item rows (OptionItemHandle) hold these.  A new list is a new
// model, and the old items' labels are destroyed as it goes, as GTK 2's
// menu items are with their menu.  The rows of the open list are the layer's
// own (a factory of its own), each marked with the item it shows, so that
// the item can be found on screen.
#include "gui/core/internal.h"
#include "gui/widgets/option_menu_toolkit.h"

namespace {

constexpr char StandInKey[] = "fenster-item";   // on a string object: its label
constexpr char ShowsKey[] = "fenster-shows";    // on a row: the string object it shows
constexpr char SourceKey[] = "fenster-source";  // on the drop-down: its CLICKs' source

GListModel* ListOf(GtkWidget* dropDown) { return gtk_drop_down_get_model(GTK_DROP_DOWN(dropDown)); }

GtkWidget* StandInOf(gpointer stringObject) {
  return GTK_WIDGET(g_object_get_data(G_OBJECT(stringObject), StandInKey));
}

// Calls each(index, string object) for the items of the list, if any.
template <typename Each>
void ForEachItem(GtkWidget* dropDown, Each each) {
  GListModel* list = ListOf(dropDown);
  for (guint i = 0; list && i < g_list_model_get_n_items(list); ++i) {
    gpointer item = g_list_model_get_item(list, i);
    each(int(i), item);
    g_object_unref(item);
  }
}

// The widgets of GTK's that the drop-down is made of: its popover's list.
GtkWidget* FindInside(GtkWidget* widget, GType type) {
  if (G_TYPE_CHECK_INSTANCE_TYPE(widget, type)) return widget;
  for (GtkWidget* child = gtk_widget_get_first_child(widget); child;
       child = gtk_widget_get_next_sibling(child))
    if (GtkWidget* found = FindInside(child, type)) return found;
  return nullptr;
}

GtkWidget* ListViewOf(GtkWidget* dropDown) { return FindInside(dropDown, GTK_TYPE_LIST_VIEW); }

// ---- The rows of the open list ------------------------------------------------

// A row: the item's text, and a check mark at the chosen item, as GTK's
// own rows show it.
void SetUpRow(GtkListItemFactory*, GtkListItem* row, gpointer) {
  GtkWidget* box = compat::NewBox(GTK_ORIENTATION_HORIZONTAL);
  GtkWidget* text = gtk_label_new("");
  compat::SetTextAlignment(text, 0.0f, 0.5f);
  gtk_widget_set_hexpand(text, TRUE);
  gtk_box_append(GTK_BOX(box), text);
  gtk_box_append(GTK_BOX(box), gtk_image_new_from_icon_name("object-select-symbolic"));
  gtk_list_item_set_child(row, box);
}

void ShowCheck(GtkWidget* row, gpointer chosen) {
  bool shown = g_object_get_data(G_OBJECT(row), ShowsKey) == chosen;
  gtk_widget_set_opacity(gtk_widget_get_last_child(row), shown ? 1.0 : 0.0);
}

void BindRow(GtkListItemFactory*, GtkListItem* row, gpointer dropDown) {
  GtkWidget* box = gtk_list_item_get_child(row);
  gpointer item = gtk_list_item_get_item(row);
  gtk_label_set_text(GTK_LABEL(gtk_widget_get_first_child(box)),
                     gtk_string_object_get_string(GTK_STRING_OBJECT(item)));
  g_object_set_data(G_OBJECT(box), ShowsKey, item);
  ShowCheck(box, gtk_drop_down_get_selected_item(GTK_DROP_DOWN(dropDown)));
}

void UnbindRow(GtkListItemFactory*, GtkListItem* row, gpointer) {
  g_object_set_data(G_OBJECT(gtk_list_item_get_child(row)), ShowsKey, nullptr);
}

GtkListItemFactory* NewRowFactory(GtkWidget* dropDown) {
  GtkListItemFactory* factory = gtk_signal_list_item_factory_new();
  g_signal_connect(factory, "setup", G_CALLBACK(SetUpRow), nullptr);
  g_signal_connect(factory, "bind", G_CALLBACK(BindRow), dropDown);
  g_signal_connect(factory, "unbind", G_CALLBACK(UnbindRow), nullptr);
  return factory;
}

// The check mark follows the choice in the rows that show an item.
void MarkChosen(GtkWidget* widget, gpointer chosen) {
  if (g_object_get_data(G_OBJECT(widget), ShowsKey)) return ShowCheck(widget, chosen);
  for (GtkWidget* child = gtk_widget_get_first_child(widget); child;
       child = gtk_widget_get_next_sibling(child))
    MarkChosen(child, chosen);
}

void OnChoiceChanged(GObject* dropDown, GParamSpec*, gpointer) {
  MarkChosen(ListViewOf(GTK_WIDGET(dropDown)),
             gtk_drop_down_get_selected_item(GTK_DROP_DOWN(dropDown)));
}

// The row of the list that shows item (not null), mapped or not; null for
// none.
GtkWidget* RowShowing(GtkWidget* widget, gpointer item) {
  if (g_object_get_data(G_OBJECT(widget), ShowsKey) == item) return widget;
  for (GtkWidget* child = gtk_widget_get_first_child(widget); child;
       child = gtk_widget_get_next_sibling(child))
    if (GtkWidget* found = RowShowing(child, item)) return found;
  return nullptr;
}

// ---- Choosing -------------------------------------------------------------------

// An item activated in the open list, by a click or by Enter, even the one
// already chosen: the drop-down's own handler has made it the chosen one
// and closed the list, then the CLICK.  The layer's own choices raise none.
void OnItemActivated(GtkListView*, guint, gpointer dropDown) {
  OnClick(g_object_get_data(G_OBJECT(dropDown), SourceKey), nullptr);
}

// Destroys the labels that stand for the items of the list going away, so
// that the layer forgets their rows now; their string objects hold the rest.
void DestroyStandIns(GtkWidget* dropDown) {
  ForEachItem(dropDown, [](int, gpointer item) {
    if (GtkWidget* standIn = StandInOf(item)) g_object_run_dispose(G_OBJECT(standIn));
  });
}

// list (null: none) in place of the drop-down's, its first item chosen.
// Nothing is chosen before the list goes: 4.8's face would go on showing
// the last chosen item of a list taken away.
void ReplaceList(GtkWidget* dropDown, GListModel* list) {
  gtk_drop_down_set_selected(GTK_DROP_DOWN(dropDown), GTK_INVALID_LIST_POSITION);
  DestroyStandIns(dropDown);
  gtk_drop_down_set_model(GTK_DROP_DOWN(dropDown), list);
  if (list && g_list_model_get_n_items(list)) gtk_drop_down_set_selected(GTK_DROP_DOWN(dropDown), 0);
}

// The face shows GTK's "(None)" while nothing is chosen, where GTK 2's
// option menu shows nothing.
void ShowNothingWhenNoneChosen(GtkWidget* dropDown) {
  GtkWidget* faces = FindInside(dropDown, GTK_TYPE_STACK);
  GtkWidget* none = faces ? gtk_stack_get_child_by_name(GTK_STACK(faces), "empty") : nullptr;
  if (none && GTK_IS_LABEL(none)) gtk_label_set_text(GTK_LABEL(none), "");
}

}  // namespace

namespace toolkit {

// The face shows the chosen item as GTK's default factory makes it; the
// list's rows are the layer's.
GtkWidget* NewOptionMenu() {
  GtkWidget* dropDown = gtk_drop_down_new(nullptr, nullptr);
  GtkListItemFactory* rows = NewRowFactory(dropDown);
  gtk_drop_down_set_list_factory(GTK_DROP_DOWN(dropDown), rows);
  g_object_unref(rows);
  g_signal_connect(dropDown, "notify::selected", G_CALLBACK(OnChoiceChanged), nullptr);
  g_signal_connect_data(ListViewOf(dropDown), "activate", G_CALLBACK(OnItemActivated), dropDown,
                        nullptr, G_CONNECT_AFTER);
  ShowNothingWhenNoneChosen(dropDown);
  return dropDown;
}

std::vector<GtkWidget*> SetOptionItems(GtkWidget* dropDown, const std::vector<std::string>& texts,
                                       const EventSource* source) {
  GtkStringList* list = gtk_string_list_new(nullptr);
  std::vector<GtkWidget*> standIns;
  for (const std::string& text : texts) {
    gtk_string_list_append(list, text.c_str());
    gpointer item = g_list_model_get_item(G_LIST_MODEL(list), guint(standIns.size()));
    GtkWidget* standIn = GTK_WIDGET(g_object_ref_sink(gtk_label_new(text.c_str())));
    g_object_set_data_full(G_OBJECT(item), StandInKey, standIn, g_object_unref);
    g_object_unref(item);
    standIns.push_back(standIn);
  }
  g_object_set_data(G_OBJECT(dropDown), SourceKey, const_cast<EventSource*>(source));
  ReplaceList(dropDown, G_LIST_MODEL(list));
  g_object_unref(list);
  return standIns;
}

void RemoveOptionItems(GtkWidget* dropDown) { ReplaceList(dropDown, nullptr); }

int CountOptionItems(GtkWidget* dropDown) {
  GListModel* list = ListOf(dropDown);
  return list ? int(g_list_model_get_n_items(list)) : 0;
}

int ChosenOptionItem(GtkWidget* dropDown) {
  guint chosen = gtk_drop_down_get_selected(GTK_DROP_DOWN(dropDown));
  return chosen == GTK_INVALID_LIST_POSITION ? -1 : int(chosen);
}

void ChooseOptionItem(GtkWidget* dropDown, int index) {
  gtk_drop_down_set_selected(GTK_DROP_DOWN(dropDown), guint(index));
}

std::string OptionMenuCaption(GtkWidget* dropDown) {
  gpointer chosen = gtk_drop_down_get_selected_item(GTK_DROP_DOWN(dropDown));
  return chosen ? gtk_string_object_get_string(GTK_STRING_OBJECT(chosen)) : "";
}

GtkWidget* ShownOptionItem(GtkWidget* dropDown, GtkWidget* item) {
  GtkWidget* row = nullptr;
  ForEachItem(dropDown, [&](int, gpointer stringObject) {
    if (StandInOf(stringObject) == item) row = RowShowing(dropDown, stringObject);
  });
  return row;
}

}  // namespace toolkit
