/*
 * Holds the campaign's random targets and countdowns, and the battle values fixed by difficulty,
 * to tables of expected results. The first two tests build a CampaignFixture for each table row,
 * read the drawn value, call setUpAgain() for another and gather them in a set. Comparing whole
 * sets fails on a value outside the bounds and also on one that never turns up.
 */
#include <gtest/gtest.h>

#include "CampaignFixture.h"

namespace {

// Both ends are included: range(4, 6) is {4, 5, 6}. A from above to gives an empty set.
std::set<int> range(int from, int to) {
    std::set<int> s;
    for (int v = from; v <= to; ++v) s.insert(v);
    return s;
}

// Enough for each value to turn up: with eight equally likely values, as in 25 to 32, the chance
// of missing one is about 8 * (7/8)^80, or 0.0002.
constexpr int kDraws = 80;

}  // namespace

// Every value a level's target can take, drawn again and again in one battle.
TEST(CampaignTargets, EachLevelDrawsFromItsDifficultysBounds) {
    struct Case {
        Mode mode;
        int level;
        std::set<int> first, second;
    };
    const Case cases[] = {
        {Mode::easy, 0, range(4, 6), {}},   {Mode::hard, 0, range(8, 9), {}},   {Mode::god, 0, range(8, 12), {}},
        {Mode::easy, 1, range(3, 4), range(3, 4)}, {Mode::hard, 1, range(6, 8), range(6, 8)},
        {Mode::hard, 2, {10}, {}},          {Mode::hard, 4, {11}, {}},          {Mode::hard, 10, {15}, {}},
        {Mode::easy, 6, range(5, 6), {}},   {Mode::god, 10, range(16, 18), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " difficulty " + std::to_string(static_cast<int>(c.mode)));
        CampaignFixture f(c.mode, c.level);
        std::set<int> first, second;
        for (int i = 0; i < kDraws; ++i) {
            first.insert(f.director().counter);
            // An empty second set means two_Counter is not looked at, and the comparison after the
            // loop is empty against empty.
            if (!c.second.empty()) second.insert(f.director().two_Counter);
            // Compared before setUpAgain(), which draws a new counter.
            EXPECT_EQ(f.first(), std::to_string(f.director().counter));
            f.setUpAgain();
        }
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
    }
}

TEST(CampaignTargets, CountdownsStartFromTheDifficultysSeconds) {
    struct Case {
        Mode mode;
        int level;
        std::set<int> seconds;
    };
    const Case cases[] = {{Mode::easy, 5, range(25, 32)}, {Mode::hard, 5, range(40, 47)}, {Mode::god, 5, range(55, 62)},
                          {Mode::easy, 9, {40}},          {Mode::hard, 9, {55}},          {Mode::god, 9, {70}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " difficulty " + std::to_string(static_cast<int>(c.mode)));
        CampaignFixture f(c.mode, c.level);
        std::set<int> seconds;
        for (int i = 0; i < kDraws; ++i) {
            const float t = f.director().timer;
            // The cast below drops fractions, so 25.5 would pass as 25 in the set; this catches
            // it.
            EXPECT_EQ(t, static_cast<float>(static_cast<int>(t)));
            seconds.insert(static_cast<int>(t));
            f.setUpAgain();
        }
        EXPECT_EQ(seconds, c.seconds);
    }
}

TEST(CampaignTargets, ADifficultySetsTheBossesAndTheBirdsBeforeTheFirstFrame) {
    struct Case {
        Mode mode;
        int boss1, boss2, boss3, birdsOnScreen;
        float bulletSpeed, maxSpeed;
        const char* name;
    };
    const Case cases[] = {{Mode::easy, 70, 100, 50, 2, 0, 0, "easy"},
                          {Mode::hard, 90, 120, 70, 3, 1.0f, 0.6f, "hard"},
                          {Mode::god, 110, 140, 80, 3, 1.5f, 1.2f, "god"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CampaignFixture f(c.mode, 0);
        GC& gc = f.gc();
        EXPECT_EQ(gc.boss1DieLimit, c.boss1);
        EXPECT_EQ(gc.boss2DieLimit, c.boss2);
        EXPECT_EQ(gc.boss3DieLimit, c.boss3);
        EXPECT_EQ(gc.noOfCircleOnScreen, c.birdsOnScreen);
        EXPECT_FLOAT_EQ(gc.globleEnemyBulletSpeed, c.bulletSpeed);
        EXPECT_FLOAT_EQ(gc.enemyMaxSpeed, c.maxSpeed);
        // The name is both the trace label and the exact text difficultyMod must show.
        EXPECT_EQ(CampaignFixture::text(f.director().difficultyMod), c.name);
    }
}
