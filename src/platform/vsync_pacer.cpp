#include "platform/vsync_pacer.h"

#include <algorithm>

#include "platform/clock.h"

void VsyncPacer::AfterDisplay() {
    const double now = NowSeconds();
    if (!started_) {
        started_ = true;
        due_ = now;
        return;
    }
    // The due time is never more than a budget ahead of a display's return.
    const double early = std::min(due_ - now, kBudgetSeconds);
    const int ms = early > 0 ? static_cast<int>(early * 1000) : 0;
    if (ms > 0) SleepMs(ms);
    due_ = std::max(due_ + kBudgetSeconds, now);
}
