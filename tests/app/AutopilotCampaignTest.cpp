// The autopilot in the campaign as a player meets it: it spends its kill points in the shop
// before the battle, and down without a battery it revives in place and wins the level it
// was in, instead of leaving for the menu and meeting a new target.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/Autopilot.h"
#include "app/AutopilotDodge.h"
#include "app/OneLevel.h"
#include "battle/BattleStats.h"
#include "battle/GC.h"
#include "battle/health.h"
#include "battle/playerMove.h"
#include "content/Scenes.h"
#include "content/battle/Enemies.h"
#include "modes/levels.h"
#include "platform/core/Report.h"
#include "platform/device/NetworkReachability.h"
#include "platform/device/Storage.h"
#include "state/SaveSystem.h"
#include "state/gameManager.h"
#include "support/HeadlessGame.h"

namespace {

constexpr int kMinute = 60 * 60;  // frames

// A launch of the game on its menu, the save as a player who got this far left it, with the
// autopilot at the controls from the first frame on.
struct PilotedLaunch {
    testing_support::HeadlessGame game;
    Autopilot pilot{game.world()};

    PilotedLaunch(unsigned seed, int level, int wallet) : game(seed) {
        gameManager::resetStatics();
        SaveSystem::reset();
        engine::NetworkReachability::setOverride(true);
        engine::Storage::setFolder(game.dataDir().string());
        registerGameScenes(game.world().scenes());
        game.loadScene(0);
        game.stepFrames(1);  // the menu loads the save
        gameManager::easyMod = false;
        gameManager::godMod = true;
        gameManager::currentLevel = level;
        SaveSystem::SetInt("currentLevel", level);
        gameManager::killPointGameManager = wallet;
        gameManager::currentNoOfBattery = 0;
        game.world().addInputHook([this] { pilot.play(); });
    }
    ~PilotedLaunch() { engine::NetworkReachability::setOverride(std::nullopt); }

    std::string scene() { return game.world().scenes().activeName(); }
    levels* director() { return game.world().findComponent<levels>(); }
    // The run's report, as --report writes it, and one value of its one-level section.
    std::string oneLevel(const char* key) {
        const engine::Json report = engine::Report::build(game.world());
        const engine::Json* section = report.find("oneLevel");
        const engine::Json* value = section ? section->find(key) : nullptr;
        return value ? value->dump() : "missing";
    }
};

}  // namespace

// God's level 10, crowned birds and their drops. Twice, after some kills, the ship goes down
// as its last bar of health goes. Each time the pilot revives in place, so it never leaves the
// battle, the target it is working down never starts over, and the level is won in the same
// battle.
TEST(AutopilotCampaign, DownWithoutABatteryRevivesInPlaceAndWinsTheLevelInTheSameBattle) {
    PilotedLaunch launch(1, 10, 0);
    ASSERT_TRUE(launch.game.stepUntil([&] { return launch.scene() == "gameScene1"; }, kMinute));
    const int deathsBefore = BattleStats::deaths;
    int target = -1, first = -1, downs = 0;
    bool left = false, startedOver = false;
    const bool won = launch.game.stepUntil(
        [&] {
            left = left || launch.scene() != "gameScene1";
            levels* l = launch.director();
            if (!l || l->currentLevel != 10) return l && l->currentLevel == 11;
            if (target >= 0 && l->counter > target) startedOver = true;
            if (l->counter > 0) target = target < 0 ? l->counter : std::min(target, l->counter);
            if (first < 0) first = target;
            GC* gc = launch.game.world().findComponent<GC>();
            engine::GameObject* ship = launch.game.world().findWithTag("player");
            if (downs < 2 && target <= first - 3 * (downs + 1) && gc && gc->nowBirdSpone && ship) {
                launch.game.world().findComponent<health>()->greenBar = 0;
                ship->getComponent<playerMove>()->playerTheEnd();
                ++downs;
            }
            return false;
        },
        15 * kMinute);
    EXPECT_TRUE(won) << "the target stood at " << target << " of " << first;
    EXPECT_EQ(downs, 2);
    EXPECT_GE(BattleStats::deaths - deathsBefore, 2);
    EXPECT_FALSE(left);
    EXPECT_FALSE(startedOver);
    EXPECT_TRUE(launch.game.logContains("without a battery, revived in place"));
}

