/*
 * Runs the game without a player, for tests and benchmarks, and fingerprints its state.
 * HeadlessSession owns a scripted host. Start sets the mode, ship, practice and replay options and
 * starts a new game. Step runs one game frame per queued scripted frame while play lasts, and
 * StepWithPause pauses in one frame and feeds the given frames to the pause. ReadStateDigest
 * gathers score, lives, bombs, rank, stage, clock and ship position with a hash of the live pool
 * objects, so two runs can be compared.
 */
#include "flow/session.h"

#include <cstring>
#include <sstream>

#include "combat/player.h"
#include "combat/pools.h"
#include "core/globals.h"
#include "flow/drawables.h"
#include "flow/front_end/front_end.h"
#include "flow/front_end/menu_frame.h"
#include "flow/game/game_frame.h"
#include "flow/game/game_start.h"
#include "platform/clock.h"

namespace {
// A 64-bit FNV-1a hash: each byte is XORed in, then the value is multiplied by the prime. Values
// are hashed by their raw bytes, so 0.0 and -0.0 hash differently.
class Fnv {
public:
    template <class T>
    void Add(const T& v) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &v, sizeof(T));
        for (unsigned char c : bytes) {
            h_ ^= c;
            h_ *= 1099511628211ull;
        }
    }
    // A sprite counts only by its position and rotation.
    void Add(const Sprite& s) {
        Add(s.GetPosition().x);
        Add(s.GetPosition().y);
        Add(s.GetRotation());
    }
    std::uint64_t Value() const { return h_; }

private:
    std::uint64_t h_ = 1469598103934665603ull;
};

template <class T, int N, class F>
void HashPool(Fnv& h, int pool, T (&arr)[N], int last, F fields) {
    // The pool number goes in first, and each live slot's index before its fields, so the same
    // objects in other slots or pools give another hash.
    h.Add(pool);
    // `last` is inclusive and is also bounded by the array size; dead slots add nothing.
    for (int k = 0; k <= last && k < N; ++k) {
        if (!arr[k].alive) continue;
        h.Add(k);
        fields(arr[k]);
    }
}
}  // namespace

std::uint64_t HashLivePools() {
    Fnv h;
    HashPool(h, 1, Pati, PATI_LIMIT, [&](const bullet& r) { h.Add(r.sprite); });
    HashPool(h, 2, fPati, FPATI_LIMIT, [&](const fbullet& r) { h.Add(r.sprite); });
    HashPool(h, 3, Item, ITEM_LIMIT, [&](const ItemClass& r) {
        h.Add(r.sprite);
        h.Add(r.type);
        h.Add(r.value);
    });
    HashPool(h, 4, Particle, PARTICLE_LIMIT, [&](const ParticleClass& r) { h.Add(r.sprite); });
    HashPool(h, 5, Emitter, EMITTER_LIMIT, [&](const EmitterClass& r) {
        h.Add(r.x);
        h.Add(r.y);
    });
    HashPool(h, 6, BEmitter, BEMITTER_LIMIT, [&](const BulletEmitterClass& r) {
        h.Add(r.x);
        h.Add(r.y);
    });
    HashPool(h, 7, vihu, VIHU_WALK, [&](const enemy& r) {
        h.Add(r.sprite);
        h.Add(r.hp);
    });
    HashPool(h, 8, Pomo, POMO_WALK, [&](const boss& r) {
        h.Add(r.x);
        h.Add(r.y);
        h.Add(r.hp);
    });
    HashPool(h, 9, Bomb_target, BOMBABLE_LIMIT, [&](const BombableClass& r) { h.Add(r.sprite); });
    HashPool(h, 10, Smolder, SMOLDER_LIMIT, [&](const SmolderClass& r) { h.Add(r.sprite); });
    HashPool(h, 11, F_text, FLYTXT_LIMIT, [&](const FlyTextClass& r) { h.Add(r.life); });
    h.Add(12);
    // Lasers count as live when their life is above 0, and only the first LASER_USED are examined.
    for (int k = 0; k < LASER_USED; ++k) {
        const LaserClass& l = Laser[k];
        if (l.life <= 0) continue;
        h.Add(k);
        h.Add(l.x);
        h.Add(l.y);
        h.Add(l.angle);
        h.Add(l.life);
        h.Add(l.ramp);
    }
    // Markers 12 and 13 separate the laser and player sections, so an empty section still changes
    // the hash's sequence.
    h.Add(13);
    h.Add(Player.sprite);
    h.Add(Player.inPlay);
    h.Add(Player.dying);
    h.Add(Player.entering);
    h.Add(Player.invulnTimer);
    h.Add(P_Bomb.life);
    return h.Value();
}

