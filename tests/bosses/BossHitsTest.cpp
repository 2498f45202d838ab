#include <gtest/gtest.h>

#include "BossFixture.h"

// How many hits each boss takes, and what a bomb is worth, on the difficulty's limit.
namespace {

struct HitCase {
    const char* name;
    int boss;          // 0, 1, 2
    int limit;         // the controller's hit limit for it
    int shotsFirst;    // ship's shots before the last blow
    bool lastIsBomb;   // the last blow is the bomb's blast
    bool dies;
};

const HitCase kCases[] = {
    {"easyBoss1_70Shots", 0, 70, 69, false, true},
    {"easyBoss1_69ShotsLive", 0, 70, 68, false, false},
    {"easyBoss1_BombCountsFive", 0, 70, 65, true, true},
    {"easyBoss1_BombShortByOne", 0, 70, 64, true, false},
    {"hardBoss2_120Shots", 1, 120, 119, false, true},
    {"hardBoss2_119ShotsLive", 1, 120, 118, false, false},
    {"hardBoss2_BombCountsFive", 1, 120, 115, true, true},
    {"godBoss3_80Shots", 2, 80, 79, false, true},
    {"godBoss3_BombCountsOne", 2, 80, 79, true, true},
    {"godBoss3_BombAfter78Live", 2, 80, 78, true, false},
};

class BossHits : public ::testing::TestWithParam<HitCase> {};

}  // namespace

TEST_P(BossHits, TheBossDiesOnItsLimitAndTheBarShowsWhatIsLeft) {
    const HitCase& c = GetParam();
    BossFixture f;
    GC& gc = f.gc();
    gc.boss1DieLimit = gc.boss2DieLimit = gc.boss3DieLimit = c.limit;
    bossBase* b = nullptr;
    if (c.boss == 0) b = &f.boss1();
    if (c.boss == 1) {
        Boss2& b2 = f.boss2();
        b2.chooseAttack = 0;  // not in its white pause
        b = &b2;
    }
    if (c.boss == 2) {
        Boss3& b3 = f.boss3();
        b3.attackNumber = 2;  // the tentacles are down: now hits count
        b = &b3;
    }
    EXPECT_EQ(b->DieLimit, c.limit);
    EXPECT_FLOAT_EQ(gc.fillerAmount, 1);

    f.shots(c.shotsFirst);
    EXPECT_EQ(b->currentBulletHit, c.shotsFirst);
    EXPECT_FLOAT_EQ(gc.fillerAmount, static_cast<float>(c.limit - c.shotsFirst) / c.limit);
    EXPECT_TRUE(b->itAlive);

    f.game.stepSeconds(1.5);  // shrunk back from so many hits at once
    if (c.lastIsBomb) f.bomb();
    else f.shots(1);
    EXPECT_EQ(b->itAlive, !c.dies);
    EXPECT_EQ(b->check, !c.dies);
    EXPECT_EQ(gc.bombDisable, c.dies);
}

INSTANTIATE_TEST_SUITE_P(Limits, BossHits, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<HitCase>& i) { return std::string(i.param.name); });
