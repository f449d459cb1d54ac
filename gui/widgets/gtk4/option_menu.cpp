// The option menu on GTK 4, which has no GtkMenu: a GtkDropDown over a
// GtkStringList, whose list drops down in a popover.  The list makes a row
// for each item only while it is open, so each item is stood for by a label
// of its text that is never shown, which the drop-down keeps and destroys
// with its list.
#include "gui/core/internal.h"
#include "gui/widgets/option_menu_toolkit.h"

namespace {

// What the drop-down keeps: the source of its CLICKs, whether the layer
// itself is choosing (no CLICK then), and what stands for its items.
struct Choice {
  const EventSource* source = nullptr;
  bool choosing = false;
  std::vector<GtkWidget*> items;

  void ForgetItems() {
    for (GtkWidget* item : items) {
      g_object_run_dispose(G_OBJECT(item));  // its "destroy"
      g_object_unref(item);
    }
    items.clear();
  }
  ~Choice() { ForgetItems(); }
};

Choice* ChoiceOf(GtkWidget* dropDown) {
  return static_cast<Choice*>(g_object_get_data(G_OBJECT(dropDown), "fenster-choice"));
}

GtkStringList* ListOf(GtkWidget* dropDown) {
  return GTK_STRING_LIST(gtk_drop_down_get_model(GTK_DROP_DOWN(dropDown)));
}

// An item the user chose: the drop-down holds the choice before the CLICK.
void OnChosen(GObject* dropDown, GParamSpec*, gpointer) {
  Choice* choice = ChoiceOf(GTK_WIDGET(dropDown));
  if (!choice->choosing &&
      gtk_drop_down_get_selected(GTK_DROP_DOWN(dropDown)) != GTK_INVALID_LIST_POSITION)
    OnClick(const_cast<EventSource*>(choice->source), nullptr);
}

void Choose(GtkWidget* dropDown, guint index) {
  Choice* choice = ChoiceOf(dropDown);
  choice->choosing = true;
  gtk_drop_down_set_selected(GTK_DROP_DOWN(dropDown), index);
  choice->choosing = false;
}

void ReplaceItems(GtkWidget* dropDown, const std::vector<std::string>& texts) {
  Choice* choice = ChoiceOf(dropDown);
  choice->ForgetItems();
  std::vector<const char*> strings;
  for (const std::string& text : texts) {
    strings.push_back(text.c_str());
    choice->items.push_back(GTK_WIDGET(g_object_ref_sink(gtk_label_new(text.c_str()))));
  }
  strings.push_back(nullptr);
  GtkStringList* list = ListOf(dropDown);
  choice->choosing = true;
  gtk_string_list_splice(list, 0, g_list_model_get_n_items(G_LIST_MODEL(list)), strings.data());
  choice->choosing = false;
  Choose(dropDown, texts.empty() ? GTK_INVALID_LIST_POSITION : 0);
}

}  // namespace

namespace toolkit {

GtkWidget* NewOptionMenu() {
  GtkWidget* dropDown = gtk_drop_down_new(G_LIST_MODEL(gtk_string_list_new(nullptr)), nullptr);
  g_object_set_data_full(G_OBJECT(dropDown), "fenster-choice", new Choice,
                         [](gpointer choice) { delete static_cast<Choice*>(choice); });
  g_signal_connect(dropDown, "notify::selected", G_CALLBACK(OnChosen), nullptr);
  return dropDown;
}

std::vector<GtkWidget*> SetOptionItems(GtkWidget* dropDown, const std::vector<std::string>& texts,
                                       const EventSource* source) {
  ChoiceOf(dropDown)->source = source;
  ReplaceItems(dropDown, texts);
  return ChoiceOf(dropDown)->items;
}

void RemoveOptionItems(GtkWidget* dropDown) { ReplaceItems(dropDown, {}); }

int CountOptionItems(GtkWidget* dropDown) {
  return int(g_list_model_get_n_items(G_LIST_MODEL(ListOf(dropDown))));
}

int ChosenOptionItem(GtkWidget* dropDown) {
  guint chosen = gtk_drop_down_get_selected(GTK_DROP_DOWN(dropDown));
  return chosen == GTK_INVALID_LIST_POSITION ? -1 : int(chosen);
}

void ChooseOptionItem(GtkWidget* dropDown, int index) { Choose(dropDown, guint(index)); }

// The drop-down's button shows the chosen string (and a hidden "(None)").
std::string ShownOptionText(GtkWidget* dropDown) {
  gpointer chosen = gtk_drop_down_get_selected_item(GTK_DROP_DOWN(dropDown));
  return chosen ? gtk_string_object_get_string(GTK_STRING_OBJECT(chosen)) : "";
}

}  // namespace toolkit
