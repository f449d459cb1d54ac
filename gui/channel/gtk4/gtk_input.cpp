// Input that the program delivers itself, on GTK 4: refused.  GTK 4's
// events cannot be made, so a program cannot hand GTK the kit's input as
// GTK 3's does.  On X the kit gives input through the X server (XTest); on
// Wayland only the compositor can give it, as a device's, and until the kit
// gives it there every input request is refused with this reason.
#include "gui/channel/channel.h"

using fenster::channel::NameOf;

Outcome DeliverInput(const fenster::channel::Request& request) {
  Outcome outcome;
  outcome.reply = fenster::channel::ErrorReply(
      NameOf(request.word) +
      ": a GTK 4 program cannot deliver input itself (GTK 4's events cannot be made); "
      "on Wayland the input must come through the compositor");
  return outcome;
}

bool DeliveryPending() { return false; }
