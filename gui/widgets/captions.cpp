// The captions that labels inside widgets show, read as the kinds' rows tell
// them.
#include "gui/widgets/captions.h"

namespace {

GtkWidget* LabelInside(GtkWidget* widget) {
  if (GTK_IS_LABEL(widget)) return widget;
  if (!GTK_IS_CONTAINER(widget)) return nullptr;
  GtkWidget* found = nullptr;
  GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
  for (GList* c = children; c && !found; c = c->next) found = LabelInside(GTK_WIDGET(c->data));
  g_list_free(children);
  return found;
}

}  // namespace

std::string CaptionInside(GtkWidget* widget) {
  GtkWidget* label = LabelInside(widget);
  const char* text = label ? gtk_label_get_text(GTK_LABEL(label)) : nullptr;
  return text ? text : "";
}

bool ShowsNoCaption(GtkWidget* widget) {
  return CaptionInside(widget).find_first_not_of(" \t\r\n") == std::string::npos;
}
