// Input that the program delivers itself, on GTK 4: its events cannot be
// made, so the kit's input comes through the X server (XTest) on X, and
// these requests are refused there and, for now, on Wayland.
#include "gui/channel/channel.h"

using fenster::channel::NameOf;

Outcome DeliverInput(const fenster::channel::Request& request) {
  Outcome outcome;
  outcome.reply = fenster::channel::ErrorReply(NameOf(request.word) +
                                               ": GTK 4 takes input through the X server (x11)");
  return outcome;
}

bool DeliveryPending() { return false; }
