/*
 * Plays the last stretch of a campaign and the ways out of it: boss fights, the end screen of each
 * difficulty, leaving or restarting, and what a later launch finds in the save. The tests put
 * CampaignFixture at a level, then raise a counter on GC, set the timer or press a button, and
 * step frames so that levels can react. Results are read from levels, from the statics of
 * gameManager and from SaveSystem, which the fixture resets when it is built. Tests that span two
 * launches carry the save file over from one fixture to the next.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "CampaignFixture.h"
#include "menu/MenuFixture.h"
#include "platform/core/Report.h"
#include "wiring/Names.h"

TEST(CampaignBosses, TheHealthBarFollowsTheBossAndItsDeathWinsTheLevel) {
    struct Case {
        int level;
        // A pointer to member lets one loop body raise a different boss counter for each case.
        std::int32_t GC::*counter;
        // Winning level 11 leads to level 12, the end screen, and the health display is still up
        // in the frame of the win. It goes one frame later, as the next test checks.
        bool displayStays;
    };
    const Case cases[] = {{3, &GC::boss1Ball, false}, {7, &GC::boss2Ball, false}, {11, &GC::boss3Ball, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        CampaignFixture f(Mode::easy, c.level);
        levels& l = f.director();
        EXPECT_TRUE(CampaignFixture::shown(l.bossHealthSystem));
        EXPECT_FALSE(CampaignFixture::shown(l.leftEnemyNumber));
        EXPECT_FALSE(CampaignFixture::shown(l.two_leftEnemyNumber));
        EXPECT_TRUE(f.gc().birds.size() == 1 && f.gc().birds[0].empty());
        f.start();
        // The bar copies this fraction on the next frame, so 0.4 has to appear there unchanged.
        f.gc().fillerAmount = 0.4f;
        f.game.stepFrames(1);
        EXPECT_FLOAT_EQ(l.bossHealthBar->fillAmount(), 0.4f);
        f.gc().*c.counter = 1;
        f.game.stepFrames(1);
        EXPECT_EQ(l.currentLevel, c.level + 1);
        EXPECT_EQ(CampaignFixture::shown(l.bossHealthSystem), c.displayStays);
        if (c.level == 3) {
            EXPECT_EQ(f.gc().boss1Ball, 0);
        }
    }
}

TEST(CampaignEnd, EachDifficultyLeadsToTheNextAndTheNextCampaignStartsThere) {
    struct Case {
        Mode played;
        bool finalPanel;
        // Null for god, whose final panel has no such word to check.
        const char* next;  // the end panel's word for what comes next
        const char* nextName;
        int nextBoss1Hits;
    };
    const Case cases[] = {{Mode::easy, false, "Hard", "hard", 90},
                          {Mode::hard, false, "God", "god", 110},
                          {Mode::god, true, nullptr, "easy", 70}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nextName);
        CampaignFixture f(c.played, 11);
        levels& l = f.director();
        f.start();
        f.gc().boss3Ball = 1;
        // The end takes two frames: the first moves the level from 11 to 12, the second shows the
        // panel, moves the difficulty on and saves level 0.
        f.game.stepFrames(1);
        EXPECT_EQ(l.currentLevel, 12);
        f.game.stepFrames(1);
        EXPECT_TRUE(l.endScreenReached);
        EXPECT_EQ(CampaignFixture::shown(l.finalTheEndPanel), c.finalPanel);
        EXPECT_EQ(CampaignFixture::shown(l.theEndPanel), !c.finalPanel);
        if (c.next) {
            EXPECT_EQ(CampaignFixture::text(l.EndPanelModText), c.next);
        }
        EXPECT_FALSE(CampaignFixture::shown(l.bossHealthSystem));
        EXPECT_FALSE(CampaignFixture::shown(l.levelCompaletPanel));
        EXPECT_EQ(SaveSystem::GetInt("currentLevel", -1), 0);
        EXPECT_EQ(SaveSystem::GetInt("maxLevelReach", -1), 0);
        EXPECT_EQ(gameManager::maxLevelReach, 0);

        // Once only: a later frame at the end screen neither saves nor moves on again.
        SaveSystem::SetInt("currentLevel", 7);
        // The flags already name the next difficulty here, so a second move would change them.
        // Likewise the 7 just saved is a marker that a second save would overwrite.
        const bool easy = gameManager::easyMod, hard = gameManager::hardMod, god = gameManager::godMod;
        f.game.stepFrames(5);
        EXPECT_EQ(SaveSystem::GetInt("currentLevel", -1), 7);
        EXPECT_EQ(gameManager::easyMod, easy);
        EXPECT_EQ(gameManager::hardMod, hard);
        EXPECT_EQ(gameManager::godMod, god);
        // Takes the marker out again, so it cannot pass for saved progress in the campaign started
        // next.
        SaveSystem::SetInt("currentLevel", 0);

        // The end panel's way on: a fresh campaign in the next difficulty.
        ASSERT_TRUE(f.game.press(ops::startAgain));
        f.game.stepFrames(2);
        // The director is looked up again, since the one behind l may have gone with the scene
        // that was left.
        levels& next = f.director();
        EXPECT_EQ(next.currentLevel, 0);
        EXPECT_EQ(CampaignFixture::text(next.difficultyMod), c.nextName);
        // The hit limit shows that the difficulty really took effect: 90 after easy, 110 after
        // hard, and 70 after god, which leads round to easy.
        EXPECT_EQ(f.gc().boss1DieLimit, c.nextBoss1Hits);
        EXPECT_EQ(SaveSystem::GetBool("easyMod", false), std::string(c.nextName) == "easy");
        EXPECT_EQ(SaveSystem::GetBool("hardMod", false), std::string(c.nextName) == "hard");
        EXPECT_EQ(SaveSystem::GetBool("godMod", false), std::string(c.nextName) == "god");
    }
}

TEST(CampaignEnd, TheHardEndPanelNamesGodInPurpleBeforeItIsWon) {
    CampaignFixture f(Mode::hard, 11);
    levels& l = f.director();
    // Level 11 is set up here but not started, so this is the text of the set-up, in lower case.
    // After the win the panel reads "God", as the test above checks.
    EXPECT_EQ(CampaignFixture::text(l.EndPanelModText), "god");
    EXPECT_EQ(l.EndPanelModText->color().r, l.perpal.r);
    EXPECT_EQ(l.EndPanelModText->color().b, l.perpal.b);
}

TEST(CampaignLeaving, SaveAndLeaveKeepsTheLevelAndTheShipTheOtherExitsStartOver) {
    std::filesystem::path kept;
    {
        CampaignFixture f(Mode::easy, 6);
        f.start();
        f.ship()._health->greenBar = 3;
        ASSERT_TRUE(f.game.press(ops::saveGame));
        f.game.stepFrames(1);
        ASSERT_EQ(f.world().scenes().activeName(), "mainManu");
        // The copy lies outside the fixture's data folder, because the second launch needs it
        // after this fixture is gone. Overwriting keeps a leftover of an earlier run from failing
        // the copy.
        kept = std::filesystem::temp_directory_path() / "featherstorm-campaign-kept.dat";
        std::filesystem::copy_file(f.saveFile(), kept, std::filesystem::copy_options::overwrite_existing);
    }
    {
        // A new launch: the campaign goes on at the saved level with the saved health, and
        // the statistics know how far it went.
        CampaignFixture f(Mode::easy, 0, kept);
        // Given an earlier save, the fixture does not apply its mode and level arguments, so the 6
        // comes from the file and not from the 0 passed above.
        EXPECT_EQ(gameManager::maxLevelReach, 6);
        EXPECT_EQ(f.director().currentLevel, 6);
        EXPECT_EQ(CampaignFixture::text(f.director().currentLevelNo), "LEVEL: 6-11");
        EXPECT_EQ(f.ship()._health->greenBar, 3);
    }
    std::filesystem::remove(kept);

    for (const char* exit : {ops::startAgain, ops::mainManu}) {
        SCOPED_TRACE(exit);
        CampaignFixture f(Mode::easy, 4);
        f.start();
        // Compared as strings, because comparing two char pointers would compare addresses and not
        // text.
        if (std::string(exit) == ops::mainManu) {
            // The menu button asks before it leaves.
            ASSERT_TRUE(f.game.press(ops::askLeave));
            ASSERT_TRUE(f.game.press(ops::leaveYes));
        } else {
            // So does the restart.
            ASSERT_TRUE(f.game.press(ops::askRestart));
            ASSERT_TRUE(f.game.press(ops::restartYes));
        }
        f.game.stepFrames(2);
        EXPECT_EQ(gameManager::currentLevel, 0);
        // director() dereferences whatever it finds, so it is called where the campaign runs
        // again. In the menu the saved level is read instead.
        if (std::string(exit) == ops::startAgain) {
            EXPECT_EQ(f.director().currentLevel, 0);
        } else {
            EXPECT_EQ(SaveSystem::GetInt("currentLevel", -1), 0);
        }
    }
}

TEST(CampaignReport, ShowsTheLevelTheDifficultyTheTargetsAndTheRun) {
    CampaignFixture f(Mode::hard, 5);
    levels::registerReport();
    f.start();
    f.game.stepSeconds(1);
    // The report is kept in a variable because find returns pointers into it.
    engine::Json report = engine::Report::build(f.world());
    const engine::Json* c = report.find("campaign");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->find("level")->number(), 5);
    EXPECT_EQ(c->find("difficulty")->string(), "hard");
    // Level 5 is a countdown level with no first target, so that entry is null and the second one
    // carries the text on the screen.
    EXPECT_EQ(c->find("target")->dump(0), "null");
    EXPECT_EQ(c->find("secondTarget")->string(), f.second());
    EXPECT_NEAR(c->find("countdown")->number(), f.director().timer, 1e-3);
    EXPECT_EQ(c->find("levelsWon")->number(), 0);
    EXPECT_EQ(c->find("endScreen")->dump(0), "false");
}

// A run stopped at level 6: level 5 won, the player saves and leaves at level 6's panel. The
// next launch's statistics page lights one dot for each level reached.
TEST(CampaignLeaving, ARunStoppedAtLevel6LightsTheStatisticsDotsOfTheNextLaunch) {
    std::string kept;  // the save file as the run left it
    {
        CampaignFixture f(Mode::easy, 5);
        f.start();
        // At 60 frames a second one frame lasts about 0.017 seconds, so 0.01 is used up almost at
        // once.
        f.director().timer = 0.01f;  // the countdown runs out: level 5 is won
        ASSERT_TRUE(f.game.stepUntil([&] { return f.director().currentLevel == 6; }, 120));
        f.game.stepFrames(1);
        EXPECT_EQ(gameManager::maxLevelReach, 6);
        ASSERT_TRUE(f.game.press(ops::saveGame));
        f.game.stepFrames(1);
        ASSERT_EQ(f.world().scenes().activeName(), "mainManu");
        std::ifstream in(f.saveFile(), std::ios::binary);
        kept.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_FALSE(kept.empty());
    MenuFixture m;
    // The temporary stream closes at the end of this statement, so the whole file is on disk
    // before the start below loads it.
    std::ofstream(m.saveFile(), std::ios::binary) << kept;
    m.startPastTutorial();
    EXPECT_EQ(gameManager::maxLevelReach, 6);
    ASSERT_TRUE(m.press(ops::stats, true));
    const auto& dots = m.menu().statsLevelImage;
    ASSERT_EQ(dots.size(), 12u);
    // With level 6 reached, dots 0 to 5 must be green and dots 6 to 11 must not. Comparing the two
    // conditions checks both halves in one pass.
    for (size_t k = 0; k < dots.size(); ++k) EXPECT_EQ(dots[k]->color() == m.menu().greenColor, k < 6) << "dot " << k;
}

// Down in a boss fight: with the game-over panel up, the corner save button is still the
// topmost thing under a finger, and saving keeps the boss level for the next launch.
TEST(CampaignLeaving, TheSaveButtonStillWorksWhileTheShipIsDownInABossFight) {
    CampaignFixture f(Mode::easy, 3);
    f.start();
    f.ship().playerTheEnd();
    ASSERT_TRUE(f.game.stepUntil([&] { return CampaignFixture::shown(f.gc().gameOverPannel); }, 300));
    ASSERT_TRUE(f.game.press(ops::saveGame));
    f.game.stepFrames(1);
    EXPECT_EQ(f.world().scenes().activeName(), "mainManu");
    // Still 3, where the restart and the menu button would have put the campaign back to level 0.
    EXPECT_EQ(SaveSystem::GetInt("currentLevel", -1), 3);
}
