#include <gtest/gtest.h>

#include "PowersFixture.h"
#include "app/Autopilot.h"

// The autopilot drives under a drop it can reach, keeps the power for when it helps, and
// raises the shield once shots close in.
TEST(AutopilotPowers, CatchesADropInReachAndRaisesTheShieldWhenShotsCloseIn) {
    PowersFixture f;
    Autopilot pilot(f.world());
    f.world().addInputHook([&pilot] { pilot.play(); });
    gameManager::noOfDropPowerUnlock = 2;  // boss 1 beaten, no meteors: every drop a shield
    gameManager::_meteorUnlock = 0;
    f.world().instantiate(f.ui().dropPower, {f.shipX() + 1.8f, 6.5f, 0});  // off to the side, within its drive
    ASSERT_TRUE(f.game.stepUntil([&] { return f.ui().anyPowerDrop; }, 60 * 6));
    EXPECT_EQ(f.ui().whatPowerUse, 1);

    // A clear sky: the shield is kept.
    f.game.stepSeconds(2);
    EXPECT_TRUE(f.ui().anyPowerDrop);
    const engine::Vec3 ship = f.shipAt();
    for (float dx : {-0.8f, 0.9f}) f.shotAt({ship.x + dx, ship.y + 1.5f, 0});
    f.game.stepFrames(2);
    EXPECT_FALSE(f.ui().anyPowerDrop);
    EXPECT_TRUE(f.gc().ShildOn);
    EXPECT_EQ(PowerStats::used[1], 1);
}
