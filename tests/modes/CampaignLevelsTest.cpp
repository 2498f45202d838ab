/*
 * Checks the rules of the campaign levels: counting kills, countdowns, speed steps, and what
 * winning saves, shows and puts back. A test starts a level through CampaignFixture, raises the
 * kill counters on GC in place of real birds, and steps frames while levels works them off. In one
 * frame levels takes a counter's whole value off the target but lowers the counter itself by just
 * one, so a value above 1 counts again on later frames. Many expected numbers here follow from
 * that. Speeds and bird numbers are changes on top of the difficulty's own values, and a won level
 * must take them back.
 */
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "wiring/Names.h"

TEST(CampaignLevels, KillsInOneFrameComeOffAtOnceAndTheCounterFollowsOneByOne) {
    CampaignFixture f(Mode::easy, 0);
    f.start();
    levels& l = f.director();
    // Targets are drawn afresh for a level, so the checks are relative to this one. Two kills take
    // off 2 and leave 1 waiting, which takes off 1 more on the next frame: 3 in all.
    const int target = l.counter;
    f.gc().E1Ball = 2;
    f.game.stepFrames(1);
    EXPECT_EQ(l.counter, target - 2);
    EXPECT_EQ(f.gc().E1Ball, 1);
    EXPECT_EQ(f.first(), std::to_string(target - 2));
    f.game.stepFrames(1);
    EXPECT_EQ(l.counter, target - 3);
    EXPECT_EQ(f.gc().E1Ball, 0);
    f.game.stepFrames(3);
    EXPECT_EQ(l.counter, target - 3);
    EXPECT_EQ(l.currentLevel, 0);
}

TEST(CampaignLevels, LevelOneNeedsBothCountersAndAFirstTargetAtZeroStaysThere) {
    CampaignFixture f(Mode::easy, 1);
    f.start();
    levels& l = f.director();
    EXPECT_TRUE(CampaignFixture::shown(l.leftEnemyNumber));
    EXPECT_TRUE(CampaignFixture::shown(l.two_leftEnemyNumber));
    f.gc().E2V1Ball = l.counter;  // exactly enough, and more still queued behind
    f.game.stepFrames(1);
    EXPECT_EQ(l.counter, 0);
    // The counter on GC is not used up yet: a target of 10, say, leaves 9 waiting. These frames
    // would push the target below zero if it did not stop there.
    f.game.stepFrames(4);
    EXPECT_EQ(l.counter, 0);
    EXPECT_EQ(f.first(), "0");
    EXPECT_EQ(l.currentLevel, 1);
    f.gc().E1V1Ball = l.two_Counter - 1;
    f.game.stepFrames(1);
    EXPECT_EQ(l.two_Counter, 1);
    EXPECT_EQ(l.currentLevel, 1);
    // Setting 1 also replaces what was left of the last value, so this frame takes off exactly the
    // one still missing.
    f.gc().E1V1Ball = 1;
    f.game.stepFrames(1);
    EXPECT_EQ(l.currentLevel, 2);
}

