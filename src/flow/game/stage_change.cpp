/*
 * Moves the running game from the stage just played to `stage`, or ends a practice run by sending
 * the front end to the practice or replays screen. A stage from 1 to 6 is loaded and initialised.
 * In every case the warning banner, the object pools and the player's reload state are cleared,
 * and the ship is recentred with 120 frames of invulnerability. Novice mode adds a life. DEATH
 * mode (SHINUGAYOI) pays the bonus that the stage-clear tally showed, and adds a life.
 */
#include "flow/game/stage_change.h"

#include "combat/kill_objs.h"
#include "combat/laser.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/audio.h"
#include "core/globals.h"
#include "core/map.h"
#include "core/random.h"
#include "core/stage_setup.h"

namespace {
// Front-end screens a finished practice run returns to.
constexpr int kMenuPractice = 7;
constexpr int kMenuReplays = 9;

// Whole bombs held, as the death-mode tally counts them (at most four).
int WholeBombs(int fragments) {
    // 30 fragments make a bomb: 95 fragments give 3, 200 give 4 after the cap, and a negative
    // count gives 0.
    int bombs = fragments / 30;
    if (bombs < 0) bombs = 0;
    if (bombs > 4) bombs = 4;
    return bombs;
}

void GiveLife() {
    // Lives reach at most 5 through this call: at 4 or fewer one is added with the extend sound,
    // and at 5 or more nothing happens.
    if (LIVES <= 4) {
        ExtendGet_SFX.Play();
        LIVES += 1;
    }
}
}  // namespace

void NEXT_STAGE(int stage) {
    // Taken before LOAD_STAGE runs, so the bonus below is reckoned on the stage as it stood on
    // entry.
    const int stagePlayed = CURRENT_STAGE;
    BombTime = 0;
    setrandoms();
    setVolumes();
    if (PRACTISE != 0) {
        onmenu = true;
        StopMusic();
        // No stage is loaded in practice; the front end opens on the replays screen when a replay
        // was playing.
        menulayer = replaying ? kMenuReplays : kMenuPractice;
    } else if (stage >= 1 && stage <= 6) {
        LOAD_STAGE(stage);
        Stage.init(float(stage));
        Stage.init_down(float(stage));
    }
    Stage.clock = 0;
    WARNING_ON = false;
    WARNING_ANI_RELOAD = 0;
    WARNING_FRAME = 0;
    WARNING_SOUND_RELOAD = 0;
    WARNING_OPENER = 0;
    stage4_bosscooldown = 0;
    setVolumes();
    replay_stage += 1;
    // Progress only rises: moving into stage 4 records 3, and a later move into stage 2 leaves it
    // at 3.
    if (PRACTISE == 0 && stage >= 2 && stage <= 6 && gameProgress < stage - 1) gameProgress = stage - 1;

    playerreload = 0;
    playeranimating = 0;
    Player.sprite.SetPosition(400, 450);
    P_Bomb.life = 0;
    aAMMUS = 0;
    aITEM = 0;
    fAMMUS = 0;
    aPARTICLE = 0;
    aEMITTER = 0;
    aBEMITTER = 0;
    aENEMY = 0;
    aBOSS = 0;
    STAGE_VAR1 = 0;
    Ending_playing = false;
    Ending_ended = false;
    KILL_OBJS();
    aika = 0;
    Stage.clock = 0;
    Player.invulnTimer = 120;

    if (Novicemode) GiveLife();
    if (SHINUGAYOI) {
        // Example: leaving stage 3 with 2 lives and 95 fragments pays 2*300000 + 3*150000 + 300000
        // = 1350000; outside 1..7 the bonus is 100000.
        int clearBonus = (stagePlayed >= 1 && stagePlayed <= 7) ? 100000 * stagePlayed : 100000;
        SCORE += LIVES * 300000 + WholeBombs(BOMB_FRAGMENTS[0]) * 150000 + clearBonus;
        stageclearbonus = clearBonus;
        GiveLife();
    }
}
