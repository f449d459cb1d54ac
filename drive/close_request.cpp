/*
 * Builds a WM_PROTOCOLS client message by hand, sends it to the window itself and flushes, so that
 * it does not linger in Xlib's output buffer.
 */
#include "drive/close_request.h"

namespace fenster::drive {

void SendCloseRequest(Display* x, Window w) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = w;
  event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(x, w, False, NoEventMask, &event);
  XFlush(x);
}

}  // namespace fenster::drive