TEST(CampaignLevels, WinningBanksTheKillPointsAndShowsTheNextPanelWithFireworks) {
    CampaignFixture f(Mode::easy, 0);
    levels& l = f.director();
    // The first panel of a campaign: no fireworks, no cracker sounds.
    EXPECT_TRUE(CampaignFixture::shown(l.levelCompaletPanel));
    EXPECT_EQ(CampaignFixture::text(l.currentLevelNo), "LEVEL: 0-11");
    EXPECT_FALSE(l.fireCraker->isEmitting());
    EXPECT_FALSE(l.isCalling(&levels::fireCrackerSoundPlay));
    EXPECT_FALSE(f.gc().nowBirdSpone);

    f.start();
    EXPECT_FALSE(CampaignFixture::shown(l.levelCompaletPanel));
    EXPECT_TRUE(f.gc().nowBirdSpone);
    // Points earned in the battle reach the wallet with the win. The wallet was empty before, so
    // the panel shows the same 37.
    f.gc().killPoint += 37;
    f.gc().E1Ball = l.counter;
    f.game.stepFrames(2);
    EXPECT_EQ(l.currentLevel, 1);
    EXPECT_EQ(gameManager::currentLevel, 1);
    EXPECT_EQ(SaveSystem::GetInt("currentLevel", -1), 1);
    // The key ends in a space. Without it the lookup would miss and return -1.
    EXPECT_EQ(SaveSystem::GetInt("killPointGameManager ", -1), 37);
    EXPECT_EQ(SaveSystem::GetInt("maxLevelReach", -1), 1);
    EXPECT_TRUE(CampaignFixture::shown(l.levelCompaletPanel));
    EXPECT_EQ(CampaignFixture::text(l.currentLevelNo), "LEVEL: 1-11");
    EXPECT_EQ(CampaignFixture::text(l.killLevelComplete), "$ 37");
    EXPECT_TRUE(l.fireCraker->isEmitting());
    EXPECT_TRUE(l.isCalling(&levels::fireCrackerSoundPlay));
    EXPECT_FALSE(f.gc().nowBirdSpone);
    EXPECT_TRUE(f.gc().bombDisable);
    // While the panel is up, whatever is left of the last level is swept away.
    engine::GameObject& straggler = f.world().create("straggler");
    straggler.setTag("enemy");
    // A Ref turns false once its object is destroyed, whereas the plain reference above must not
    // be used after that.
    engine::Ref<engine::GameObject> ref = &straggler;
    f.game.stepFrames(2);
    EXPECT_FALSE(ref);
}

TEST(CampaignLevels, AStartButtonPressedTwiceStartsTheLevelOnce) {
    CampaignFixture f(Mode::easy, 3);
    levels& l = f.director();
    // Pressed directly and not through start(), which would wait until the panel has left. The
    // second call has to come while the first sequence is still running.
    ASSERT_TRUE(f.game.press(ops::clickStartLevel));
    l.clickStartLevel();  // a second press while the panel leaves
    EXPECT_EQ(l.runningSequences(), 1);
    f.game.stepSeconds(0.4);
    EXPECT_TRUE(l.check);
    EXPECT_EQ(l.runningSequences(), 0);
}

TEST(CampaignLevels, NoEscapeLevelStartsOverWhenABirdGetsAway) {
    CampaignFixture f(Mode::easy, 8);
    levels& l = f.director();
    // The text counts up while the counter runs down from 10, so an untouched counter of 10 reads
    // as 0/10.
    EXPECT_EQ(f.first(), "0/10");
    EXPECT_FLOAT_EQ(l.leftEnemyNumber_Text->fontSize(), 70);
    f.start();
    EXPECT_TRUE(f.gc().startBirdMissCheck);
    // An escape before any kill still reads 0/10.
    f.gc().birdMiss = true;
    f.game.stepFrames(1);
    EXPECT_EQ(f.first(), "0/10");
    EXPECT_FALSE(f.gc().birdMiss);

    // One kill of each of seven kinds, a frame apart, shows that they all count towards the same
    // ten.
    std::int32_t* kinds[] = {&f.gc().E1Ball, &f.gc().E2Ball, &f.gc().E3Ball, &f.gc().E4Ball,
                             &f.gc().E5Ball, &f.gc().E6Ball, &f.gc().E7Ball};
    for (std::int32_t* k : kinds) {
        *k = 1;
        f.game.stepFrames(1);
    }
    EXPECT_EQ(f.first(), "7/10");
    f.gc().birdMiss = true;
    f.game.stepFrames(1);
    EXPECT_EQ(f.first(), "0/10");
    EXPECT_EQ(l.counter, 10);

    // Four at once count four, then the queue behind them counts again as it runs down.
    f.gc().E3Ball = 4;
    f.game.stepFrames(1);
    EXPECT_EQ(f.first(), "4/10");
    f.game.stepFrames(1);
    EXPECT_EQ(f.first(), "7/10");
    f.game.stepFrames(1);
    EXPECT_EQ(f.first(), "9/10");
    // So far 4, 3 and 2 make 9. The last one waiting brings it to 10 on the next frame and wins
    // the level.
    EXPECT_EQ(l.currentLevel, 8);
    f.game.stepFrames(1);
    EXPECT_EQ(l.currentLevel, 9);
    EXPECT_FALSE(f.gc().startBirdMissCheck);
    EXPECT_FLOAT_EQ(l.leftEnemyNumber_Text->fontSize(), 80);
}

