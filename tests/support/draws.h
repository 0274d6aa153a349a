#pragma once
// Counts the draws made from the shared generator between two of its states.
#include <cstdint>

#include "core/globals.h"

struct DrawCounter {
    std::uint32_t start = random_state;
    // Number of draws since construction (or -1 if more than `limit`).
    int Count(int limit = 1000000) const {
        std::uint64_t s = start;
        for (int n = 0; n <= limit; ++n) {
            if (s == random_state) return n;
            s = (s * random_mterm + random_aterm) % random_modulo;
        }
        return -1;
    }
};
