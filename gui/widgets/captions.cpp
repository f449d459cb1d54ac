// The captions that labels inside widgets show, read as the kinds' rows tell
// them.
#include "gui/widgets/captions.h"

#include "gui/core/gtk_compat.h"

namespace {

GtkWidget* LabelInside(GtkWidget* widget) {
  if (GTK_IS_LABEL(widget)) return widget;
  for (GtkWidget* child : compat::Children(widget))
    if (GtkWidget* found = LabelInside(child)) return found;
  return nullptr;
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
