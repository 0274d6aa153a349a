#include "platform/display.h"

#include <X11/Xlib.h>

bool DisplayAvailable() {
    // Reads DISPLAY as SFML will; unset or unreachable gives no connection, without a message. The connection
    // stays open until the program ends: an X server whose last client leaves resets itself, and SFML's own
    // connection, made right after, could then be refused while it does.
    static Display* const display = XOpenDisplay(nullptr);
    return display != nullptr;
}
