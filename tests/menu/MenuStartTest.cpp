// The menu's start-up: the saved game is loaded once per run, the tutorial shows on the
// very first launch only, and the settings, statistics and theme follow the saved state.
#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "menu/MenuFixture.h"
#include "platform/render/ParticleEffect.h"
#include "wiring/Names.h"

namespace {

bool tutorialStepShown(MenuFixture& f, int k) { return f.shown(f.menu().tutorial_Step[static_cast<size_t>(k)]); }

}  // namespace

// Goes from an empty start to a written file: first the default values, then the tutorial's steps,
// then the "seen" mark on its way from the store to the disk.
TEST(MenuStart, AFirstLaunchRunsOnTheDefaultsAndWalksThroughTheTutorial) {
    MenuFixture f;
    // Without this the values below could come from a save file and would not prove the defaults.
    ASSERT_FALSE(std::filesystem::exists(f.saveFile()));
    f.start();
    mainManu& m = f.menu();

    EXPECT_EQ(gameManager::currentNoOfBattery, 1);   // a new player has one battery
    EXPECT_TRUE(gameManager::easyMod);
    // One check for both flags: it fails if either is set, so easy is the only difficulty on.
    EXPECT_FALSE(gameManager::hardMod || gameManager::godMod);
    EXPECT_EQ(gameManager::fireRateGM, 2);
    EXPECT_EQ(gameManager::slowForHowMuchSec, 1.5f);
    EXPECT_EQ(gameManager::fps, 60);
    EXPECT_EQ(gameManager::musicVolume, 11);
    EXPECT_EQ(gameManager::sfxVolume, 100);
    EXPECT_EQ(MenuFixture::text(m.kill), "$ 0");
    EXPECT_EQ(MenuFixture::text(m.batteryNo), "1X");
    EXPECT_EQ(MenuFixture::text(m.playerSelectionText[0]), "select");
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    // The snow background goes with easy. The statistics test below pairs the other two with hard
    // and god.
    EXPECT_TRUE(f.shown("snowBG"));
    EXPECT_FALSE(f.shown("fireBG") || f.shown("magicBG"));
    EXPECT_TRUE(m.snowRain->isEmitting());

    // The tutorial, step by step.
    EXPECT_TRUE(f.shown(m.tutorial));
    EXPECT_TRUE(tutorialStepShown(f, 0));
    EXPECT_FALSE(tutorialStepShown(f, 1));
    // The argument is the number of the step to go to: 1 hides step 0 and shows step 1. The steps
    // are 0 to 2, so 3 has none to show and closes the tutorial.
    ASSERT_TRUE(f.press(ops::tutorialNextButton, 1));
    EXPECT_FALSE(tutorialStepShown(f, 0));
    EXPECT_TRUE(tutorialStepShown(f, 1));
    ASSERT_TRUE(f.press(ops::tutorialNextButton, 2));
    EXPECT_TRUE(tutorialStepShown(f, 2));
    ASSERT_TRUE(f.press(ops::tutorialNextButton, 3));
    EXPECT_FALSE(f.shown(m.tutorial));

    // The store already says "seen" while this run keeps its flag; the file follows at a flush.
    EXPECT_FALSE(SaveSystem::GetBool("firstTimeOpenInLife", true));
    EXPECT_TRUE(gameManager::firstTimeOpenInLife);
    EXPECT_FALSE(std::filesystem::exists(f.saveFile()));
    // Going into the upgrade screen and back is what brings about the flush; up to here no file
    // exists.
    ASSERT_TRUE(f.press(ops::upgrade));
    ASSERT_TRUE(f.press(ops::upgradeBack));
    // Drops the store held in memory, so the value read after Initialize has to come from the
    // file. The fallback is true, so a missing file or key would fail the check.
    SaveSystem::reset();
    SaveSystem::Initialize("Profile.dat");
    EXPECT_FALSE(SaveSystem::GetBool("firstTimeOpenInLife", true));
}

// Leaves the menu for the battle scene and comes back in the same run. Values that live only in
// memory must survive, and the tutorial must not return although this run began with it.
TEST(MenuStart, ReturningFromABattleNeitherReloadsTheSaveNorShowsTheTutorial) {
    MenuFixture f;
    f.start();
    // The tutorial has to be up first, or its absence after the battle would mean nothing.
    ASSERT_TRUE(f.shown(f.menu().tutorial));
    // Live state that the save store does not hold: a reload would lose it.
    gameManager::killModScore = 7;
    gameManager::killPointGameManager = 1234;
    f.world().scenes().load("gameScene1");
    f.game.stepFrames(3);
    // Confirms that the menu scene was really left; the return below would otherwise test nothing.
    ASSERT_EQ(f.world().scenes().activeIndex(), 1);

    f.world().scenes().load(0);
    f.game.stepFrames(2);
    // Fetched only now, since the scene has been loaded anew and a reference taken before would
    // belong to the old menu.
    mainManu& m = f.menu();
    EXPECT_FALSE(f.shown(m.tutorial));
    EXPECT_EQ(MenuFixture::text(m.kill), "$ 1234");
    ASSERT_TRUE(f.press(ops::stats, true));
    EXPECT_EQ(MenuFixture::text(m.killModScore), "7x");
    // The menu scene's own copy of the global state went; the first one lives on.
    EXPECT_EQ(f.world().findComponents<gameManager>().size(), 1u);
}

