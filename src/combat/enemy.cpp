// Member operations of the enemy record: animation stepping, local points and eased moves.
#include "combat/enemy.h"

#include <cmath>

#include "core/random.h"

bool enemy::Animate(int first, int end, int row) {
    frame = frame + 1;
    if (frame >= end || frame < first) frame = first;
    sprite.SetSubRect({frame * frameW, row * frameH, (frame + 1) * frameW, (row + 1) * frameH});
    return true;
}

float enemy::GP(int a_, int b_, int axis) {
    // The bracketed sum is worked out in double and rounded to float once, before it meets the position.
    const double th = angle / DEG;
    Vec2f p = sprite.GetPosition();
    if (axis == GP_X) {
        float across = static_cast<float>(a_ * std::cos(th) - b_ * std::sin(th));
        return p.x - across;
    }
    if (axis == GP_Y) {
        float along = static_cast<float>(a_ * std::sin(th) + b_ * std::cos(th));
        return p.y + along;
    }
    return 0.0;
}

float enemy::GPp(int a_, int b_, int axis) {
    const double ph = turret.GetRotation() / DEG;
    Vec2f p = turret.GetPosition();
    if (axis == GP_X) {
        float across = static_cast<float>(a_ * std::cos(ph) + b_ * std::sin(ph));
        return p.x + across;
    }
    if (axis == GP_Y) {
        float along = static_cast<float>(-a_ * std::sin(ph) + b_ * std::cos(ph));
        return p.y + along;
    }
    return 0.0;
}

void enemy::MoveTo(int tx, int ty, float div, float) {
    Vec2f p = sprite.GetPosition();
    float dir = GetAngle(static_cast<int>(p.x), static_cast<int>(p.y), tx, ty);
    float d = Distance2(p.x, p.y, static_cast<float>(tx), static_cast<float>(ty));
    sprite.Move(std::sin(dir / DEG) * d / div, std::cos(dir / DEG) * d / div);
}
