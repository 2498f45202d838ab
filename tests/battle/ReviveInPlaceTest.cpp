#include <gtest/gtest.h>

#include "battle/TestKeyboard.h"
#include "bosses/bossBase.h"
#include "modes/CampaignFixture.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonRow.h"
#include "wiring/Names.h"

namespace {

// An enemy shot right on the ship at its last health bar: the ship goes down.
void downShip(CampaignFixture& f) {
    f.ship()._health->greenBar = 1;
    engine::GameObject& shot = f.world().create("testShot");
    shot.setTag("bullet");
    shot.transform().setPosition(f.world().findWithTag("player")->transform().position());
    shot.addComponent<engine::CircleCollider>(0.1f);
    engine::Ref<engine::GameObject> ref = &shot;
    f.game.stepFrames(2);
    if (ref) f.world().destroy(ref.get());
    f.game.stepSeconds(1.6);  // the death, then the game-over panel
}

int shotsInFlight(CampaignFixture& f) { return static_cast<int>(f.world().findAllWithTag("bullet").size()); }

}  // namespace

// Down in boss 1's fight with no battery: the panel's revive in place brings the ship back
// in the same fight, with the level, the boss's wounds and the wallet as they were, and the
// boss goes on firing at it.
TEST(ReviveInPlace, KeepsTheLevelCountersAndWalletAndTheBossFiresAgain) {
    CampaignFixture f(Mode::easy, 3);
    gameManager::currentNoOfBattery = 0;
    f.start();
    f.gc().killPoint = 1234;
    engine::Ref<engine::GameObject> boss = f.world().findWithTag("boss");
    ASSERT_TRUE(boss);
    ASSERT_TRUE(f.game.stepUntil([&] { return shotsInFlight(f) > 0; }, 600)) << "boss 1 fires before the death";
    boss->getComponent<bossBase>()->currentBulletHit = 7;

    downShip(f);
    ASSERT_TRUE(CampaignFixture::shown(f.gc().gameOverPannel));
    ASSERT_TRUE(f.gc().playerRemove);
    f.game.stepSeconds(3);
    EXPECT_EQ(shotsInFlight(f), 0) << "no boss shots at a ship that is down";

    ASSERT_TRUE(f.game.press(ops::startAgainButton));
    f.game.stepFrames(2);
    EXPECT_FALSE(CampaignFixture::shown(f.gc().gameOverPannel));
    EXPECT_EQ(f.world().scenes().activeName(), "gameScene1");
    EXPECT_EQ(f.director().currentLevel, 3);
    EXPECT_EQ(gameManager::currentLevel, 3);
    EXPECT_EQ(gameManager::currentNoOfBattery, 0) << "no battery spent";
    EXPECT_EQ(f.gc().killPoint, 1234);
    EXPECT_EQ(gameManager::killPointGameManager, 1234);
    ASSERT_TRUE(boss) << "the same boss fight goes on";
    EXPECT_EQ(boss->getComponent<bossBase>()->currentBulletHit, 7);
    EXPECT_FALSE(f.gc().playerRemove);
    EXPECT_TRUE(f.game.stepUntil([&] { return shotsInFlight(f) > 0; }, 600)) << "boss 1 fires again";
    EXPECT_GT(f.ship()._health->greenBar, 1) << "the ship's bars are restored";
}

// The keys walk the campaign's four choices left to right, then WATCH; with no battery left
// the focus starts on the revive in place, the way on that keeps the most.
TEST(ReviveInPlace, TheGameOverKeysWalkBothRevivesAndTheWaysOut) {
    for (int batteries : {1, 0}) {
        SCOPED_TRACE(batteries);
        CampaignFixture f(Mode::easy, 1);
        TestKeyboard keys(f.world());
        gameManager::currentNoOfBattery = batteries;
        f.start();
        downShip(f);
        ASSERT_TRUE(CampaignFixture::shown(f.gc().gameOverPannel));
        auto* row = f.gc().gameOverPannel->getComponent<engine::ButtonRow>();
        ASSERT_NE(row, nullptr);
        ASSERT_NE(row->focused(), nullptr);
        EXPECT_EQ(row->focused()->operation(), batteries ? ops::batteryUseButton : ops::startAgainButton);
        const char* order[] = {ops::batteryUseButton, ops::startAgainButton, ops::askRestart, ops::askLeave,
                               ops::watchReplay};
        std::vector<std::string> seen;
        for (int k = 0; k < 5; ++k) {
            seen.push_back(row->focused()->operation());
            keys.down = "right";
            f.game.stepFrames(2);
        }
        const int first = batteries ? 0 : 1;
        for (int k = 0; k < 5; ++k) EXPECT_EQ(seen[static_cast<size_t>(k)], order[(first + k) % 5]);
        EXPECT_EQ(row->focused()->operation(), order[first]) << "round again";
    }
}
