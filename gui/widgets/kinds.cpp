// The kind table: for every kind keyword, the functions of the kind's own
// source that read and write its value, refresh the registry before a
// dispatch and hand its WidgetProps record back (gui/core/kinds.h).  A new
// kind is one source under gui/widgets/ and one row here.
//
// One constant table rather than rows registered by each source: a static
// library leaves out object files that nothing references, and with them the
// initialisers that would register their rows.  The tree demo stores no kind
// and so has no row.
#include "gui/core/kinds.h"
#include "gui/core/internal.h"

// text_field.cpp
std::string TextFieldValue(int window, int widget, GtkWidget* handle);
void SetTextFieldValue(int window, int widget, GtkWidget* handle, const std::string& value);
void RefreshTextField(GtkWidget* handle, WidgetPropsRecord* props, gpointer second);
void ApplyTextFieldProps(GtkWidget* handle, const WidgetPropsRecord& props);
// label.cpp
void SetLabelValue(int window, int widget, GtkWidget* handle, const std::string& value);
void ApplyLabelProps(GtkWidget* handle, const WidgetPropsRecord& props);
// button.cpp
void SetButtonValue(int window, int widget, GtkWidget* handle, const std::string& value);
// border_box.cpp
void SetBorderBoxValue(int window, int widget, GtkWidget* handle, const std::string& value);
// check_box.cpp
std::string CheckBoxValue(int window, int widget, GtkWidget* handle);
void SetCheckBoxValue(int window, int widget, GtkWidget* handle, const std::string& value);
void RefreshCheckBox(GtkWidget* handle, WidgetPropsRecord* props, gpointer second);
void ApplyCheckBoxProps(GtkWidget* handle, const WidgetPropsRecord& props);
// text_block.cpp
std::string TextBlockValue(int window, int widget, GtkWidget* handle);
void SetTextBlockValue(int window, int widget, GtkWidget* handle, const std::string& value);
// grid_list.cpp
std::string GridListValue(int window, int widget, GtkWidget* handle);
// combo_box.cpp
std::string ComboValue(int window, int widget, GtkWidget* handle);
void SetComboValue(int window, int widget, GtkWidget* handle, const std::string& value);
// option_menu.cpp
std::string OptionMenuValue(int window, int widget, GtkWidget* handle);
void SetOptionMenuValue(int window, int widget, GtkWidget* handle, const std::string& value);

namespace {

// clang-format off
constexpr KindBehaviour Kinds[] = {
    // keyword       getValue         setValue            refresh            applyProps
    {KindText,       TextFieldValue,  SetTextFieldValue,  RefreshTextField,  ApplyTextFieldProps},
    {KindLabel,      nullptr,         SetLabelValue,      nullptr,           ApplyLabelProps},
    {KindButton,     nullptr,         SetButtonValue,     nullptr,           nullptr},
    {KindBorderBox,  nullptr,         SetBorderBoxValue,  nullptr,           nullptr},
    {KindCheckBox,   CheckBoxValue,   SetCheckBoxValue,   RefreshCheckBox,   ApplyCheckBoxProps},
    {KindTextBlock,  TextBlockValue,  SetTextBlockValue,  nullptr,           nullptr},
    {KindGridList,   GridListValue,   nullptr,            RefreshEventValue, nullptr},
    {KindMenu,       nullptr,         nullptr,            nullptr,           nullptr},
    {KindCombo,      ComboValue,      SetComboValue,      RefreshEventValue, nullptr},
    {KindImage,      nullptr,         nullptr,            nullptr,           nullptr},
    {KindOptionMenu, OptionMenuValue, SetOptionMenuValue, nullptr,           nullptr},
};
// clang-format on

}  // namespace

const KindBehaviour* BehaviourOf(int window, int widget) {
  const std::string& kind = KindOf(window, widget);
  for (const KindBehaviour& row : Kinds)
    if (kind == row.keyword) return &row;
  return nullptr;
}
