// Bullet emitters: the short sprays of small aimed bullets that enemies killed at high rank leave behind.
#include "combat/bullet.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/globals.h"
#include "core/random.h"

void CreateBulletEmitter(int x, int y, int life, int spreadY, int spreadX, int count) {
    int n = PoolTake(aBEMITTER, BEMITTER_LIMIT);
    BulletEmitterClass& E = BEmitter[n];
    E.x = x;
    E.y = y;
    E.life = life;
    E.spreadY = spreadY;
    E.spreadX = spreadX;
    E.count = count;
    E.alive = 1;
    E.reload = -1;  // fires at its first update
}

void update_bullet_emitters() {
    // The shared loop counter, as the rest of the frame expects.
    for (i = 0; i <= BEMITTER_LIMIT; ++i) {
        BulletEmitterClass& E = BEmitter[i];
        if (E.alive != 1) continue;
        E.life -= 1;
        E.reload -= 1;
        if (E.life < 0) E.alive = 0;  // still fires in this update
        if (E.reload >= 0) continue;
        int h = E.spreadY / 2, w = E.spreadX / 2;
        for (int k = 0; k <= E.count; ++k) {
            Vec2f ship = Player.sprite.GetPosition();
            float aim = GetAngle(E.x, E.y, ftoi(ship.x), ftoi(ship.y));
            float jitter = Random(-10 * xRANK, 10 * xRANK);
            float speed = Random(2, 3.5);
            float dy = Random(float(-h), float(h));
            float dx = Random(float(-w), float(w));
            ShootBullet(ftoi(E.x + dx), ftoi(E.y + dy), speed, aim + jitter, BULLET_IMG_TINY, BULLET_ACCEL, false, 0);
        }
        E.reload = 0;
    }
}
