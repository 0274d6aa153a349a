#include "combat/scoring.h"

#include "core/random.h"

int GetBonus(int n) {
    if (n < 2) return 0;
    if (n >= 11) return 5000;
    return 500 * (n - 1);
}

int GetMedalBonus(int n) {
    static constexpr int kPoints[10] = {100, 250, 500, 750, 1000, 5000, 10000, 15000, 20000, 20000};
    if (n < 0 || n > 9) return 100;
    return kPoints[n];
}

int GetMultiplier(float x1, float y1, float x2, float y2, float) {
    float d = Distance2(x1, y1, x2, y2);
    // One step less for every further 50 px; every bound is strict.
    for (int m = 10; m > 1; --m) {
        if (d < 50 * (11 - m)) return m;
    }
    return 1;
}
