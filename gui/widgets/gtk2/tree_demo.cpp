// The tree demo on GTK 2: the old GtkTree, a widget for every tree and item,
// and the accessible objects that GAIL gives it none of (below, "What a
// screen reader reads").
#define GTK_ENABLE_BROKEN  // the old tree widgets' declarations
#include "gui/core/internal.h"
#include "gui/widgets/tree_demo_toolkit.h"

namespace {
void ProvideAccessibles();
}

namespace toolkit {

gpointer NewTree(GtkWidget* scroller) {
  ProvideAccessibles();
  GtkWidget* tree = gtk_tree_new();
  gtk_scrolled_window_add_with_viewport(GTK_SCROLLED_WINDOW(scroller), tree);
  gtk_tree_set_selection_mode(GTK_TREE(tree), GTK_SELECTION_MULTIPLE);
  gtk_tree_set_view_mode(GTK_TREE(tree), GTK_TREE_VIEW_LINE);
  gtk_widget_show(tree);
  return tree;
}

// A sub-item reports its selection, as its subtree does.
gpointer AppendTreeItem(gpointer tree, gpointer subtree, const char* label) {
  GtkWidget* item = gtk_tree_item_new_with_label(label);
  if (subtree)
    g_signal_connect_data(item, "select", G_CALLBACK(OnClick), nullptr, nullptr, GConnectFlags(0));
  gtk_tree_append(GTK_TREE(subtree ? subtree : tree), item);
  gtk_widget_show(item);
  return item;
}

gpointer NewSubtree(gpointer, gpointer item) {
  GtkWidget* subtree = gtk_tree_new();
  ConnectEvent(subtree, "select_child", G_CALLBACK(OnClick), nullptr);
  gtk_tree_set_selection_mode(GTK_TREE(subtree), GTK_SELECTION_SINGLE);
  gtk_tree_set_view_mode(GTK_TREE(subtree), GTK_TREE_VIEW_LINE);
  gtk_tree_item_set_subtree(GTK_TREE_ITEM(item), subtree);
  return subtree;
}

// Each sub-item and subtree reports its own selection.
void WatchTreeSelection(gpointer) {}

// The tree inside the scroller's viewport.
GtkWidget* TreeOf(GtkWidget* scroller) {
  return gtk_bin_get_child(GTK_BIN(gtk_bin_get_child(GTK_BIN(scroller))));
}

}  // namespace toolkit

// ---- What a screen reader reads ------------------------------------------------
// GAIL knows no GtkTree: it shows the root tree as a panel of list items, and
// the sub-items, the ones that raise events, not at all.  The layer gives the
// tree its own accessible objects, as a tree view's are: the root tree is a
// tree, whose children are its items; each item is a tree item, selectable
// in its tree, and an item with a subtree is expandable, expanded or
// collapsed, with its subtree's items as its children.  The tree, and each
// item for its sub-items, offers them as its Selection; an item's actions
// are "click", which selects it as a user's click does (the same signals,
// the same CLICKs), and for one with a subtree "expand or contract".
//
// The objects are of types derived, once GAIL is there, from the ones GAIL
// would give these widgets (a container's, an item's), so that the rest
// stays GAIL's: the states of the widget, its place on the screen, the
// focus, an item's text.  Their factories are registered with ATK as the
// first tree is made, and make placeholders while no GAIL is loaded.