StateDigest ReadStateDigest() {
    StateDigest d;
    d.randomState = random_state;
    d.score = SCORE;
    d.lives = LIVES;
    d.bombs = BOMB_FRAGMENTS[0];
    d.rank = RANK;
    d.stage = CURRENT_STAGE;
    d.stageClock = Stage.clock;
    d.shipX = Player.sprite.GetPosition().x;
    d.shipY = Player.sprite.GetPosition().y;
    d.poolHash = HashLivePools();
    return d;
}

std::string StateDigest::ToString() const {
    std::ostringstream o;
    o << "random " << randomState << " score " << score << " lives " << lives << " bombs " << bombs << " rank "
      << rank << " stage " << stage << " clock " << stageClock << " ship (" << shipX << ", " << shipY
      << ") pools " << poolHash;
    return o.str();
}

HeadlessSession::HeadlessSession(bool window) {
    // Replaced with a sleeper that does nothing; the destructor sets it back to none.
    SetSleeper([](int) {});
    host_.UseWindow(window);
    // Resume a pause that the script left open, so a run can never hang in it.
    host_.SetFeeder([](ScriptedInput&, std::vector<WindowEvent>& events) {
        if (Pausegame) events.push_back(WindowEvent{WindowEvent::KeyPressed, Key::P});
    });
    BuildFixedDrawables();
}

HeadlessSession::~HeadlessSession() { SetSleeper(nullptr); }

void HeadlessSession::Start(const GameSetup& setup) {
    Running = true;
    quitAtOnce = false;
    Pausegame = false;
    restarting_game = false;
    Player.shipType = setup.ship;
    // Out-of-range ships wrap: 5 or more becomes 1, and 0 or less becomes 4.
    if (Player.shipType > 4) Player.shipType = 1;
    if (Player.shipType <= 0) Player.shipType = 4;
    gamemode = setup.mode;
    MirrorModeFlags();
    PRACTISE = setup.practice;
    PRACTISE_RANK = setup.practiceRank;
    opt_savereplays = setup.record;
    replaying = setup.playback;
    readingreplay = setup.replaySlot;
    bomb_button_helf = false;
    BOMBAAAAAH = false;
    // InGame reports play only once onmenu is cleared, so Step runs nothing if StartNewGame leaves
    // it set.
    onmenu = true;
    StartNewGame();
}

ScriptedFrame HeadlessSession::FrameFor(const SessionInput& in) {
    ScriptedFrame f;
    if (in.up) f.held.push_back(Key::Up);
    if (in.down) f.held.push_back(Key::Down);
    if (in.left) f.held.push_back(Key::Left);
    if (in.right) f.held.push_back(Key::Right);
    if (in.shoot) f.held.push_back(Key::Z);
    if (in.focus) f.held.push_back(Key::LShift);
    if (in.bomb) f.held.push_back(Key::X);
    return f;
}

bool HeadlessSession::InGame() const { return !onmenu && Running; }

void HeadlessSession::Step(const SessionInput& in, int frames) {
    // Stops as soon as a frame leaves play, with onmenu set or Running cleared; any frame left in
    // the queue is then dropped, so the next call starts from an empty queue.
    for (int k = 0; k < frames && InGame(); ++k) {
        host_.Queue(FrameFor(in));
        RunGameFrame(host_);
    }
    host_.ClearQueue();
}

void HeadlessSession::StepWithPause(const SessionInput& in, const std::vector<ScriptedFrame>& pauseFrames) {
    if (!InGame()) return;
    ScriptedFrame f = FrameFor(in);
    // The P press in this frame opens the pause. The given frames then drive the pause frames, and
    // once they run out the feeder's P press resumes play.
    f.events.push_back(WindowEvent{WindowEvent::KeyPressed, Key::P});
    host_.Queue(f);
    for (const ScriptedFrame& p : pauseFrames) host_.Queue(p);
    RunGameFrame(host_);
    host_.ClearQueue();
}