// Runs the same checks for each difficulty. The level counts 0, 3 and 12 cover an empty, a partly
// filled and a full row of level pictures.
TEST(MenuStart, TheStatisticsShowTheDifficultyTheLevelsReachedAndTheRecords) {
    struct Case {
        const char* name;
        bool easy, hard, god;
        int levels;
        const char* difficulty;
        // A function and not a colour, because the colours are members of a menu that does not
        // exist until the fixture has started. Lambdas without captures convert to this pointer
        // type.
        engine::Color (*color)(const mainManu&);
        const char* background;
    };
    const Case cases[] = {
        {"easy", true, false, false, 0, "easy :", [](const mainManu& m) { return m.lightGreenColor; }, "snowBG"},
        {"hard", false, true, false, 3, "hard :", [](const mainManu& m) { return m.redColor; }, "fireBG"},
        {"god", false, false, true, 12, "god :", [](const mainManu& m) { return m.lightBlueColor; }, "magicBG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuFixture f;
        // All three flags are written, not only the true one, so the saved state names exactly one
        // difficulty. It has to happen before start, which reads the store.
        f.saveBeforeStart([&] {
            SaveSystem::SetBool("easyMod", c.easy);
            SaveSystem::SetBool("hardMod", c.hard);
            SaveSystem::SetBool("godMod", c.god);
            SaveSystem::SetInt("maxLevelReach", c.levels);
            SaveSystem::SetInt("killModScore", 14);
            SaveSystem::SetInt("killPointGameManager ", 4321);
            SaveSystem::SetBool("firstTimeOpenInLife", false);
        });
        f.start();
        mainManu& m = f.menu();
        EXPECT_FALSE(f.shown(m.tutorial));
        // Checks all three backgrounds, so that one left on beside the right one is caught too.
        for (const char* bg : {"snowBG", "fireBG", "magicBG"})
            EXPECT_EQ(f.shown(bg), std::string(bg) == c.background) << bg;

        ASSERT_TRUE(f.press(ops::stats, true));
        EXPECT_TRUE(f.shown(m.statsPanel));
        EXPECT_EQ(MenuFixture::text(m.statsDifficultyModText), c.difficulty);
        EXPECT_EQ(m.statsDifficultyModText->color(), c.color(m));
        EXPECT_EQ(MenuFixture::text(m.statsKillPoints), "$ 4321");
        EXPECT_EQ(MenuFixture::text(m.killModScore), "14x");
        // An ASSERT, because the loop below indexes twelve pictures and must not run past a
        // shorter list.
        ASSERT_EQ(m.statsLevelImage.size(), 12u);
        // Picture k stands for level k + 1: with 3 levels reached, pictures 0 to 2 are green and 3
        // to 11 are not.
        for (int k = 0; k < 12; ++k)
            EXPECT_EQ(m.statsLevelImage[static_cast<size_t>(k)]->color() == m.greenColor, k < c.levels) << "level " << k + 1;
        ASSERT_TRUE(f.press(ops::stats, false));
        EXPECT_FALSE(f.shown(m.statsPanel));
    }
}

TEST(MenuStart, TheAboutPanelOpensAndClosesAndQuitWritesTheSaveFirst) {
    MenuFixture f;
    f.startPastTutorial();
    // Lets the home buttons' animation move on from its start. Only then does a state time of 0
    // after closing show that it was started again.
    f.game.stepFrames(60);
    mainManu& m = f.menu();
    ASSERT_TRUE(f.press(ops::aboutSection, 1));
    EXPECT_TRUE(f.shown(m.aboutPanel));
    f.game.stepFrames(5);
    ASSERT_TRUE(f.press(ops::aboutSection, 0));
    EXPECT_FALSE(f.shown(m.aboutPanel));
    EXPECT_EQ(m.homePageButtonEnter->currentState(), "manuButton");
    EXPECT_EQ(m.homePageButtonEnter->stateTime(), 0) << "closing brings the home buttons back from the start";

    // No file exists until now, so the one found after the press was written by quitting.
    ASSERT_FALSE(std::filesystem::exists(f.saveFile()));
    ASSERT_TRUE(f.press(ops::appClose));
    EXPECT_TRUE(std::filesystem::exists(f.saveFile()));
    // Quitting only raises a request on the world, so the test can go on and look at the result.
    EXPECT_TRUE(f.world().quitRequested());
}