namespace {

GtkWidget* WidgetOf(gpointer accessible) {
  return gtk_accessible_get_widget(GTK_ACCESSIBLE(accessible));
}

// The items of a tree, in order; none for a null tree.
std::vector<GtkWidget*> ItemsOf(GtkWidget* tree) {
  std::vector<GtkWidget*> items;
  for (GList* c = tree ? GTK_TREE(tree)->children : nullptr; c; c = c->next)
    items.push_back(GTK_WIDGET(c->data));
  return items;
}

GtkWidget* SubtreeOf(GtkWidget* item) { return item ? GTK_TREE_ITEM(item)->subtree : nullptr; }

// What an object offers as its children and its selection: a tree its items,
// an item its sub-items.
GtkWidget* OfferedTree(gpointer accessible) {
  GtkWidget* widget = WidgetOf(accessible);
  if (!widget) return nullptr;
  return GTK_IS_TREE(widget) ? widget : SubtreeOf(widget);
}

gint ChildCount(AtkObject* accessible) { return gint(ItemsOf(OfferedTree(accessible)).size()); }

AtkObject* Child(AtkObject* accessible, gint i) {
  std::vector<GtkWidget*> items = ItemsOf(OfferedTree(accessible));
  if (i < 0 || i >= gint(items.size())) return nullptr;
  return ATK_OBJECT(g_object_ref(gtk_widget_get_accessible(items[size_t(i)])));
}

bool IsSelectedItem(GtkWidget* item) { return gtk_widget_get_state(item) == GTK_STATE_SELECTED; }

// Selects the item of the tree as a user does: the tree's "select_child",
// which the tree's handler of a click emits, and as GTK 2.24's tree then
// leaves the item as it was, the item's own "select" (a sub-item's CLICK, as
// a subtree's "select_child" is the other).  A tree of single selection
// (a subtree) keeps one item selected.
void SelectItem(GtkWidget* tree, GtkWidget* item) {
  if (IsSelectedItem(item)) return;
  if (GTK_TREE(tree)->selection_mode == GTK_SELECTION_SINGLE)
    for (GtkWidget* other : ItemsOf(tree))
      if (IsSelectedItem(other)) gtk_tree_item_deselect(GTK_TREE_ITEM(other));
  gtk_tree_select_child(GTK_TREE(tree), item);
  if (!IsSelectedItem(item)) gtk_tree_item_select(GTK_TREE_ITEM(item));
}

// The Selection of a tree, or of an item over its sub-items.
gboolean SelectChild(AtkSelection* selection, gint i) {
  GtkWidget* tree = OfferedTree(selection);
  std::vector<GtkWidget*> items = ItemsOf(tree);
  if (i < 0 || i >= gint(items.size())) return FALSE;
  SelectItem(tree, items[size_t(i)]);
  return TRUE;
}

std::vector<GtkWidget*> SelectedOf(gpointer selection) {
  std::vector<GtkWidget*> selected;
  for (GtkWidget* item : ItemsOf(OfferedTree(selection)))
    if (IsSelectedItem(item)) selected.push_back(item);
  return selected;
}

gint SelectionCount(AtkSelection* selection) { return gint(SelectedOf(selection).size()); }

gboolean IsSelected(AtkSelection* selection, gint i) {
  std::vector<GtkWidget*> items = ItemsOf(OfferedTree(selection));
  return i >= 0 && i < gint(items.size()) && IsSelectedItem(items[size_t(i)]);
}

AtkObject* Selected(AtkSelection* selection, gint i) {
  std::vector<GtkWidget*> selected = SelectedOf(selection);
  if (i < 0 || i >= gint(selected.size())) return nullptr;
  return ATK_OBJECT(g_object_ref(gtk_widget_get_accessible(selected[size_t(i)])));
}

void InitializeSelection(gpointer iface, gpointer) {
  AtkSelectionIface* selection = static_cast<AtkSelectionIface*>(iface);
  selection->add_selection = SelectChild;
  selection->get_selection_count = SelectionCount;
  selection->is_child_selected = IsSelected;
  selection->ref_selection = Selected;
}

// ---- The tree -----------------------------------------------------------------

void OnSelectionChanged(GtkWidget*, gpointer accessible) {
  g_signal_emit_by_name(accessible, "selection-changed");
}

AtkObjectClass* TreeParentClass;

void InitializeTree(AtkObject* accessible, gpointer tree) {
  TreeParentClass->initialize(accessible, tree);
  accessible->role = ATK_ROLE_TREE;
  g_signal_connect_object(tree, "selection-changed", G_CALLBACK(OnSelectionChanged), accessible,
                          GConnectFlags(0));
}

void InitializeTreeClass(gpointer klass, gpointer) {
  TreeParentClass = ATK_OBJECT_CLASS(g_type_class_peek_parent(klass));
  AtkObjectClass* object = ATK_OBJECT_CLASS(klass);
  object->initialize = InitializeTree;
  object->get_n_children = ChildCount;
  object->ref_child = Child;
}

// ---- Its items ----------------------------------------------------------------

AtkObjectClass* ItemParentClass;

// The tree the item is in, and the item whose subtree that is (null for the
// root tree's).
GtkWidget* TreeOfItem(GtkWidget* item) { return gtk_widget_get_parent(item); }
GtkWidget* OwnerOf(GtkWidget* item) {
  GtkWidget* tree = TreeOfItem(item);
  return tree && GTK_IS_TREE(tree) ? GTK_TREE(tree)->tree_owner : nullptr;
}

void OnItemStateChanged(GtkWidget* item, gpointer accessible) {
  atk_object_notify_state_change(ATK_OBJECT(accessible), ATK_STATE_SELECTED, IsSelectedItem(item));
}

void OnExpandedChanged(GtkWidget* item, gpointer accessible) {
  bool expanded = GTK_TREE_ITEM(item)->expanded;
  atk_object_notify_state_change(ATK_OBJECT(accessible), ATK_STATE_EXPANDED, expanded);
  atk_object_notify_state_change(ATK_OBJECT(accessible), ATK_STATE_COLLAPSED, !expanded);
}

// A sub-item's parent is its subtree's item.
void InitializeItem(AtkObject* accessible, gpointer item) {
  ItemParentClass->initialize(accessible, item);
  accessible->role = ATK_ROLE_TREE_ITEM;
  if (GtkWidget* owner = OwnerOf(GTK_WIDGET(item)))
    atk_object_set_parent(accessible, gtk_widget_get_accessible(owner));
  for (const char* signal : {"select", "deselect"})
    g_signal_connect_object(item, signal, G_CALLBACK(OnItemStateChanged), accessible,
                            GConnectFlags(G_CONNECT_AFTER));
  for (const char* signal : {"expand", "collapse"})
    g_signal_connect_object(item, signal, G_CALLBACK(OnExpandedChanged), accessible,
                            GConnectFlags(G_CONNECT_AFTER));
}

gint ItemIndex(AtkObject* accessible) {
  GtkWidget* item = WidgetOf(accessible);
  std::vector<GtkWidget*> siblings = ItemsOf(item ? TreeOfItem(item) : nullptr);
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i] == item) return gint(i);
  return -1;
}

