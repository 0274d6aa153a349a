#pragma once
// Holds a vertically synced loop to 60 frames a second when the display does not: a display that ignores
// vertical sync returns at once, and a 120 or 144 Hz one returns too soon. A display that really refreshes at
// 60 Hz (or slower) already paces the loop, and then nothing sleeps: a sleep past the refresh would miss it.
class VsyncPacer {
public:
    // The next display may come at any time (vertical sync switched on, the window made again).
    void Restart() { started_ = false; }
    // Called each time the display returns. Sleeps, in whole milliseconds rounded down, for what remains
    // until the frame's due time; each frame is then due one budget after the previous one, so the rounding
    // does not add up and the loop keeps 60 frames a second on average. The due time never falls more than
    // a frame behind the last display, so a stall is not made up for (only the frame after it is not held).
    // On a 60 Hz display the due time settles about that frame behind the refreshes, and a display that
    // wakes a little late or early never makes a frame wait.
    void AfterDisplay();

    static constexpr double kBudgetSeconds = 1.0 / 60;

private:
    bool started_ = false;
    double due_ = 0;  // seconds on the platform clock
};
