#pragma once
// Monotonic clock and whole-millisecond sleep; both can be replaced (tests, unpaced headless runs).
#include <functional>

using TimeSource = std::function<double()>;    // seconds, monotonic
using Sleeper = std::function<void(int ms)>;

void SetTimeSource(TimeSource src);  // empty restores the real clock
void SetSleeper(Sleeper s);          // empty restores the real sleep
double NowSeconds();
void SleepMs(int ms);

class Clock {
public:
    Clock() : start_(NowSeconds()) {}
    float GetElapsedTime() const { return static_cast<float>(NowSeconds() - start_); }
    void Reset() { start_ = NowSeconds(); }

private:
    double start_;
};