AtkStateSet* ItemStates(AtkObject* accessible) {
  AtkStateSet* states = ItemParentClass->ref_state_set(accessible);
  GtkWidget* item = WidgetOf(accessible);
  if (!item) return states;
  atk_state_set_add_state(states, ATK_STATE_SELECTABLE);
  if (IsSelectedItem(item)) atk_state_set_add_state(states, ATK_STATE_SELECTED);
  if (SubtreeOf(item)) {
    atk_state_set_add_state(states, ATK_STATE_EXPANDABLE);
    atk_state_set_add_state(states,
                            GTK_TREE_ITEM(item)->expanded ? ATK_STATE_EXPANDED : ATK_STATE_COLLAPSED);
  }
  return states;
}

// The actions: "click" selects the item in its tree, "expand or contract"
// (an item with a subtree) toggles it; as GAIL's do, they run once the
// caller has its answer.
constexpr const char* ClickAction = "click";
constexpr const char* ExpandAction = "expand or contract";

gint ActionCount(AtkAction* action) {
  GtkWidget* item = WidgetOf(action);
  return !item ? 0 : SubtreeOf(item) ? 2 : 1;
}

const gchar* ActionName(AtkAction* action, gint i) {
  return i == 0 ? ClickAction : i == 1 && ActionCount(action) == 2 ? ExpandAction : nullptr;
}

gboolean RunAction(gpointer data) {
  auto* call = static_cast<std::pair<GtkWidget*, gint>*>(data);
  GtkWidget* item = call->first;
  GtkWidget* tree = TreeOfItem(item);
  if (call->second == 0 && tree && GTK_IS_TREE(tree))
    SelectItem(tree, item);
  else if (call->second == 1 && GTK_TREE_ITEM(item)->expanded)
    gtk_tree_item_collapse(GTK_TREE_ITEM(item));
  else if (call->second == 1)
    gtk_tree_item_expand(GTK_TREE_ITEM(item));
  g_object_unref(item);
  delete call;
  return FALSE;
}

gboolean DoAction(AtkAction* action, gint i) {
  GtkWidget* item = WidgetOf(action);
  if (!item || i < 0 || i >= ActionCount(action)) return FALSE;
  g_idle_add(RunAction, new std::pair<GtkWidget*, gint>(GTK_WIDGET(g_object_ref(item)), i));
  return TRUE;
}

void InitializeAction(gpointer iface, gpointer) {
  AtkActionIface* action = static_cast<AtkActionIface*>(iface);
  action->get_n_actions = ActionCount;
  action->get_name = ActionName;
  action->do_action = DoAction;
}

void InitializeItemClass(gpointer klass, gpointer) {
  ItemParentClass = ATK_OBJECT_CLASS(g_type_class_peek_parent(klass));
  AtkObjectClass* object = ATK_OBJECT_CLASS(klass);
  object->initialize = InitializeItem;
  object->get_n_children = ChildCount;
  object->ref_child = Child;
  object->get_index_in_parent = ItemIndex;
  object->ref_state_set = ItemStates;
}