// A wallet of 2000 buys, cheapest first, a fire-rate level (499), a slow-motion level (499)
// and the second fire-rate level (999); the 3 left buy nothing, and the battle starts.
TEST(AutopilotCampaign, SpendsTheWalletInTheShopCheapestFirstBeforeTheBattle) {
    PilotedLaunch launch(1, 0, 2000);
    const int fireRate = gameManager::fireRateGM;
    const float slowMotion = gameManager::slowForHowMuchSec;
    ASSERT_TRUE(launch.game.stepUntil([&] { return launch.scene() == "gameScene1"; }, 2 * kMinute));
    EXPECT_EQ(gameManager::killPointGameManager, 3);
    EXPECT_EQ(gameManager::fireRateGM, fireRate + 2);
    EXPECT_FLOAT_EQ(gameManager::slowForHowMuchSec, slowMotion + 0.5f);
    EXPECT_EQ(gameManager::currentNoOfBattery, 0);  // nothing left for one
}

// A shot just beside the ship, level with it and standing: the spot wanted lies beyond it.
// The way there runs through the shot, so the pilot keeps to this side of it.
TEST(AutopilotCampaign, TheDodgeWillNotDriveThroughAShotBesideTheShip) {
    testing_support::HeadlessGame game;
    game.stepFrames(1);  // a frame time for the ship's steps
    const engine::Vec3 ship{0, -1.5f, 0};
    AutopilotDodge::Threat shot{};
    shot.x = 0.5f;
    shot.t = 0;
    shot.reach = 0.12f;
    shot.from = {0.5f, -1.5f, 0};
    shot.until = 0.7f;
    AutopilotDodge dodge;
    EXPECT_LE(dodge.goal(game.world(), {shot}, ship, 1.2f), 0.1f);
}

// Level 6's electric walls stand low across the field, their middle below the ship's line: a
// ship sent to a bird above one keeps a wall's width away from it instead of driving into it.
TEST(AutopilotCampaign, TheDodgeKeepsClearOfAnElectricWall) {
    testing_support::HeadlessGame game;
    game.stepFrames(1);
    const engine::Vec3 ship{0, -1.5f, 0};
    game.world().instantiate(battle::electricLaserTemplate(), {1.0f, -2.5f, 0});
    game.stepFrames(1);
    AutopilotDodge dodge;
    const auto& threats = dodge.threats(game.world(), game.world().findAllWithTag("bullet"), ship, 0.7f);
    EXPECT_LT(dodge.goal(game.world(), threats, ship, 1.0f), 0.5f);
}

// Played for one level (--one-level), the battle ends as that level is won: the run is over
// with the next level's panel unplayed, and the report says the level was won in one life.
TEST(OneLevel, AWonLevelEndsTheRunAndTheReportSaysSo) {
    PilotedLaunch launch(1, 0, 0);
    playOneLevel(launch.game.world());
    ASSERT_TRUE(launch.game.stepUntil([&] { return launch.game.world().quitRequested(); }, 5 * kMinute));
    ASSERT_NE(launch.director(), nullptr);
    EXPECT_EQ(launch.director()->currentLevel, 1);
    EXPECT_EQ(launch.oneLevel("level"), "0");
    EXPECT_EQ(launch.oneLevel("started"), "true");
    EXPECT_EQ(launch.oneLevel("won"), "true");
    EXPECT_EQ(launch.oneLevel("shipDown"), "false");
    const double seconds = std::stod(launch.oneLevel("seconds"));
    EXPECT_GT(seconds, 1);
    EXPECT_LT(seconds, 5 * 60);
}

// The ship down ends the run at once, with a battery left that would revive it and the pilot
// that would press it: nothing is revived, and the report says the ship went down.
TEST(OneLevel, TheShipDownEndsTheRunBeforeAnyRevive) {
    PilotedLaunch launch(1, 2, 0);
    gameManager::currentNoOfBattery = 1;
    playOneLevel(launch.game.world());
    engine::World& w = launch.game.world();
    ASSERT_TRUE(launch.game.stepUntil(
        [&] {
            GC* gc = w.findComponent<GC>();
            return gc && gc->nowBirdSpone;
        },
        2 * kMinute));
    launch.game.stepSeconds(2);
    ASSERT_FALSE(w.quitRequested());
    w.findComponent<health>()->greenBar = 0;
    w.findWithTag("player")->getComponent<playerMove>()->playerTheEnd();
    ASSERT_TRUE(launch.game.stepUntil([&] { return w.quitRequested(); }, 600));
    EXPECT_EQ(gameManager::currentNoOfBattery, 1) << "no battery spent";
    EXPECT_EQ(launch.oneLevel("level"), "2");
    EXPECT_EQ(launch.oneLevel("won"), "false");
    EXPECT_EQ(launch.oneLevel("shipDown"), "true");
    EXPECT_EQ(launch.oneLevel("healthLeft"), "0");
    EXPECT_NE(launch.oneLevel("healthAtStart"), "0");
}
