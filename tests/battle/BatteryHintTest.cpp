/*
 * Checks, in both battle scenes, how the game-over panel's battery button and hint change once the
 * last battery is spent.
 */
#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/batteryHint.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "wiring/Names.h"

// Down with batteries the button is ready; down without, it looks spent and says where
// batteries come from.
TEST(GameOverPanel, TheBatteryButtonLooksSpentAndSaysWhereBatteriesComeFromWhenNoneIsLeft) {
    // The fixture is built anew for each scene, so the first scene's battery and health do not
    // carry over.
    for (const char* scene : {"battleField", "killMod"}) {
        SCOPED_TRACE(scene);
        BattleFixture b(scene);
        gameManager::currentNoOfBattery = 1;
        b.downShip(1.6);
        ASSERT_TRUE(b.gc().gameOverPannel->activeSelf());
        const batteryHint& hint = *b.gc().gameOverPannel->getComponent<batteryHint>();
        EXPECT_EQ(hint.batteryButtonImage->color(), hint.readyColor);
        EXPECT_EQ(hint.hint->text(), "");

        // This spends the only battery. The 1.2 s let the revive finish, so the ship can be hit
        // and go down again, now with none left.
        ASSERT_TRUE(b.game.press(ops::batteryUseButton));
        b.game.stepSeconds(1.2);
        b.downShip(1.6);
        ASSERT_TRUE(b.gc().gameOverPannel->activeSelf());
        EXPECT_EQ(hint.batteryButtonImage->color(), hint.spentColor);
        EXPECT_NE(hint.hint->text().find("shop"), std::string::npos);
    }
}
