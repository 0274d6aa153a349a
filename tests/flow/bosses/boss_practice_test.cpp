// Boss practice: for each choice, the ground speed of the run-up, the banner at 30, the boss and its music at
// 150, and the return to the practice screen 301 frames after the boss is gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/boss.h"
#include "combat/player.h"
#include "combat/pools.h"
#include "core/globals.h"
#include "flow/flow_fixture.h"
#include "flow/front_end/front_end.h"
#include "flow/session.h"
#include "flow/stages/stage_script.h"
#include "flow/stages/stage_test_support.h"

namespace {
int LiveBossesOfKind(int kind) {
    int n = 0;
    for (int k = 0; k <= 5; ++k) n += Pomo[k].alive && Pomo[k].kind == kind;
    return n;
}
}  // namespace

TEST(BossPracticeScript, EachBossComesAt150AndTheRunEnds) {
    struct Case {
        int practice;
        float runUpSpeed;
        const char* music;
        int kind;
    };
    static const Case kCases[] = {
        {11, 2.0f, "BossMusic1", BOSS_UKKO},       {12, 2.0f, "BossMusic2", BOSS_NIMBUS},
        {13, 14.0f, "BossMusic1", BOSS_GROUNDHOG}, {14, 30.0f, "BossMusic2", BOSS_KING_CRIMSON},
        {15, 6.0f, "BossMusic1", BOSS_PIPESPIDER}, {16, 1.0f, "FinalBossMusic", BOSS_FINAL},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.practice);
        TempWorkDir dir;
        HeadlessSession s;
        stage_test::ScriptLog log;
        s.Start(GameSetup{1, 1, c.practice, 0, false, false, 0});
        s.Step(SessionInput{}, 9);
        EXPECT_EQ(Stage.scrollSpeed, c.runUpSpeed);
        EXPECT_EQ(CURRENT_STAGE, c.practice);
        s.Step(SessionInput{}, 140);
        ASSERT_EQ(Stage.clock, 149);
        EXPECT_EQ(LiveBossesOfKind(c.kind), 0);
        s.Step(SessionInput{});
        EXPECT_EQ(LiveBossesOfKind(c.kind), 1);
        const std::vector<std::string> want = {"30 PlayWarning //SIMULATION BEGINS - GOOD LUCK// 150",
                                               std::string("150 Play ") + c.music,
                                               "150 SpawnBoss " + std::to_string(c.kind)};
        EXPECT_EQ(log.Lines(), want);

        // The boss is beaten: the stage clear runs its 300 frames, then the run goes back to the practice screen.
        for (int k = 0; k <= 5; ++k) Pomo[k].alive = 0;
        hpbarexists = false;
        STAGE_BOSS_KILLED = 1;
        for (int f = 0; f < 300; ++f) {
            Player.invulnTimer = 1000;
            s.Step(SessionInput{});
        }
        ASSERT_TRUE(s.InGame());
        EXPECT_EQ(STAGE_VAR5, 300);
        s.Step(SessionInput{});
        EXPECT_FALSE(s.InGame());
        EXPECT_EQ(menulayer, MENU_PRACTICE);
        EXPECT_EQ(log.Lines().back(), "451 NEXT_STAGE 11");
        menulayer = MENU_MAIN;
    }
}
