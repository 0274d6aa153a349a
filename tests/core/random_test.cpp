#include <gtest/gtest.h>

#include <cmath>

#include "core/globals.h"
#include "core/random.h"

TEST(Random, ReturnsLowerBoundUntilFirstReset) {
    random_state = random_modulo = random_mterm = random_aterm = 1;
    EXPECT_EQ(Random(5, 10), 5.0f);
    EXPECT_EQ(Random(5, 10), 5.0f);
    EXPECT_EQ(random_state, 0u);
}

TEST(Random, MinimalStandardSequenceAfterReset) {
    setrandoms();
    EXPECT_EQ(Random(0, 1), static_cast<float>(16807.0 / 2147483647.0));
    const std::uint32_t states[] = {282475249u, 1622650073u, 984943658u, 1144108930u};
    for (std::uint32_t s : states) {
        Random(0, 1);
        EXPECT_EQ(random_state, s);
    }
    // The divisor is the constant, and the result may exceed b's side when a > b.
    setrandoms();
    EXPECT_EQ(Random(10, 0), static_cast<float>(10.0 + 16807.0 * -10.0 / 2147483647.0));
}


struct AngleCase {
    float in, global, degreelize;
};

TEST(Angles, GlobalAngleAndDegreelize) {
    EXPECT_FLOAT_EQ(Global_Angle(-90), 270);
    EXPECT_FLOAT_EQ(Global_Angle(450), 90);
    EXPECT_EQ(Global_Angle(360), 0);
    EXPECT_EQ(Global_Angle(720), 0);
    EXPECT_EQ(Global_Angle(360.5f), 0);
    EXPECT_EQ(Global_Angle(-359.5f), 0);
    EXPECT_FLOAT_EQ(Global_Angle(-0.5f), 359.5f);
    EXPECT_FLOAT_EQ(Global_Angle(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(Global_Angle(123.25f), 123.25f);
    EXPECT_FLOAT_EQ(Degreelize(-90), 270);
    EXPECT_FLOAT_EQ(Degreelize(725), 5);
    EXPECT_EQ(Degreelize(-720), 0);
    EXPECT_FLOAT_EQ(Degreelize(359.9f), 359.9f);
}

TEST(Angles, GetAngleHeadings) {
    // 3.14159265 is not pi, so the cardinal headings are off by about 1e-7.
    EXPECT_NEAR(GetAngle(0, 0, 0, 10), 0, 1e-5);    // straight below
    EXPECT_FLOAT_EQ(GetAngle(0, 0, 10, 0), -270);   // to the right
    EXPECT_FLOAT_EQ(GetAngle(0, 0, 0, -10), -180);  // straight above
    EXPECT_FLOAT_EQ(GetAngle(0, 0, -10, 0), -90);   // to the left
    EXPECT_FLOAT_EQ(GetAngle(5, 5, 5, 5), -90);     // equal points
    // The heading moves the first point toward the second under (sin, cos).
    float h = GetAngle(100, 100, 160, 180);
    EXPECT_NEAR(std::sin(h / 57.3), 0.6, 1e-3);
    EXPECT_NEAR(std::cos(h / 57.3), 0.8, 1e-3);
}

TEST(Helpers, DistancesAndClamp) {
    EXPECT_EQ(Distance2(0, 0, 3, 4), 5);
    EXPECT_EQ(line_dist(0, 0, 10, 0, 5, 3), 3);
    EXPECT_EQ(line_dist(0, 0, 10, 0, -3, 4), 5);   // beyond the start
    EXPECT_EQ(line_dist(0, 0, 10, 0, 13, 4), 5);   // beyond the end
    EXPECT_EQ(line_dist(2, 2, 2, 2, 5, 6), 5);     // zero-length segment: distance to the point
    EXPECT_EQ(LimitValue(5, 10, 0), 10);
    EXPECT_EQ(LimitValue(15, 0, 10), 10);
    EXPECT_EQ(LimitValue(-1, 0, 10), 0);
}

TEST(Helpers, TextConversions) {
    EXPECT_EQ(itos(-42), "-42");
    EXPECT_EQ(itos(0), "0");
    EXPECT_EQ(ftos(100.0f), "100");
    EXPECT_EQ(ftos(12.5f), "12.5");
    EXPECT_EQ(ftos(1234567.0f), "1.23457e+06");
    EXPECT_EQ(::stoi("  -17x"), -17);
    EXPECT_EQ(::stoi("99999999999"), 2147483647);
    EXPECT_EQ(::stoi("-99999999999"), -2147483647 - 1);
    EXPECT_EQ(::stoi("abc"), 0);
    EXPECT_EQ(ftoi(-2.9f), -2);
    EXPECT_EQ(ftoi(2.9f), 2);
    EXPECT_EQ(ftoi(std::nanf("")), 0);
    EXPECT_EQ(ftoi(1e20f), 2147483647);
    EXPECT_EQ(ftoi(-1e20f), -2147483647 - 1);
    EXPECT_EQ(btoi(true), 1);
    EXPECT_EQ(itof(7), 7.0f);
}

TEST(Random, RoundedResultCanEqualUpperBound) {
    // The top state gives exactly b once rounded to a float.
    setrandoms();
    random_mterm = 1;  // state stays as set: (1 * s + 0) mod m
    random_state = 2147483646u;
    EXPECT_EQ(Random(0, 4), 4.0f);
    setrandoms();
}
