// A battle started straight from the command line plays with, and keeps, the saved game.
#include <gtest/gtest.h>

#include "app/Autopilot.h"
#include "app/GameSetup.h"
#include "battle/GC.h"
#include "battle/playerMove.h"
#include "content/Scenes.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/device/Application.h"
#include "services/soundManger.h"
#include "state/SaveFixture.h"
#include "support/HeadlessGame.h"

namespace {
// As a run starts it: the start scene begun, its parts built, then woken.
void startWith(engine::World& world, int index) {
    beginStartScene(world, index);
    for (size_t part = 0; part < world.scenes().partsOf(index)->size(); ++part) world.scenes().buildPartNow(part);
    world.scenes().wakeBuilt();
}

class BattleOnItsOwn : public SaveFixture {
protected:
    // A player who has played a while: a full wallet, a good wave, bought fire rate, quiet music.
    void writeSavedGame() {
        SaveSystem::Initialize("Profile.dat");
        SaveSystem::SetInt("killPointGameManager ", 10000);
        SaveSystem::SetInt("killModScore", 10);
        SaveSystem::SetInt("fireRateGM", 5);
        SaveSystem::SetInt("currentNoOfBattery", 0);
        SaveSystem::SetFloat("musicVolume", 30);
        SaveSystem::SetInt("fps", 30);
        SaveSystem::SetBool("firstTimeOpenInLife", false);
        SaveSystem::SaveToDisk();
        // The next run of the app.
        SaveSystem::reset();
        gameManager::resetStatics();
    }
    void TearDown() override {
        engine::Application::setTargetFrameRate(60);
        SaveFixture::TearDown();
    }
};

}  // namespace

TEST_F(BattleOnItsOwn, PlaysWithTheSavedUpgradesAndSettingsAndHasTheMenusServices) {
    for (const char* scene : {"killMod", "gameScene1"}) {
        SCOPED_TRACE(scene);
        writeSavedGame();
        testing_support::HeadlessGame game;
        registerGameScenes(game.world().scenes());
        startWith(game.world(), game.world().scenes().indexOf(scene));
        game.stepFrames(2);

        EXPECT_EQ(gameManager::killPointGameManager, 10000);
        EXPECT_EQ(game.world().findComponent<GC>()->killPoint, 10000);
        EXPECT_EQ(game.world().findWithTag("player")->getComponent<playerMove>()->fireRate, 5);
        ASSERT_TRUE(gameManager::instance);
        EXPECT_TRUE(gameManager::instance->_adServiceStarter);
        EXPECT_TRUE(gameManager::instance->_fullScreenAdHook);
        ASSERT_TRUE(soundManger::instance);
        EXPECT_FLOAT_EQ(soundManger::instance->music->volume(), 0.3f);
        EXPECT_EQ(engine::Application::targetFrameRate(), 35);
        EXPECT_FALSE(gameManager::firstTimeAppOpen) << "the menu must not load the save a second time";
        game.world().quit();
        SaveSystem::reset();
        gameManager::resetStatics();
    }
}

// The fault this guards against: the battle wrote the start values (an empty wallet, wave 0)
// over the player's file when it quit.
TEST_F(BattleOnItsOwn, APlayedKillModeBattleKeepsTheWalletAndTheBestWave) {
    writeSavedGame();
    {
        testing_support::HeadlessGame game;
        registerGameScenes(game.world().scenes());
        Autopilot pilot(game.world());
        game.world().addInputHook([&pilot] { pilot.play(); });
        startWith(game.world(), game.world().scenes().indexOf("killMod"));
        game.stepSeconds(20);
        ASSERT_GT(gameManager::killPointGameManager, 10000) << "the autopilot shot birds down";
        game.world().quit();
    }
    SaveSystem::reset();
    SaveSystem::Initialize("Profile.dat");
    EXPECT_GE(SaveSystem::GetInt("killPointGameManager ", -1), 10000);
    EXPECT_GE(SaveSystem::GetInt("killModScore", -1), 10);
}

TEST_F(BattleOnItsOwn, TheMenuAfterSuchABattleKeepsTheLoadedGame) {
    writeSavedGame();
    testing_support::HeadlessGame game;
    registerGameScenes(game.world().scenes());
    startWith(game.world(), game.world().scenes().indexOf("killMod"));
    game.stepFrames(2);
    const gameManager* first = gameManager::instance.get();
    game.world().scenes().loadNow(0);
    game.stepFrames(3);
    EXPECT_EQ(gameManager::instance.get(), first) << "the menu's copy goes, the run's one stays";
    EXPECT_EQ(gameManager::killPointGameManager, 10000);
    EXPECT_EQ(gameManager::fireRateGM, 5);
}
