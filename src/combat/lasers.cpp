/*
 * Sets up the beam lasers and keeps them armed. InitLaser parks every used slot off screen at
 * (-1000, -1000), and each fLaser call refreshes life to 10 for one beam.
 */
#include "combat/laser.h"

#include "combat/pools.h"
#include "core/assets.h"

void InitLaser() {
    for (int n = 0; n < LASER_USED; ++n) {
        LaserClass& l = Laser[n];
        for (int s = 0; s < 10; ++s) {
            l.sprite[s].SetImage(LaserA);
            l.sprite[s].SetSubRect({0, 0, 80, 150});
            // The pivot is at the top middle of the 80 x 150 cell, so each segment hangs from its
            // end point.
            l.sprite[s].SetCenter(40, 0);
            l.sprite[s].SetScale(1, 1);
        }
        l.sprite[10].SetImage(LaserA);
        l.sprite[10].SetSubRect({137, 12, 267, 140});
        l.sprite[10].SetCenter(65, 65);
        l.sprite[10].SetScale(1, 1);
        for (Sprite& s : l.sprite) s.SetPosition(-1000, -1000);
        l.x = -1000;
        l.y = -1000;
        l.mode = LASER_WARNING;
        l.life = 0;
        l.ramp = 0;
        l.alive = 0;
    }
}

void fLaser(int n, float x, float y, float angle, float width, int mode) {
    // Only the set-up slots exist for the laser pass; a stray number arms the nearest one.
    if (n > LASER_USED - 1) n = LASER_USED - 1;
    if (n < 0) n = 0;
    LaserClass& l = Laser[n];
    l.x = x;
    l.y = y;
    l.angle = angle;
    l.alive = 1;
    l.life = 10.0;
    // ramp restarts only when the mode changes, such as from warning to firing; re-arming in the
    // same mode lets it keep opening.
    if (mode != l.mode) l.ramp = 0;
    l.mode = mode;
    l.width = width;
}
