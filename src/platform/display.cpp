#include "platform/display.h"

#include <X11/Xlib.h>

bool DisplayAvailable() {
    // Reads DISPLAY as SFML will; unset or unreachable gives no connection, without a message.
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    XCloseDisplay(display);
    return true;
}
