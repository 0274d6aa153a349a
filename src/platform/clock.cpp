/*
 * NowSeconds and SleepMs defer to the installed TimeSource or Sleeper when one is set. Otherwise
 * they fall back to steady_clock and sleep_for.
 */
#include "platform/clock.h"

#include <chrono>
#include <thread>

namespace {
TimeSource g_time;
Sleeper g_sleep;
}  // namespace

void SetTimeSource(TimeSource src) { g_time = std::move(src); }
void SetSleeper(Sleeper s) { g_sleep = std::move(s); }

double NowSeconds() {
    if (g_time) return g_time();
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void SleepMs(int ms) {
    if (g_sleep) {
        g_sleep(ms);
        return;
    }
    // Zero or negative requests return at once. An installed sleeper receives them unchanged.
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
