#include <gtest/gtest.h>

#include "PowersFixture.h"
#include "wiring/Names.h"

namespace {

struct BombFixture : PowersFixture {
    // Steps until the bomb has slowed time down (or gives up after 3 s).
    bool stepToSlowDown() {
        return game.stepUntil([&] { return engine::Time::timeScale() < 0.5f; }, 180);
    }
    // Steps until the killing zone is on.
    bool stepToBurst() {
        return game.stepUntil([&] { return bomb().activeSelf() && bomb().child(3).activeSelf(); }, 600);
    }
};

}  // namespace

TEST(Bomb, RisesSlowsTimeFlashesThenBurstsAndSleepsAgain) {
    BombFixture f;
    const float step = f.ui().startFixedDeltaTime;
    const int big = f.played(soundManger::bigBlast), small = f.played(soundManger::smallBlast);
    f.release(2);
    EXPECT_FALSE(f.ui().anyPowerDrop);
    engine::GameObject& bomb = f.bomb();
    ASSERT_TRUE(bomb.activeSelf());
    EXPECT_NEAR(bomb.transform().position().x, f.shipX(), 1e-4);
    EXPECT_TRUE(bomb.child(0).activeSelf());
    EXPECT_FALSE(bomb.child(1).activeSelf());
    EXPECT_FALSE(bomb.child(3).activeSelf());

    ASSERT_TRUE(f.stepToSlowDown());
    EXPECT_GE(bomb.transform().position().y, 3);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), f.ui().slowDownFactor);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), step * f.ui().slowDownFactor);
    // The whole game runs at the factor: half a real second is a twentieth of one in the game.
    const double before = f.world().clock().time;
    f.game.stepFrames(30);
    EXPECT_NEAR(f.world().clock().time - before, 0.05, 0.002);
    EXPECT_TRUE(bomb.child(1).activeSelf()) << "the flash";
    EXPECT_FALSE(bomb.child(3).activeSelf());

    ASSERT_TRUE(f.stepToBurst());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), f.ui().startTimeScale);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), step);
    EXPECT_FALSE(bomb.child(0).activeSelf());
    EXPECT_FALSE(bomb.child(1).activeSelf());
    EXPECT_TRUE(bomb.child(2).activeSelf());
    EXPECT_TRUE(bomb.child(3).compareTag("bombBiredKiller"));
    EXPECT_EQ(f.played(soundManger::bigBlast) - big, 1);
    EXPECT_EQ(f.played(soundManger::smallBlast) - small, 1);
    EXPECT_EQ(PowerStats::bombBursts, 1);

    f.game.stepSeconds(1.4);
    EXPECT_TRUE(bomb.activeSelf());
    f.game.stepSeconds(0.2);
    EXPECT_FALSE(bomb.activeSelf());
    EXPECT_EQ(PowerStats::used[2], 1);
}

TEST(Bomb, TheBurstClearsTheShotsOfThatMomentButNotLaterOnes) {
    BombFixture f;
    f.release(2);
    ASSERT_TRUE(f.stepToSlowDown());
    std::vector<engine::Ref<engine::GameObject>> before;
    for (float x : {-2.0f, 0.5f, 2.0f}) before.push_back(f.shotAt({x, 4, 0}).ref());
    ASSERT_TRUE(f.stepToBurst());
    for (auto& s : before) EXPECT_FALSE(s);
    engine::Ref<engine::GameObject> after = f.shotAt({-2, 0, 0}).ref();
    f.game.stepSeconds(1.6);
    EXPECT_TRUE(after);
}

// The burst puts back the battle's own time, even when something else changed it meanwhile.
TEST(Bomb, TheBurstRestoresTheTimeSavedAtTheBattlesStart) {
    BombFixture f;
    f.release(2);
    ASSERT_TRUE(f.stepToSlowDown());
    engine::Time::setTimeScale(0.3f);
    engine::Time::setFixedDeltaTime(0.007f);
    ASSERT_TRUE(f.stepToBurst());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), f.ui().startTimeScale);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), f.ui().startFixedDeltaTime);
}

TEST(Bomb, ABirdInTheKillingZoneDiesWhateverItsHitsAndCountsItsPoints) {
    BombFixture f;
    f.parkBirds();
    GC& gc = f.gc();
    const int points = gc.killPoint;
    birdMove& bird = f.bird(kE10, {1.5f, 2.5f, 0});  // four hits, none taken
    engine::Ref<engine::GameObject> ref = &bird.gameObject();
    f.release(2);
    ASSERT_TRUE(f.stepToBurst());
    f.game.stepFrames(3);
    EXPECT_FALSE(ref);
    EXPECT_EQ(gc.E10Ball, 1);
    EXPECT_EQ(gc.killPoint - points, 25);
    EXPECT_EQ(gc.circle, 0);
}

// A level-complete panel or a dying boss sets bombDisable: the bomb pressed then stays on the
// button for later, and a bomb still in the air is gone at once with the power spent, and the
// game's time is its own again.
TEST(Bomb, ABombPressedWhileDisabledStaysHeld) {
    BombFixture f;
    f.gc().bombDisable = true;
    f.release(2);
    f.game.stepFrames(1);
    EXPECT_FALSE(f.bomb().activeSelf());
    EXPECT_TRUE(f.ui().anyPowerDrop);
    EXPECT_EQ(f.ui().whatPowerUse, 2);
    EXPECT_TRUE(f.ui().powerButton->activeSelf());
    EXPECT_EQ(PowerStats::used[2], 0);
    f.gc().bombDisable = false;
    ASSERT_TRUE(f.game.press(ops::powerUse));
    EXPECT_FALSE(f.ui().anyPowerDrop);
    ASSERT_TRUE(f.stepToBurst());
    EXPECT_EQ(PowerStats::bombBursts, 1);
}

TEST(Bomb, ABombInTheAirWhenDisabledIsCancelledOnItsNextFrame) {
    {
        BombFixture f;
        const int big = f.played(soundManger::bigBlast);
        f.release(2);
        ASSERT_TRUE(f.stepToSlowDown());
        f.gc().bombDisable = true;
        f.game.stepFrames(1);
        EXPECT_FALSE(f.bomb().activeSelf());
        EXPECT_FALSE(f.ui().anyPowerDrop);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), f.ui().startTimeScale);
        EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), f.ui().startFixedDeltaTime);
        // Nothing of the cancelled throw comes later.
        f.game.stepSeconds(3);
        EXPECT_FALSE(f.bomb().activeSelf());
        EXPECT_EQ(PowerStats::bombBursts, 0);
        EXPECT_EQ(f.played(soundManger::bigBlast), big);

        // The next throw, with the panel gone, starts afresh from the ship.
        f.gc().bombDisable = false;
        f.release(2);
        EXPECT_TRUE(f.bomb().child(0).activeSelf());
        ASSERT_TRUE(f.stepToBurst());
        EXPECT_EQ(PowerStats::bombBursts, 1);
    }
}
