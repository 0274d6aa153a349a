#pragma once
// The content of a volley: each enemy bullet a script fired, checked against the origin, heading, speed, look,
// kind and delay the test works out, in the order they were fired.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "combat/bullet.h"
#include "combat/player.h"
#include "core/globals.h"
#include "combat/pools.h"

struct WantBullet {
    double x, y;   // origin
    double speed;  // as passed (the volley runs at rank factor 0)
    double angle;  // heading in degrees, 0 down the screen
    int image, kind;
    double delay;
};

// Empties the bullet pool with its cursor on slot 0, at rank factor 0 and one copy per straight bullet, so that
// the next volley lands in Pati[0], Pati[1], ... at the speeds its script passes.
inline void ReadyForVolley() {
    for (bullet& b : Pati) b.alive = 0;
    aAMMUS = 0;
    xRANK = 0;
    MULTIBULLET = 1;
}

// Heading from (x1, y1) toward (x2, y2): 0 down the screen, 90 to the right, worked out in double.
inline double HeadingToward(double x1, double y1, double x2, double y2) {
    return -90.0 - std::atan2(y1 - y2, x1 - x2) * 180.0 / 3.14159265;
}

// Heading from the integer point (x, y) toward the ship's integer position, as an aimed bullet adds it.
inline double HeadingToShip(int x, int y) {
    const Vec2f p = Player.sprite.GetPosition();
    return HeadingToward(x, y, static_cast<int>(p.x), static_cast<int>(p.y));
}

// The difference of two headings, brought into -180..180.
inline double TurnBetween(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

// Pati[first + k] is want[k] for every k, and the volley fired nothing else (the cursor stands right after it).
// Origins are truncated to whole pixels by ShootBullet; headings and speeds come from trigonometry in some
// volleys, so they are compared within `tolerance` (degrees, px per frame).
inline void ExpectVolley(const std::vector<WantBullet>& want, int first = 0, double tolerance = 1e-3) {
    EXPECT_EQ(aAMMUS, first + static_cast<int>(want.size())) << "bullets fired";
    for (size_t k = 0; k < want.size() && first + k <= static_cast<size_t>(PATI_LIMIT); ++k) {
        SCOPED_TRACE("bullet " + std::to_string(k));
        const bullet& b = Pati[first + k];
        const WantBullet& w = want[k];
        ASSERT_EQ(b.alive, 1);
        const Vec2f p = b.sprite.GetPosition();
        EXPECT_EQ(p.x, static_cast<float>(static_cast<int>(w.x)));
        EXPECT_EQ(p.y, static_cast<float>(static_cast<int>(w.y)));
        EXPECT_NEAR(b.speed, w.speed, tolerance);
        EXPECT_NEAR(TurnBetween(b.angle, w.angle), 0.0, tolerance) << "heading " << b.angle << ", want " << w.angle;
        EXPECT_EQ(b.image, w.image);
        EXPECT_EQ(b.kind, w.kind);
        EXPECT_NEAR(b.delay, w.delay, 1e-6);
    }
}
