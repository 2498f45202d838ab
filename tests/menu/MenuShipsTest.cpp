// Ship selection: buying, choosing, the labels, and the ship the next battle creates.
#include "battle/brown.h"
#include "battle/green.h"
#include "menu/MenuFixture.h"
#include "wiring/Names.h"

namespace {

using G = gameManager;

// Reads the text through f.menu() at each call, so a label asked for after a press is the one now
// on show.
std::string label(MenuFixture& f, int ship) { return MenuFixture::text(f.menu().playerSelectionText[static_cast<size_t>(ship)]); }
engine::Color labelColor(MenuFixture& f, int ship) {
    return f.menu().playerSelectionText[static_cast<size_t>(ship)]->color();
}

}  // namespace

// Follows one purchase through the places it must reach: the live state, the store, the labels,
// the message and the wallet's text. A press that updated only some of them would fail here.
TEST(MenuShips, TheFirstChoiceOfAShipBuysItWhenTheWalletHoldsItsPrice) {
    MenuFixture f;
    f.startPastTutorial();
    f.openUpgradePage(1);
    // Exactly the price of ship 1, so the purchase must accept equality: 999 - 999 leaves 0. One
    // point less is the next test.
    G::killPointGameManager = 999;
    ASSERT_TRUE(f.press(ops::playerSelection, 1));
    EXPECT_EQ(G::killPointGameManager, 0);
    // The blank at the end belongs to the key, which must match what the menu writes. The fallback
    // of -1 cannot be mistaken for an empty wallet.
    EXPECT_EQ(SaveSystem::GetInt("killPointGameManager ", -1), 0);
    EXPECT_TRUE(G::Player1Unlock);
    EXPECT_TRUE(SaveSystem::GetBool("Player1Unlock", false));
    // The choice is held twice, in the instance's playerIndex and in the static
    // currentPlayerIndex, each with its own key in the store. All four must agree after a press.
    EXPECT_EQ(G::instance->playerIndex(), 1);
    EXPECT_EQ(SaveSystem::GetInt("playerIndex", -1), 1);
    EXPECT_EQ(G::currentPlayerIndex, 1);
    EXPECT_EQ(SaveSystem::GetInt("currentPlayerIndex", -1), 1);
    EXPECT_TRUE(f.game.logContains("it set baby"));
    EXPECT_EQ(label(f, 1), "select");
    EXPECT_EQ(labelColor(f, 1), engine::Color::white());
    // Ship 0 is still owned but no longer chosen. An owned ship reads "unlock" in yellow and the
    // chosen one "select" in white.
    EXPECT_EQ(label(f, 0), "unlock");
    EXPECT_EQ(labelColor(f, 0), f.menu().yelloColor);
    EXPECT_EQ(label(f, 2), "5999") << "ships for sale keep their price";
    EXPECT_EQ(f.message(), "done");
    EXPECT_EQ(MenuFixture::text(f.menu().kill), "$ 0");
}

// With 998 against a price of 999 the press itself still succeeds, but nothing may change: wallet,
// unlock flag, both indices and labels stay as they were.
TEST(MenuShips, AShipTooDearIsRefusedAndTheChoiceStays) {
    MenuFixture f;
    f.startPastTutorial();
    f.openUpgradePage(1);
    G::killPointGameManager = 998;
    ASSERT_TRUE(f.press(ops::playerSelection, 1));
    EXPECT_EQ(f.message(), "----1---");
    EXPECT_EQ(G::killPointGameManager, 998);
    EXPECT_FALSE(G::Player1Unlock);
    EXPECT_EQ(G::instance->playerIndex(), 0);
    EXPECT_EQ(G::currentPlayerIndex, 0);
    EXPECT_EQ(label(f, 0), "select");
    EXPECT_EQ(label(f, 1), "999");
}

// The wallet is empty throughout, so each choice can only succeed if ownership is looked at before
// the price. Ship 1 was never bought and still shows 999 at the end.
TEST(MenuShips, ABoughtShipCostsNothingAgainAndShipZeroIsAlwaysThere) {
    MenuFixture f;
    f.saveBeforeStart([] {
        SaveSystem::SetBool("Player2Unlock", true);
        SaveSystem::SetBool("Player3Unlock", true);
        SaveSystem::SetInt("playerIndex", 3);
        SaveSystem::SetInt("currentPlayerIndex", 3);
    });
    f.startPastTutorial();
    EXPECT_EQ(label(f, 3), "select");
    EXPECT_EQ(label(f, 2), "unlock");
    f.openUpgradePage(1);
    ASSERT_TRUE(f.press(ops::playerSelection, 2));
    EXPECT_EQ(G::killPointGameManager, 0);
    EXPECT_EQ(G::currentPlayerIndex, 2);
    EXPECT_EQ(label(f, 2), "select");
    EXPECT_EQ(label(f, 3), "unlock");

    ASSERT_TRUE(f.press(ops::playerSelection, 0));
    EXPECT_EQ(label(f, 0), "select");
    EXPECT_EQ(labelColor(f, 0), engine::Color::white());
    EXPECT_EQ(label(f, 3), "unlock");
    EXPECT_EQ(labelColor(f, 3), f.menu().yelloColor);
    EXPECT_EQ(label(f, 1), "999");
}

// When the two stored indices disagree, playerIndex wins: 2 against 0 ends as 2, in the live state
// and in the store. Unlike a press, restoring the choice raises no message.
TEST(MenuShips, TheStoredChoiceIsShownAtStartWithoutAWord) {
    MenuFixture f;
    f.saveBeforeStart([] {
        SaveSystem::SetBool("Player2Unlock", true);
        SaveSystem::SetInt("playerIndex", 2);
        SaveSystem::SetInt("currentPlayerIndex", 0);   // out of step: the menu puts it right
        SaveSystem::SetBool("firstTimeOpenInLife", false);
    });
    f.start();
    EXPECT_EQ(label(f, 2), "select");
    EXPECT_EQ(label(f, 0), "unlock");
    EXPECT_EQ(label(f, 1), "999");
    EXPECT_EQ(f.message(), "<no message>");
    EXPECT_EQ(G::currentPlayerIndex, 2);
    EXPECT_EQ(SaveSystem::GetInt("currentPlayerIndex", -1), 2);
}

// Carries the choice across the scene change: buy ship 2 (6000 covers its 5999), leave the shop,
// start a battle and look at what was created.
TEST(MenuShips, TheNextBattleFliesTheChosenShip) {
    MenuFixture f;
    f.startPastTutorial();
    f.openUpgradePage(1);
    G::killPointGameManager = 6000;
    ASSERT_TRUE(f.press(ops::playerSelection, 2));
    ASSERT_TRUE(f.press(ops::upgradeBack));
    f.game.stepFrames(30);
    ASSERT_TRUE(f.press(ops::clickOnPlay));
    ASSERT_TRUE(f.press(ops::loadGame));
    // The wait has a limit, so a battle scene that never becomes active fails the test instead of
    // hanging it.
    ASSERT_TRUE(f.game.stepUntil([&] { return f.world().scenes().activeIndex() == 1; }, 120));
    f.game.stepFrames(2);
    engine::GameObject* ship = f.world().findWithTag("player");
    ASSERT_NE(ship, nullptr);
    // Both components are checked, so a ship carrying the wrong class, or both classes, fails.
    EXPECT_NE(ship->getComponent<green>(), nullptr) << "ship 2 is the green one";
    EXPECT_EQ(ship->getComponent<brown>(), nullptr);
}