// ---- Their factories ------------------------------------------------------------

// The accessible type GAIL gives a widget of that type (a placeholder's where
// it is not loaded), from the factory of the nearest type above it that has
// one.
GType ToolkitAccessibleType(GType widget) {
  AtkObjectFactory* factory = atk_registry_get_factory(atk_get_default_registry(), widget);
  return factory ? atk_object_factory_get_accessible_type(factory) : G_TYPE_INVALID;
}

// A type derived from parent, with the interfaces given; the instance is the
// parent's, so no more than its class is ours.
GType Derived(GType parent, const char* name, GClassInitFunc classInit,
              std::initializer_list<std::pair<GType, GInterfaceInitFunc>> interfaces) {
  GTypeQuery query;
  g_type_query(parent, &query);
  GTypeInfo info = {};
  info.class_size = guint16(query.class_size);
  info.class_init = classInit;
  info.instance_size = guint16(query.instance_size);
  GType type = g_type_register_static(parent, name, &info, GTypeFlags(0));
  for (const auto& [interface, init] : interfaces) {
    GInterfaceInfo implementation = {init, nullptr, nullptr};
    g_type_add_interface_static(type, interface, &implementation);
  }
  return type;
}

// What a factory makes: a tree's or an item's object, derived from GAIL's
// once GAIL is there, else a placeholder.
struct Made {
  GType (*widget)();  // the widget type whose accessible type GAIL's is
  const char* name;
  GClassInitFunc classInit;
  bool item;
  GType type = G_TYPE_INVALID;
};
Made TreeMade{gtk_container_get_type, "FensterTreeAccessible", InitializeTreeClass, false};
Made ItemMade{gtk_item_get_type, "FensterTreeItemAccessible", InitializeItemClass, true};

GType MadeType(Made& made) {
  if (made.type) return made.type;
  AtkObjectFactory* widgets = atk_registry_get_factory(atk_get_default_registry(), GTK_TYPE_WIDGET);
  if (!widgets || ATK_IS_NO_OP_OBJECT_FACTORY(widgets)) return ATK_TYPE_NO_OP_OBJECT;
  GType parent = ToolkitAccessibleType(made.widget());
  if (made.item)
    made.type = Derived(parent, made.name, made.classInit,
                        {{ATK_TYPE_SELECTION, InitializeSelection},
                         {ATK_TYPE_ACTION, InitializeAction}});
  else
    made.type = Derived(parent, made.name, made.classInit, {{ATK_TYPE_SELECTION, InitializeSelection}});
  return made.type;
}

AtkObject* CreateAccessible(Made& made, GObject* widget) {
  GType type = MadeType(made);
  if (type == ATK_TYPE_NO_OP_OBJECT) return atk_no_op_object_new(widget);
  AtkObject* accessible = ATK_OBJECT(g_object_new(type, nullptr));
  atk_object_initialize(accessible, widget);
  return accessible;
}

AtkObject* CreateTree(GObject* tree) { return CreateAccessible(TreeMade, tree); }
AtkObject* CreateItem(GObject* item) { return CreateAccessible(ItemMade, item); }
GType TreeType() { return MadeType(TreeMade); }
GType ItemType() { return MadeType(ItemMade); }

template <AtkObject* (*create)(GObject*), GType (*type)()>
void InitializeFactoryClass(gpointer klass, gpointer) {
  AtkObjectFactoryClass* factory = ATK_OBJECT_FACTORY_CLASS(klass);
  factory->create_accessible = create;
  factory->get_accessible_type = type;
}

GType FactoryType(const char* name, GClassInitFunc classInit) {
  return g_type_register_static_simple(ATK_TYPE_OBJECT_FACTORY, name,
                                       sizeof(AtkObjectFactoryClass), classInit,
                                       sizeof(AtkObjectFactory), nullptr, GTypeFlags(0));
}

void ProvideAccessibles() {
  static bool provided = false;
  if (provided) return;
  provided = true;
  AtkRegistry* registry = atk_get_default_registry();
  atk_registry_set_factory_type(
      registry, GTK_TYPE_TREE,
      FactoryType("FensterTreeAccessibleFactory", InitializeFactoryClass<CreateTree, TreeType>));
  atk_registry_set_factory_type(
      registry, GTK_TYPE_TREE_ITEM,
      FactoryType("FensterTreeItemAccessibleFactory", InitializeFactoryClass<CreateItem, ItemType>));
}

}  // namespace
