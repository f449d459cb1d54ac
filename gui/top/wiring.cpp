// The top of the layer, where the driver channel and the accessible names
// meet the core.  Both stand above the core and beside each other: the core
// names neither, and neither includes the other's headers.
//
// The library is static, and the linker takes an object into a program only
// for a name the program needs.  So the two operations of gui/gui.h whose
// work reaches above the core are defined here, over the core's own
// (RunMainLoopWith, ShowWindowWith): a program that runs the main loop links
// the channel and starts it, one that shows a window links the accessible
// names and gives them, and neither calls anything for it.  The dialogs
// announce themselves to the core, where the channel listens once it is open.
#include "gui/accessible/accessible.h"
#include "gui/channel/channel.h"
#include "gui/core/internal.h"

namespace {

// What the channel's `accessible` request reads, and `find`.
constexpr AccessibleTrees Trees = {AccessibleTreeReadable, AccessibilityHint, AccessibleTreeText,
                                   LayerNamesOf};

// Only a program that the test kit started has a channel.
void StartChannel() { StartDriverChannel(Trees); }

}  // namespace

int RunMainLoop() { return RunMainLoopWith(StartChannel); }

// The names go on before the window shows, so that a screen reader finds
// them with it.
int ShowWindow(int window) { return ShowWindowWith(window, GiveAccessibleNames); }
