#include <gtest/gtest.h>

#include "BossFixture.h"

// Boss 1 between its wander targets: resting, spinning and firing, or on its way.
TEST(Boss1Test, ArrivingAnywhereInTheTargetsUnitCellStopsItAndItSpinsAndFires) {
    BossFixture f;
    Boss1& b = f.boss1();
    // The same cells, though 0.8 apart: x truncates to 0 on both sides of zero, y to 2.
    b.newPositionLoad = {-0.9f, 2.95f, 0};
    b.transform().setPosition({0.7f, 2.1f, 0});
    f.game.stepFrames(1);
    EXPECT_TRUE(b.arrived());
    EXPECT_EQ(b.transform().position(), (engine::Vec3{0.7f, 2.1f, 0}));
    EXPECT_TRUE(b.absorb->activeSelf());
    const float turn = b.transform().eulerAngles().z;
    std::set<std::uint64_t> shots;
    auto watch = [&](double seconds) {
        for (int k = 0; k < static_cast<int>(seconds * 60); ++k) {
            f.game.stepFrames(1);
            for (engine::GameObject* s : f.world().findAllWithTag("bullet")) shots.insert(s->id());
        }
    };
    watch(0.55);
    EXPECT_EQ(b.transform().position(), (engine::Vec3{0.7f, 2.1f, 0})) << "it stays put";
    EXPECT_NEAR(b.transform().eulerAngles().z - turn, b.angleToRotate.z * 0.55f, 3);
    const size_t fired = shots.size();
    EXPECT_GE(fired, 1u) << "a shot within half a second of coming to rest";
    watch(1.0);
    EXPECT_EQ(shots.size(), fired + 2) << "and one every half second";

    // A target one cell on: it moves again, shows no glow and starts no new shot.
    b.newPositionLoad = {1.2f, 2.5f, 0};
    f.game.stepFrames(1);
    EXPECT_FALSE(b.absorb->activeSelf());
    EXPECT_GT(b.transform().position().x, 0.7f);
    EXPECT_FLOAT_EQ(b.transform().position().y, 2.1f + (2.5f - 2.1f) * 0.2f);
}

TEST(Boss1Test, ANewTargetEveryFiveRealSecondsReplacesTheOldOneEvenUnderSlowMotion) {
    BossFixture f;
    Boss1& b = f.boss1();
    const double start = f.world().clock().realtime;
    engine::Time::setTimeScale(0.25f);  // slow motion does not stretch the wander
    std::vector<engine::Vec3> targets{b.newPositionLoad};
    std::vector<double> drawnAt;
    while (f.world().clock().realtime < start + 15.2) {
        f.game.stepFrames(1);
        if (!(b.newPositionLoad == targets.back())) {
            targets.push_back(b.newPositionLoad);
            drawnAt.push_back(f.world().clock().realtime - start);
        }
    }
    ASSERT_EQ(drawnAt.size(), 3u);
    for (size_t k = 0; k < drawnAt.size(); ++k) EXPECT_NEAR(drawnAt[k], 5.0 * (k + 1), 2.5 / 60);
    // Every target lies over the upper field, clear of the side borders.
    for (const engine::Vec3& t : targets) {
        EXPECT_GE(t.x, -2.8125f + 1.4f - 1e-4f);
        EXPECT_LE(t.x, 2.8125f - 1.4f + 1e-4f);
        EXPECT_GE(t.y, 2.5f - 2.5f);
        EXPECT_LE(t.y, 2.5f + 1.4f);
    }
}

TEST(Boss1Test, WhileTheShipIsDownTheRestingBossStartsNoShot) {
    BossFixture f;
    Boss1& b = f.boss1();
    b.newPositionLoad = b.transform().position();
    f.gc().playerRemove = true;
    f.game.stepSeconds(2);
    EXPECT_EQ(f.count("bullet"), 0);
    f.gc().playerRemove = false;  // revived: it fires again
    f.game.stepSeconds(0.6);
    EXPECT_EQ(f.count("bullet"), 1);
}

TEST(Boss1Test, AHitSwellsTheBossAndItShrinksBack) {
    BossFixture f;
    Boss1& b = f.boss1();
    const float x = b.orignalScale.x;
    f.shots(1);
    const float swollen = b.transform().localScale().x;
    EXPECT_GT(swollen, x + 0.03f);
    EXPECT_LE(swollen, x + 0.05f);
    EXPECT_EQ(f.named("bossHit"), 1) << "sparks where the shot struck";
    f.game.stepSeconds(2);
    EXPECT_NEAR(b.transform().localScale().x, x, 1e-4);
}
