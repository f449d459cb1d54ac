// A fixed sample tree made of the toolkit's tree (tree_demo_toolkit.h): five
// items, each with a subtree of the same five labels, with a trace of every
// tree and item made.
//
// The sample is the tree example of the old GTK tutorial: its placeholder
// labels "Foo" to "Maurice" and its three g_print traces, which give the
// address of every tree and item so that a reader of the output can tell
// which widget is which.  The formats hold the tutorial's "\n" as two
// characters, a backslash and an n, so the 31 traces of one call form a
// single line without a break.  Callers may read these traces on standard
// output, so they stay exactly as they are.
#include "gui/core/internal.h"
#include "gui/core/kinds.h"
#include "gui/widgets/tree_demo_toolkit.h"

namespace {

extern const KindBehaviour TreeDemoKind;  // the kind's row, at the end

// Placeholder names, the same on both levels and in this order.
const char* const TreeLabels[] = {"Foo", "Bar", "Baz", "Quux", "Maurice"};

void MakeSample(GtkWidget* scroller) {
  gpointer tree = toolkit::NewTree(scroller);
  g_print("root tree is %p\\n", tree);
  for (const char* label : TreeLabels) {
    gpointer item = toolkit::AppendTreeItem(tree, nullptr, label);
    gpointer subtree = toolkit::NewSubtree(tree, item);
    g_print("-> item %s->%p, subtree %p\\n", label, item, subtree);
    for (const char* subLabel : TreeLabels)
      g_print("-> -> item %s->%p\\n", subLabel, toolkit::AppendTreeItem(tree, subtree, subLabel));
  }
  toolkit::WatchTreeSelection(tree);
}

}  // namespace

// Registers the scrolled window, which has no kind keyword, and returns its
// WidgetId.
int AddTreeDemo(int window, int x, int y) {
  int n = ClaimWidgetId(window, "AddTreeDemo");
  if (n == 0) return 0;
  GtkWidget* scroller = compat::NewScroller();
  RegisterWidget(window, n, scroller, &TreeDemoKind);
  gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scroller), GTK_POLICY_AUTOMATIC,
                                 GTK_POLICY_AUTOMATIC);
  gtk_widget_set_size_request(scroller, 150, 200);
  PutOnWindow(window, scroller, x, y);
  gtk_widget_show(scroller);
  MakeSample(scroller);
  return n;
}

// ---- The kind's row ---------------------------------------------------------

namespace {

// A widget without a kind (keyword ""), no value; the layout names its tree.
const KindBehaviour TreeDemoKind = {
    "", {}, {}, {Naming::ByLayout, nullptr, nullptr, nullptr, toolkit::TreeOf}};

}  // namespace
