#include <gtest/gtest.h>

#include <algorithm>

#include "CampaignFixture.h"
#include "app/Autopilot.h"

namespace {
constexpr int kMinute = 60 * 60;  // frames

// A fresh launch of the game, on its menu, with the autopilot at the controls.
struct PilotedLaunch {
    testing_support::HeadlessGame game;
    Autopilot pilot{game.world()};
    explicit PilotedLaunch(unsigned seed) : game(seed) {
        gameManager::resetStatics();
        SaveSystem::reset();
        engine::NetworkReachability::setOverride(true);
        engine::Storage::setFolder(game.dataDir().string());
        registerGameScenes(game.world().scenes());
        game.loadScene(0);
        game.world().addInputHook([this] { pilot.play(); });
    }
    ~PilotedLaunch() { engine::NetworkReachability::setOverride(std::nullopt); }
};
}  // namespace

// The autopilot plays the first campaign levels from the menu of a fresh launch, with the
// birds each level sends.
TEST(CampaignAutopilot, StartsEachLevelFromItsPanelAndWinsTheFirstOnes) {
    PilotedLaunch launch(1);
    auto& game = launch.game;
    auto level = [&] {
        levels* l = game.world().findComponent<levels>();
        return l ? l->currentLevel : -1;
    };
    ASSERT_TRUE(game.stepUntil([&] { return level() == 2; }, 3 * kMinute));
    game.stepFrames(1);  // the next panel
    EXPECT_GE(gameManager::maxLevelReach, 2);
    EXPECT_EQ(SaveSystem::GetInt("currentLevel", -1), 2);
}

// The whole easy campaign from a fresh launch: twelve levels, the three bosses, the end screen
// and back to the menu, within an hour of play. The end screen moves the save on to hard at
// level 0.
TEST(CampaignAutopilot, WinsTheWholeEasyCampaignToTheEndScreen) {
    PilotedLaunch launch(3);
    auto& game = launch.game;
    int reached = 0;
    ASSERT_TRUE(game.stepUntil(
        [&] {
            if (const levels* l = game.world().findComponent<levels>()) reached = std::max(reached, l->currentLevel);
            return gameManager::hardMod && game.world().scenes().activeName() == "mainManu";
        },
        60 * kMinute))
        << "got as far as level " << reached;
    EXPECT_EQ(reached, 12);  // the end screen
    EXPECT_TRUE(SaveSystem::GetBool("hardMod", false));
    EXPECT_FALSE(SaveSystem::GetBool("easyMod", true));
    EXPECT_EQ(SaveSystem::GetInt("currentLevel", -1), 0);
    EXPECT_EQ(SaveSystem::GetInt("maxLevelReach", -1), 0);
}

// After the end screen the autopilot takes the menu button and stays in the menu.
TEST(CampaignAutopilot, LeavesTheEndScreenForTheMenu) {
    CampaignFixture f(Mode::easy, 11);
    Autopilot pilot(f.world());
    f.world().addInputHook([&pilot] { pilot.play(); });
    ASSERT_TRUE(f.game.stepUntil([&] { return !f.director().check || f.gc().nowBirdSpone; }, 120));
    f.game.stepSeconds(0.5);
    f.gc().boss3Ball = 1;
    ASSERT_TRUE(f.game.stepUntil([&] { return f.world().scenes().activeName() == "mainManu"; }, 300));
    f.game.stepSeconds(5);
    EXPECT_EQ(f.world().scenes().activeName(), "mainManu");
    EXPECT_TRUE(gameManager::hardMod);
    EXPECT_EQ(gameManager::currentLevel, 0);
}
