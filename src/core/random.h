#pragma once
// The game's one random generator and the shared math and conversion helpers.
#include <climits>
#include <cmath>
#include <string>

void setrandoms();
float Random(float a, float b);

float GetAngle(int x1, int y1, int x2, int y2);
float Global_Angle(float angle);
float Degreelize(float angle);
// Inline: the entity passes call it for every pair they test.
inline float Distance2(float x1, float y1, float x2, float y2) {
    double dx = x2 - x1, dy = y2 - y1;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}
float line_dist(float x1, float y1, float x2, float y2, float px, float py);
float LimitValue(float value, float low, float high);
void ShakeScreen(int n);

std::string itos(int n);
std::string ftos(float f);
// Call as ::stoi: std::stoi is found by argument lookup too.
int stoi(const std::string& text);
float itof(int n);
// Truncation toward zero that saturates at the int range (NaN gives 0). Inline: called on every hot path.
inline int ftoi(float f) {
    if (std::isnan(f)) return 0;
    if (f >= 2147483648.0f) return INT_MAX;
    if (f <= -2147483904.0f) return INT_MIN;
    return static_cast<int>(f);
}
// The same for a value worked out in double: truncated as it stands, not rounded to float first.
inline int ftoi(double d) {
    if (std::isnan(d)) return 0;
    if (d >= 2147483648.0) return INT_MAX;
    if (d <= -2147483649.0) return INT_MIN;
    return static_cast<int>(d);
}
int btoi(bool flag);

// atoi that saturates at the int range instead of overflowing; shared by every file reader.
int SaturatingAtoi(const char* s);

// Radians from the game's degrees use 57.3, not 180/pi: replays depend on it. A double, as the plain
// decimal constant is, so angle / DEG and its sine and cosine are worked out in double.
inline constexpr double DEG = 57.3;
