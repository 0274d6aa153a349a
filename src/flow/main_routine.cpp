#include "flow/main_routine.h"

#include "platform/clock.h"
#include "platform/window.h"

// Until the front end exists: the 800 x 600 window, closed by Escape or the close button.
int RunGame() {
    Window win;
    win.Create(800, 600, "Tyrn", false, false);
    while (win.IsOpen()) {
        WindowEvent ev;
        while (win.PollEvent(ev)) {
            if (ev.type == WindowEvent::Closed || (ev.type == WindowEvent::KeyPressed && ev.key == Key::Escape))
                win.Close();
        }
        win.Clear(Color(0, 0, 0));
        win.Display();
        SleepMs(16);
    }
    return 0;
}
