/*
 * Implements the shared generator and the angle, distance, clamping and text-conversion helpers
 * declared in random.h. Random advances one global state, so each call changes what every later
 * caller gets; setrandoms restarts the sequence.
 */
#include "core/random.h"

#include <climits>
#include <cmath>
#include <sstream>

#include "core/globals.h"

void setrandoms() {
    random_state = 1;
    random_modulo = 2147483647u;
    // With multiplier 16807, prime modulus 2147483647 and no increment, a state started at 1 never
    // reaches 0 and stays in 1..2147483646.
    random_mterm = 16807u;
    random_aterm = 0;
}

float Random(float a_, float b_) {
    // 64-bit product: 16807 times a state near 2^31 overflows 32 bits.
    std::uint64_t next = std::uint64_t(random_mterm) * random_state + random_aterm;
    random_state = static_cast<std::uint32_t>(next % random_modulo);
    // Random(0, 10) with state 16807 gives 168070 / 2147483647 ≈ 0.0000783.
    double r = double(a_) + double(random_state) * (double(b_) - double(a_)) / 2147483647.0;
    return static_cast<float>(r);
}

float GetAngle(int x1, int y1, int x2, int y2) {
    // Point 1 at (0,0) and point 2 at (0,10): atan2(-10, 0) is -90 degrees, so the result is -90 -
    // (-90) = 0.
    return static_cast<float>(-90.0 - std::atan2(double(y1 - y2), double(x1 - x2)) * 180.0 / 3.14159265);
}

namespace {
// Truncation of a float that may lie outside the int range.
long long TruncWide(double v) {
    // Converting a double outside the long long range is undefined, so out-of-range values are
    // clamped first.
    if (std::isnan(v)) return 0;
    if (v >= 9.2e18) return LLONG_MAX;
    if (v <= -9.2e18) return LLONG_MIN;
    return static_cast<long long>(v);
}
}  // namespace

float Global_Angle(float ang) {
    float value = ang;
    if (ang >= 360 && TruncWide(ang) % 360 == 0) value = 0;
    if (ang < 0) {
        // -90 gives -90 + 360 * (0 + 1) = 270; -360 gives 360, which the next line turns to 0.
        value = static_cast<float>(ang + 360 * (std::floor(std::fabs(ang) / 360) + 1));
        if (TruncWide(value) % 360 == 0) value = 0;
    }
    if (ang > 360) {
        value = static_cast<float>(ang - 360 * std::floor(ang / 360));
        if (TruncWide(value) == 0) value = 0;
    }
    return value;
}

float Degreelize(float ang) {
    float r = static_cast<float>(std::fmod(double(ang), 360.0));
    // fmod keeps the sign of its input, so -30 maps to -30 + 360 = 330.
    if (r < 0) return r + 360;
    return r;
}

float line_dist(float x1, float y1, float x2, float y2, float px, float py) {
    float dx = x2 - x1, dy = y2 - y1;
    float len2 = dx * dx + dy * dy;
    // A zero-length segment is a point.
    float t = len2 == 0 ? 0.f : ((px - x1) * dx + (py - y1) * dy) / len2;
    // Clamping t to the segment means a point past an end is measured to that endpoint.
    if (t > 1) t = 1;
    if (t < 0) t = 0;
    float nx = x1 + t * dx, ny = y1 + t * dy;
    double ex = px - nx, ey = py - ny;
    return static_cast<float>(std::sqrt(ex * ex + ey * ey));
}

float LimitValue(float value, float low, float high) {
    if (value > high) value = high;
    // low is applied last, so low wins if low > high: LimitValue(10, 5, 2) returns 5.
    if (low > value) value = low;
    return value;
}

void ShakeScreen(int n) { CameraShakeIntensity[0] = static_cast<float>(n); }

std::string itos(int n) { return std::to_string(n); }

std::string ftos(float f) {
    std::ostringstream os;
    os << double(f);
    return os.str();
}

int SaturatingAtoi(const char* s) {
    if (!s) return 0;
    while (*s == ' ' || *s == '\t' || *s == '\n' || *s == '\v' || *s == '\f' || *s == '\r') ++s;
    bool neg = false;
    if (*s == '+' || *s == '-') neg = (*s++ == '-');
    long long v = 0;
    while (*s >= '0' && *s <= '9') {
        v = v * 10 + (*s++ - '0');
        // Capping the magnitude at 2147483648 makes "-2147483648" give INT_MIN and "99999999999"
        // give INT_MAX; parsing stops at the first non-digit, and an empty string gives 0.
        if (v > 2147483648LL) v = 2147483648LL;
    }
    if (neg) v = -v;
    if (v > INT_MAX) v = INT_MAX;
    return static_cast<int>(v);
}

int stoi(const std::string& text) { return SaturatingAtoi(text.c_str()); }
float itof(int n) { return static_cast<float>(n); }

int btoi(bool flag) { return flag ? 1 : 0; }
