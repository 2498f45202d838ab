#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/TestKeyboard.h"
#include "modes/levels.h"
#include "platform/core/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonRow.h"
#include "platform/ui/UiInput.h"

namespace {

using Keyboard = TestKeyboard;

void tap(BattleFixture& b, Keyboard& keys, const char* key) {
    keys.down = key;
    b.game.stepFrames(2);
}

}  // namespace

// Return or space presses a panel's main button: kill mode's start, a level's start.
TEST(PanelKeys, ReturnOrSpaceStartsKillModeAndTheLevel) {
    for (const char* key : {"return", "space"}) {
        SCOPED_TRACE(key);
        {
            BattleFixture b("killMod");
            Keyboard ui(b.world());
            ASSERT_FALSE(b.gc().nowBirdSpone);
            tap(b, ui, key);
            EXPECT_TRUE(b.gc().nowBirdSpone) << "kill mode started";
        }
        {
            BattleFixture b("gameScene1");
            Keyboard ui(b.world());
            ASSERT_FALSE(b.gc().nowBirdSpone);
            tap(b, ui, key);
            EXPECT_TRUE(b.gc().nowBirdSpone) << "the level started";
        }
    }
}

// On the game-over panel the arrows walk battery, restart and menu, and return takes the one
// in focus: the battery first while one is left, restart when none is.
TEST(PanelKeys, TheArrowsWalkTheGameOverChoicesAndReturnTakesOne) {
    BattleFixture b("killMod");
    Keyboard ui(b.world());
    tap(b, ui, "return");  // start
    gameManager::currentNoOfBattery = 1;
    b.ship()._health->greenBar = 1;
    b.hitShip();
    b.game.stepSeconds(1.6);
    ASSERT_TRUE(b.gc().gameOverPannel->activeSelf());
    auto* row = b.gc().gameOverPannel->getComponent<engine::ButtonRow>();
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->focused(), nullptr);
    EXPECT_EQ(row->focused()->operation(), "batteryUseButton");
    tap(b, ui, "right");
    EXPECT_EQ(row->focused()->operation(), "startAgainKillerMod");
    tap(b, ui, "right");
    EXPECT_EQ(row->focused()->operation(), "killModHomeWithoutAd");
    tap(b, ui, "right");
    EXPECT_EQ(row->focused()->operation(), "batteryUseButton");  // round again
    tap(b, ui, "left");
    EXPECT_EQ(row->focused()->operation(), "killModHomeWithoutAd");
    tap(b, ui, "left");
    tap(b, ui, "left");
    tap(b, ui, "return");
    EXPECT_EQ(gameManager::currentNoOfBattery, 0) << "revived with the battery";
    EXPECT_FALSE(b.gc().gameOverPannel->activeSelf());

    b.game.stepSeconds(1.2);
    b.ship()._health->greenBar = 1;
    b.hitShip();
    b.game.stepSeconds(1.6);
    ASSERT_TRUE(b.gc().gameOverPannel->activeSelf());
    EXPECT_EQ(row->focused()->operation(), "startAgainKillerMod") << "no battery left: restart first";
}
