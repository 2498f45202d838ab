#include <gtest/gtest.h>

#include "BossFixture.h"
#include "battle/UIcontroler.h"
#include "state/SaveSystem.h"

// The death every boss shares: slow motion and close-up, the explosion, the one-time unlock of
// its power, the report to the campaign.
namespace {

struct DeathCase {
    const char* name;
    int boss;
    bool* unlocked;
    const char* key;
    int noOfDropPowerUnlock;
    int whatPowerUse;
    std::int32_t GC::*counter;
    double afterBlast;  // scaled seconds from the explosion to the next step
};

const DeathCase kDeaths[] = {
    {"boss1", 0, &gameManager::shildUnlock, "shildUnlock", 2, 1, &GC::boss1Ball, 0.6},
    {"boss2", 1, &gameManager::boomUnlock, "boomUnlock", 3, 2, &GC::boss2Ball, 0.6},
    {"boss3", 2, &gameManager::lazerUnlock, "lazerUnlock", 4, 3, &GC::boss3Ball, 1.0},
};

class BossDeath : public ::testing::TestWithParam<DeathCase> {
protected:
    BossFixture f;

    bossBase& spawn() {
        const DeathCase& c = GetParam();
        if (c.boss == 0) return f.boss1();
        if (c.boss == 1) {
            Boss2& b = f.boss2();
            b.chooseAttack = 0;
            return b;
        }
        Boss3& b = f.boss3();
        b.attackNumber = 2;
        return b;
    }
    int notices() { return f.named("powerUnlock"); }
    std::vector<b3Tentical*> tentacles() { return f.world().findComponents<b3Tentical>(); }
};

constexpr double kFrame = 1.0 / 60;

}  // namespace

TEST_P(BossDeath, FirstDefeatUnlocksItsPowerShowsTheNoticeAndPutsThePowerOnTheButton) {
    const DeathCase& c = GetParam();
    bossBase& b = spawn();
    GC& gc = f.gc();
    UIcontroler& ui = f.ui();
    const float step = gc.startFixedDeltaTime;

    const double t0 = f.kill();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), step * 0.3f);
    EXPECT_TRUE(b.zoomIn);
    f.stepTo(t0 + 0.78);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);
    EXPECT_LT(f.zoom(), 4.9f);  // closing in on the boss

    // The explosion: normal speed again, the boss burnt.
    f.stepTo(t0 + 0.8 + kFrame);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), step);
    EXPECT_EQ(b._spriteRenderer->color(), b._color);
    if (c.boss == 2) {
        for (b3Tentical* t : tentacles()) EXPECT_EQ(t->rb->color(), t->myColor);
    }
    EXPECT_FALSE(*c.unlocked);
    EXPECT_EQ(notices(), 0);

    // The unlock, saved at once, and the notice at the boss.
    const double unlock = t0 + 0.8 + c.afterBlast;
    f.stepTo(unlock + 2 * kFrame);
    EXPECT_TRUE(*c.unlocked);
    EXPECT_TRUE(SaveSystem::GetBool(c.key));
    EXPECT_EQ(gameManager::noOfDropPowerUnlock, c.noOfDropPowerUnlock);
    EXPECT_EQ(SaveSystem::GetInt("noOfDropPowerUnlock"), c.noOfDropPowerUnlock);
    EXPECT_EQ(notices(), 1);
    EXPECT_FALSE(ui.anyPowerDrop);

    // Four seconds later the power is on the button and the camera backs out.
    f.stepTo(unlock + 3.9);
    EXPECT_FALSE(ui.anyPowerDrop);
    f.stepTo(unlock + 4 + 3 * kFrame);
    EXPECT_EQ(ui.whatPowerUse, c.whatPowerUse);
    EXPECT_TRUE(ui.anyPowerDrop);
    EXPECT_TRUE(ui.powerButton->activeSelf());
    EXPECT_FALSE(ui.slomoButton->activeSelf());
    EXPECT_TRUE(b.zoomOut);
    EXPECT_TRUE(gc.bombDisable);
    EXPECT_EQ(gc.*c.counter, 0);

    // A second on, the boss is gone and the campaign sees it; the notice goes 5 s after it came.
    const double gone = f.stepUntilGone();
    EXPECT_NEAR(f.world().clock().time, unlock + 5, 4 * kFrame) << gone;
    EXPECT_EQ(gc.*c.counter, 1);
    EXPECT_FALSE(gc.bombDisable);
    EXPECT_FLOAT_EQ(f.zoom(), 5.0f) << "the camera is back";
    EXPECT_EQ(notices(), 1);
    f.stepTo(unlock + 5.2);
    EXPECT_EQ(notices(), 0);
}

TEST_P(BossDeath, ALaterDefeatSkipsTheUnlockAndEndsSoonAfterTheExplosion) {
    const DeathCase& c = GetParam();
    *c.unlocked = true;
    gameManager::noOfDropPowerUnlock = 4;
    spawn();
    GC& gc = f.gc();
    const double t0 = f.kill();
    f.stepUntilGone();
    EXPECT_NEAR(f.world().clock().time, t0 + 0.8 + c.afterBlast + 0.7, 3 * kFrame);
    EXPECT_EQ(gc.*c.counter, 1);
    EXPECT_EQ(gameManager::noOfDropPowerUnlock, 4);
    EXPECT_FALSE(SaveSystem::HasKey("noOfDropPowerUnlock"));
    EXPECT_EQ(f.ui().whatPowerUse, 0);
    EXPECT_FALSE(f.ui().anyPowerDrop);
    EXPECT_EQ(f.named("powerUnlock"), 0);
    EXPECT_FALSE(gc.bombDisable);
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossDeath, ::testing::ValuesIn(kDeaths),
                         [](const ::testing::TestParamInfo<DeathCase>& i) { return std::string(i.param.name); });

// The player's slow motion, still running when the boss dies, neither cuts the death's slow
// motion short nor leaves the game slowed after it.
TEST(BossDeathTime, TheDeathRunsAtAThirdForItsFirstStepThenAtNormalSpeedWhateverTheSlowMotion) {
    BossFixture f;
    f.boss1();
    ASSERT_TRUE(f.game.press("slowButtonDown"));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f);
    f.game.stepFrames(10);
    const double t0 = f.kill();
    while (f.world().clock().time < t0 + 0.8 - 0.006) {
        ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0.3f) << "at " << f.world().clock().time - t0;
        f.game.stepFrames(1);
    }
    f.stepTo(t0 + 0.8 + kFrame);
    for (int k = 0; k < 300; ++k) {
        ASSERT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
        ASSERT_FLOAT_EQ(engine::Time::fixedDeltaTime(), f.gc().startFixedDeltaTime);
        f.game.stepFrames(1);
    }
}

TEST(BossDeathTime, EnemyShotsInTheFieldAndFiredDuringTheDeathAreRemoved) {
    BossFixture f;
    f.boss1();
    GC& gc = f.gc();
    for (int k = 0; k < 3; ++k) f.world().instantiate(gc.birdShootBullet[static_cast<size_t>(k)], {k - 1.0f, 4, 0});
    EXPECT_EQ(f.count("bullet"), 3);
    f.kill();
    EXPECT_EQ(f.count("bullet"), 0);
    for (double at : {0.3, 1.0, 1.6}) {
        f.stepTo(at);
        f.world().instantiate(gc.birdShootBullet[0], {0, 4, 0});
        f.game.stepFrames(1);
        EXPECT_EQ(f.count("bullet"), 0) << at;
    }
}
