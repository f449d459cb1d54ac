// Input that the program delivers itself: on GTK 2, which runs on X only,
// the kit gives every input through the X server, and these requests are
// refused.  GTK 3's is gtk3/gtk_input.cpp.
#include "gui/channel/channel.h"

using fenster::channel::NameOf;

Outcome DeliverInput(const fenster::channel::Request& request) {
  Outcome outcome;
  outcome.reply = fenster::channel::ErrorReply(NameOf(request.word) +
                                               ": input comes through the X server (x11)");
  return outcome;
}

bool DeliveryPending() { return false; }
