#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "wiring/Names.h"

// A ship that is down hides its stick; keys or a pad held meanwhile must not move it, so the
// revived ship comes back where it fell.
TEST(ShipDeath, TheDeadShipDoesNotMoveUnderHeldKeysAndComesBackWhereItFell) {
    for (const char* scene : {"battleField", "killMod"}) {
        SCOPED_TRACE(scene);
        BattleFixture b(scene);
        gameManager::currentNoOfBattery = 1;
        b.ship()._health->greenBar = 1;
        b.hitShip();
        ASSERT_FALSE(b.gc().joystickButton->activeSelf());
        const float fell = b.shipX();

        b.game.setStick(1, 0);  // the right arrow held through the blast and the panel
        b.game.stepSeconds(1.6);
        EXPECT_FLOAT_EQ(b.shipX(), fell);

        b.game.setStick(0, 0);
        ASSERT_TRUE(b.game.press(ops::batteryUseButton));
        b.game.stepFrames(2);
        EXPECT_FLOAT_EQ(b.shipX(), fell);
        EXPECT_TRUE(b.gc().joystickButton->activeSelf());

        b.game.setStick(1, 0);  // revived: the stick drives again
        b.game.stepSeconds(0.5);
        EXPECT_GT(b.shipX(), fell + 0.5f);
        b.game.setStick(0, 0);
    }
}
