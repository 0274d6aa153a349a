/*
 * Runs the per-frame upkeep: counting the shared cooldowns down, holding RANK in bounds, deriving
 * the rank-based values and pacing frames.
 */
#include "core/reloads.h"

#include "core/globals.h"
#include "platform/clock.h"

namespace {
void CountFloat(float& t) {
    if (t > -10000) t -= 1;
}
void CountInt(int& t) {
    if (t >= -4) t -= 1;
}
}  // namespace

void ManageReloads() {
    CountFloat(reload2);
    CountFloat(reload6);
    CountFloat(reload7);
    CountFloat(reload8);
    CountFloat(reload9);
    CountFloat(hitsoundreload1);
    CountInt(BombTime);
    // The clamp comes before the mode overrides, so SHINUGAYOI can pin RANK at 10000000, above the
    // 9999999 cap; if both modes are set, SHINUGAYOI wins.
    if (RANK > 9999999)
        RANK = 9999999;
    else if (RANK < 1)
        RANK = 1;
    if (Novicemode) RANK = 1;
    if (SHINUGAYOI) RANK = 10000000;
    CountInt(playerreload);
    CountInt(Explosionsound1reload);
    CountInt(Explosionsound2reload);
    CountInt(Explosionsound3reload);
}

double RankAdd(double amount) {
    RANK = RANK + amount;
    return RANK;
}

float S_RANK() { return static_cast<float>(RANK) / 10000000; }

void UpdateRankDerived() {
    xRANK = static_cast<float>(RANK / 10000000);
    if (RANK < 6000000) MULTIBULLET = 1;
    if (RANK >= 6000000 && RANK < 8000000) MULTIBULLET = 2;
    if (RANK >= 8500000) MULTIBULLET = 3;
}

void LimitFrameRate() {
    if (!vsync_opt) {
        double elapsed = double(frameClock.GetElapsedTime()) * 1000;
        double target = 1000.0 / 60;
        // The 240 fps target lasts one frame, because the flag is cleared here.
        if (fps_Unlimit) {
            target = 1000.0 / 240;
            fps_Unlimit = false;
        }
        // Sleeps the rest of the frame plus 1 ms: with 10 ms elapsed against 16.67, int(7.67) = 7
        // ms.
        if (elapsed < target) SleepMs(static_cast<int>(target - elapsed + 1));
    }
    float secs = frameClock.GetElapsedTime();
    // A zero interval (a clock that did not move) keeps the previous rate.
    if (secs > 0) Framerate = 1 / secs;
    frameClock.Reset();
}