TEST(CampaignLevels, LevelFourSpeedsTheBirdsUpAndPutsTheDifficultyBack) {
    CampaignFixture f(Mode::hard, 4);
    GC& gc = f.gc();
    // Level 4 adds one bird and 0.3 to both speeds. Hard has 3, 0.6 and 1.0 of its own, which
    // gives 4, 0.9 and 1.3 here.
    EXPECT_EQ(gc.noOfCircleOnScreen, 4);
    EXPECT_FLOAT_EQ(gc.enemyMaxSpeed, 0.9f);
    EXPECT_FLOAT_EQ(gc.globleEnemyBulletSpeed, 1.3f);
    f.start();
    gc.E7Ball = f.director().counter;
    f.game.stepFrames(2);
    EXPECT_EQ(f.director().currentLevel, 5);
    // Level 5's own extra bird on screen sits on top of the difficulty's three.
    EXPECT_EQ(gc.noOfCircleOnScreen, 4);
    EXPECT_FLOAT_EQ(gc.enemyMaxSpeed, 0.6f);
    EXPECT_FLOAT_EQ(gc.globleEnemyBulletSpeed, 1.0f);
    EXPECT_FLOAT_EQ(f.director().bossHealthBar->fillAmount(), 1);
}

TEST(CampaignLevels, LevelFiveCountsDownOnlyOnceStartedAndSpeedsUpBelowTenSeconds) {
    CampaignFixture f(Mode::easy, 5);
    levels& l = f.director();
    GC& gc = f.gc();
    const float from = l.timer;
    ASSERT_GE(from, 25);
    ASSERT_LE(from, 32);
    EXPECT_TRUE(CampaignFixture::shown(l.two_leftEnemyNumber));
    EXPECT_FALSE(CampaignFixture::shown(l.two_leftEnemyIcon));
    EXPECT_FALSE(CampaignFixture::shown(l.leftEnemyNumber));
    f.game.stepSeconds(3);
    // The panel is still up, so three seconds of waiting must not cost any of the countdown.
    EXPECT_FLOAT_EQ(l.timer, from);
    f.start();
    EXPECT_TRUE(gc.startTrangleAttack);
    EXPECT_EQ(gc.noOfCircleOnScreen, 3);
    // Stops a little above the ten-second mark, where the speed must still be the 0 of easy. Below
    // the mark both speeds go up by 0.5.
    ASSERT_TRUE(f.game.stepUntil([&] { return l.timer < 10.5f; }));
    EXPECT_FLOAT_EQ(gc.enemyMaxSpeed, 0);
    EXPECT_EQ(f.second(), "TIME: " + std::to_string(static_cast<int>(std::lround(l.timer))));
    ASSERT_TRUE(f.game.stepUntil([&] { return l.timer < 9; }));
    EXPECT_FLOAT_EQ(gc.enemyMaxSpeed, 0.5f);
    EXPECT_FLOAT_EQ(gc.globleEnemyBulletSpeed, 0.5f);
    ASSERT_TRUE(f.game.stepUntil([&] { return l.currentLevel == 6; }));
    EXPECT_EQ(gc.noOfCircleOnScreen, 2);
    EXPECT_FLOAT_EQ(gc.enemyMaxSpeed, 0);
    EXPECT_FLOAT_EQ(gc.globleEnemyBulletSpeed, 0);
    EXPECT_FALSE(gc.startTrangleAttack);
}

