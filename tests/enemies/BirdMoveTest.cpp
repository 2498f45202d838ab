/*
 * Checks the random values a bird draws and how it crosses the field. Birds are placed at the
 * controller's spawn points or on the centre line; the side they start from sets their direction,
 * and the tests follow their position frame by frame. A bird that leaves on the far side must give
 * back its place in the controller's circle count, which the fixture raised when it made the bird.
 */
#include <gtest/gtest.h>

#include "EnemyFixture.h"
#include "battle/positons.h"

namespace {
// Point 0 is the right-hand entry, whose birds fly left, and point 1 the left-hand one. Point 3
// marks the right edge, where birds from point 1 leave.
engine::Vec3 spawnPoint(EnemyFixture& f, int i) { return f.gc()._positions->sponPosition[i]->transform().position(); }
}  // namespace

TEST(BirdDraws, WithEveryControllerRangeAtZeroStayInTheBaseBands) {
    EnemyFixture f;
    GC& gc = f.gc();
    gc.enemyMinSpeed = gc.enemyMaxSpeed = 0;
    gc.enemyLowMagnitude = gc.enemyHighMagnitude = 0;
    gc.enemyLowAmplitude = gc.enemyHighAmplitude = 0;
    // Both start outside every band, so the first bird's values replace them.
    float lowest[3] = {100, 100, 100}, highest[3] = {-100, -100, -100};
    for (int k = 0; k < 240; ++k) {
        birdMove& b = f.bird(static_cast<Kind>(k % 12), spawnPoint(f, k % 2));
        f.game.stepFrames(1);
        const float v[3] = {b.speed, b.magnitude, b.amplitude};
        for (int i = 0; i < 3; ++i) {
            lowest[i] = std::min(lowest[i], v[i]);
            highest[i] = std::max(highest[i], v[i]);
        }
        f.world().destroy(&b.gameObject());
    }
    // Speed, magnitude and amplitude, in the order of v. parkBirds cancels these same ends: 2.5 -
    // 2.5 and 4.5 - 4.5 both leave a speed of 0.
    const float bands[3][2] = {{2.5f, 4.5f}, {0, 6}, {0, 1.5f}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(lowest[i], bands[i][0]);
        EXPECT_LE(highest[i], bands[i][1]);
        // The draws cover the band, not a corner of it.
        EXPECT_LT(lowest[i], bands[i][0] + 0.15f * (bands[i][1] - bands[i][0]));
        // For speed the margin is 0.15 * 2 = 0.3, so some draw must fall below 2.8 and another
        // above 4.2.
        EXPECT_GT(highest[i], bands[i][1] - 0.15f * (bands[i][1] - bands[i][0]));
    }
}

TEST(BirdTravel, CrossesAtItsSpeedBobbingAboutTheSpawnLine) {
    EnemyFixture f;
    f.gc().ShildOn = true;
    birdMove& b = f.bird(kE6, spawnPoint(f, 0));
    f.game.stepFrames(1);
    ASSERT_TRUE(b.sponeLeft);
    ASSERT_FALSE(b.sponeRight);
    const float x0 = b.transform().position().x;
    float lowest = 100, highest = -100;
    for (int i = 0; i < 30; ++i) {
        f.game.stepFrames(1);
        const float y = b.transform().position().y;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
    }
    // Thirty frames are half a second, and x falls because this bird flies left.
    EXPECT_NEAR(x0 - b.transform().position().x, b.speed * 0.5f, 0.1f);
    EXPECT_GE(lowest, 2.5f - b.amplitude - 0.2f);
    EXPECT_LE(highest, 2.5f + b.amplitude + 0.2f);
}

TEST(BirdTravel, ABirdCreatedOnTheCentreLineNeitherTravelsNorLeaves) {
    EnemyFixture f;
    f.gc().ShildOn = true;
    birdMove& b = f.bird(kE5, {0, 2.5f, 0});
    engine::Ref<engine::GameObject> ref = &b.gameObject();
    f.game.stepSeconds(8);
    ASSERT_TRUE(ref);
    EXPECT_FALSE(b.sponeLeft);
    EXPECT_FALSE(b.sponeRight);
    EXPECT_EQ(b.transform().position(), (engine::Vec3{0, 2.5f, 0}));
    EXPECT_EQ(f.gc().circle, 1);
}

TEST(BirdTravel, LeavingTheFarSideLowersTheCountAndReportsAMissOnlyWhenAsked) {
    for (bool check : {false, true}) {
        SCOPED_TRACE(check ? "miss check on" : "miss check off");
        EnemyFixture f;
        f.gc().ShildOn = true;
        f.gc().startBirdMissCheck = check;
        birdMove& b = f.bird(kE1, spawnPoint(f, 1));  // the left entry: travels right
        engine::Ref<engine::GameObject> ref = &b.gameObject();
        const float leaveAt = spawnPoint(f, 3).x + 1;
        float lastX = -100;
        for (int i = 0; i < 600 && ref; ++i) {
            // Read before the step, so after the loop it holds the bird's place one frame before
            // it went.
            lastX = ref->transform().position().x;
            f.game.stepFrames(1);
        }
        ASSERT_FALSE(ref);
        // It went in the frame it came a unit past the edge, not before.
        EXPECT_LE(lastX, leaveAt);
        EXPECT_GT(lastX, leaveAt - 0.2f);
        EXPECT_EQ(f.gc().circle, 0);
        EXPECT_EQ(f.gc().birdMiss, check);
        EXPECT_EQ(f.gc().E1Ball, 0);
        EXPECT_EQ(f.named("enemyBlast0"), 0);  // no kill, no effect
    }
}