TEST(CampaignLevels, LevelNineStepsUpOnlyAtTheMarksItsCountdownPasses) {
    struct Case {
        Mode mode;
        float from;
        // Hard starts at 55 and passes the 50 mark, which adds 0.3 to both speeds. Easy starts at
        // 40, already below it, and must not get that step.
        bool fiftyStep;
        int birds;
        float maxSpeed, bulletSpeed;
    };
    const Case cases[] = {{Mode::easy, 40, false, 2, 0, 0}, {Mode::hard, 55, true, 3, 0.6f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        CampaignFixture f(c.mode, 9);
        levels& l = f.director();
        GC& gc = f.gc();
        EXPECT_FLOAT_EQ(l.timer, c.from);
        f.start();
        ASSERT_TRUE(f.game.stepUntil([&] { return l.timer < 49; }));
        const float fifty = c.fiftyStep ? 0.3f : 0;
        EXPECT_FLOAT_EQ(gc.enemyMaxSpeed, c.maxSpeed + fifty);
        ASSERT_TRUE(f.game.stepUntil([&] { return l.timer < 25.5f; }));
        // Read between two steps: one extra bird by now, a second by 20 seconds, along with 0.2
        // more speed. On hard that makes 3, 4, 5 birds and a top speed of 0.6, 0.9, 1.1.
        EXPECT_EQ(gc.noOfCircleOnScreen, c.birds + 1);
        ASSERT_TRUE(f.game.stepUntil([&] { return l.timer < 20; }));
        EXPECT_EQ(gc.noOfCircleOnScreen, c.birds + 2);
        EXPECT_FLOAT_EQ(gc.enemyMaxSpeed, c.maxSpeed + fifty + 0.2f);
        EXPECT_FLOAT_EQ(gc.globleEnemyBulletSpeed, c.bulletSpeed + fifty + 0.2f);
        ASSERT_TRUE(f.game.stepUntil([&] { return l.currentLevel == 10; }));
        EXPECT_EQ(gc.noOfCircleOnScreen, c.birds);
        EXPECT_FLOAT_EQ(gc.enemyMaxSpeed, c.maxSpeed);
        EXPECT_FLOAT_EQ(gc.globleEnemyBulletSpeed, c.bulletSpeed);
        EXPECT_TRUE(l.check2);
    }
}

TEST(CampaignLevels, ACountdownStandsStillWhileTheShipIsDown) {
    CampaignFixture f(Mode::easy, 9);
    levels& l = f.director();
    f.start();
    // A second of play first, so the countdown is already running when the ship goes down.
    f.game.stepSeconds(1);
    f.gc().playerDie();
    const float at = l.timer;
    f.game.stepSeconds(2);
    EXPECT_FLOAT_EQ(l.timer, at);
}

TEST(CampaignLevels, LevelSixPutsUpTheLaserWallsAndTakesThemDownWhenWon) {
    CampaignFixture f(Mode::easy, 6);
    f.start();
    EXPECT_FALSE(f.director().electricLaserDestory);
    int walls = 0;
    // Other things may carry the same tag, so walls are told apart by name. Each match adds 1,
    // since a bool counts as 0 or 1.
    for (engine::GameObject* o : f.world().findAllWithTag("bullet")) walls += o->name() == "electricLaser";
    EXPECT_EQ(walls, 2);
    f.gc().E5Ball = f.director().counter;
    f.game.stepFrames(3);
    EXPECT_EQ(f.director().currentLevel, 7);
    // Passes as well when nothing with the tag is left, which is just as good: no wall may outlast
    // the level.
    for (engine::GameObject* o : f.world().findAllWithTag("bullet")) EXPECT_NE(o->name(), "electricLaser");
}
