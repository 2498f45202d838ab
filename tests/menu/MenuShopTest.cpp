// The shop's economy through its buttons: prices, caps, effects, labels and messages.
#include <functional>

#include "menu/MenuFixture.h"
#include "wiring/Names.h"

namespace {

using G = gameManager;

// One row is one press on a fresh menu: the state before it, the button, and the wallet and
// message expected after it. What only that row changes goes into check.
struct ShopCase {
    const char* name;
    // Runs once the menu has started and the page is open, so it overrides the loaded values
    // directly in the live state. Labels drawn earlier do not know of it until the press.
    std::function<void()> state;   // the player's state before the press
    // The press needs its button on show, so a wrong page makes the row fail at the press and not
    // at the wallet.
    int page;                      // where the button is
    const char* operation;
    // Left as {} for operations that take no argument. The battery passes its price here and the
    // boss powers their number.
    engine::OpArg argument;
    // Compared with the live wallet and, except for the boss powers, with the stored one too.
    int wallet;                    // after the press
    const char* message;
    // May be nullptr when the wallet and the message say enough. It runs after the shared checks,
    // so it is free to change the wallet and press again.
    std::function<void(MenuFixture&)> check;
};

std::string label(const mainManu::Label& l) { return MenuFixture::text(l); }
// A cell of a level bar counts as lit when it has the menu's red. Cell k belongs to level k + 1,
// so level 1 lights cell 0 alone.
bool lit(const mainManu::Picture& cell, const mainManu& m) { return cell->color() == m.redColor; }

// The price travels as the operation's argument, so a press must name this same number. The rows
// also derive their wallets from it, such as kBattery - 1 for one point short.
const int kBattery = 1999;   // the battery button's price in the scene

// The rows probe the edges of each rule: the exact price, one point short, the last level and the
// cap. Where a wallet starts above the price, the remainder gives the price away: 10000 - 9999
// leaves 1 for the last fire-rate level, 8000 - 7999 leaves 1 for slow motion.
const ShopCase kCases[] = {
    {"fire rate bought at level 0 with exactly its price", [] { G::killPointGameManager = 499; }, 1,
     ops::fireRateUpgradeButton, {}, 0, "---Wow!---",
     [](MenuFixture& f) {
         // The rate starts at 2 and a level adds 1, so the first purchase gives 3 and the last
         // one, further down, takes 7 to 8.
         EXPECT_EQ(G::fireRateGM, 3);
         EXPECT_EQ(G::currentLevelOfFire, 1);
         EXPECT_EQ(SaveSystem::GetInt("fireRateGM", -1), 3);
         EXPECT_EQ(SaveSystem::GetInt("currentLevelOfFire", -1), 1);
         // The label moves on to the price of the next level: 499 has been paid and 999 is asked
         // next.
         EXPECT_EQ(label(f.menu().powerUpgradeText[1]), "999");
         EXPECT_TRUE(lit(f.menu().fireRate_PB_Image[0], f.menu()));
         EXPECT_FALSE(lit(f.menu().fireRate_PB_Image[1], f.menu()));
         EXPECT_EQ(label(f.menu().kill), "$ 0");
     }},
    {"fire rate one kill point short", [] { G::killPointGameManager = 998; G::currentLevelOfFire = 1; }, 1,
     ops::fireRateUpgradeButton, {}, 998, "----1---",
     [](MenuFixture& f) {
         // A refusal leaves the rate and the level alone, yet the label is brought up to date: 999
         // is the price at level 1, which the row set without redrawing.
         EXPECT_EQ(G::fireRateGM, 2);
         EXPECT_EQ(G::currentLevelOfFire, 1);
         EXPECT_EQ(label(f.menu().powerUpgradeText[1]), "999");
     }},
    {"fire rate at its cap, however rich", [] { G::killPointGameManager = 100000; G::currentLevelOfFire = 6; }, 1,
     ops::fireRateUpgradeButton, {}, 100000, "---max---",
     [](MenuFixture& f) {
         // At the cap the message is about the cap and the wallet stays whole, even though 100000
         // would cover a further level.
         EXPECT_EQ(label(f.menu().powerUpgradeText[1]), "max");
         EXPECT_EQ(G::fireRateGM, 2);
     }},
    {"fire rate above its cap is brought back and written", [] { G::currentLevelOfFire = 9; }, 1,
     ops::fireRateUpgradeButton, {}, 0, "---max---",
     [](MenuFixture&) { EXPECT_EQ(SaveSystem::GetInt("currentLevelOfFire", -1), 6); }},
    {"the last fire-rate level", [] { G::killPointGameManager = 10000; G::currentLevelOfFire = 5; G::fireRateGM = 7; }, 1,
     ops::fireRateUpgradeButton, {}, 1, "---Wow!---",
     [](MenuFixture& f) {
         EXPECT_EQ(G::fireRateGM, 8);
         // Level 5 becomes 6, the cap, so the label turns to "max" with this purchase and needs no
         // further press. The bar's sixth cell, index 5, lights with it.
         EXPECT_EQ(label(f.menu().powerUpgradeText[1]), "max");
         EXPECT_TRUE(lit(f.menu().fireRate_PB_Image[5], f.menu()));
     }},
    {"slow motion level 5 bought from 4", [] { G::killPointGameManager = 8000; G::currentLevelOfSlowMo = 4; G::slowForHowMuchSec = 3.5f; },
     2, ops::slowMoUpgradeButton, {}, 1, "---Wow!---",
     [](MenuFixture& f) {
         // A level adds half a second, 3.5 to 4.0. Both values are exact in binary, so plain
         // equality works on the floats.
         EXPECT_EQ(G::slowForHowMuchSec, 4.0f);
         EXPECT_EQ(SaveSystem::GetFloat("slowForHowMuchSec", -1), 4.0f);
         EXPECT_EQ(G::currentLevelOfSlowMo, 5);
         EXPECT_EQ(label(f.menu().powerUpgradeText[2]), "9999");
         EXPECT_TRUE(lit(f.menu().SlowMo_PB_Image[4], f.menu()));
     }},
    {"slow motion at its cap writes the cap", [] { G::killPointGameManager = 50000; G::currentLevelOfSlowMo = 6; }, 2,
     ops::slowMoUpgradeButton, {}, 50000, "---max---",
     [](MenuFixture& f) {
         // The row sets level 6 only in the live state, so a stored 6 shows that a refused press
         // at the cap writes the level as well.
         EXPECT_EQ(SaveSystem::GetInt("currentLevelOfSlowMo", -1), 6);
         EXPECT_EQ(label(f.menu().powerUpgradeText[2]), "max");
     }},
    {"ship speed from level 0", [] { G::killPointGameManager = 2999; }, 2, ops::speed, {}, 0, "---Wow!---",
     [](MenuFixture& f) {
         // Speed grows by 1.0 a level over three levels, priced 2999, 3999 and 4999. The label
         // shows the second price once the first is paid.
         EXPECT_EQ(G::playerSpeedIncrease, 1.0f);
         EXPECT_EQ(SaveSystem::GetFloat("playerSpeedIncrease", -1), 1.0f);
         EXPECT_EQ(label(f.menu().speedTextForUnlock), "3999");
         EXPECT_TRUE(lit(f.menu().playerSpeedBar[0], f.menu()));
     }},
    {"ship speed's last level", [] { G::killPointGameManager = 5000; G::currentLevelOfSpeed = 2; G::playerSpeedIncrease = 2; }, 2,
     ops::speed, {}, 1, "---Wow!---",
     [](MenuFixture& f) {
         EXPECT_EQ(label(f.menu().speedTextForUnlock), "max");
         EXPECT_TRUE(lit(f.menu().playerSpeedBar[2], f.menu()));
     }},
    {"ship speed at its cap", [] { G::killPointGameManager = 9999; G::currentLevelOfSpeed = 3; G::playerSpeedIncrease = 3; }, 2,
     ops::speed, {}, 9999, "---max---",
     [](MenuFixture& f) {
         // Neither the speed nor the level goes past 3, and the level is written although nothing
         // was bought.
         EXPECT_EQ(G::playerSpeedIncrease, 3.0f);
         EXPECT_EQ(label(f.menu().speedTextForUnlock), "max");
         EXPECT_EQ(SaveSystem::GetInt("currentLevelOfSpeed", -1), 3);
     }},
    {"a second battery", [] { G::killPointGameManager = kBattery; }, 1, ops::batteryBuyButton, kBattery, 0, "---Wow!---",
     [](MenuFixture& f) {
         EXPECT_EQ(G::currentNoOfBattery, 2);
         EXPECT_EQ(SaveSystem::GetInt("currentNoOfBattery", -1), 2);
         EXPECT_EQ(label(f.menu().batteryNo), "2X");
         EXPECT_EQ(label(f.menu().powerUpgradeText[0]), "1999") << "the price, until the next press";
         // The wallet is now 0, so "---max---" shows that the cap is tested before the price. This
         // second press is also what turns the label from the price to "max".
         EXPECT_TRUE(f.press(ops::batteryBuyButton, kBattery));
         EXPECT_EQ(f.message(), "---max---");
         EXPECT_EQ(label(f.menu().powerUpgradeText[0]), "max");
         EXPECT_EQ(G::killPointGameManager, 0);
     }},
    {"a battery one kill point short", [] { G::killPointGameManager = kBattery - 1; }, 1, ops::batteryBuyButton, kBattery,
     kBattery - 1, "----1---", [](MenuFixture&) { EXPECT_EQ(G::currentNoOfBattery, 1); }},
    {"two batteries held and an empty wallet", [] { G::currentNoOfBattery = 2; }, 1, ops::batteryBuyButton, kBattery, 0,
     "---max---", [](MenuFixture&) { EXPECT_EQ(G::currentNoOfBattery, 2); }},
    {"luck is granted, not sold", [] { G::killPointGameManager = 30000; }, 3, ops::luck, {}, 30000, "---Wow!---",
     [](MenuFixture& f) {
         // The wallet only has to reach 29999 and nothing is taken from it: 30000 before the press
         // is 30000 after it.
         EXPECT_TRUE(G::luckUnlock);
         EXPECT_EQ(G::luck, 10);
         EXPECT_TRUE(SaveSystem::GetBool("luckUnlock", false));
         EXPECT_EQ(SaveSystem::GetInt("luck", -1), 10);
         EXPECT_EQ(label(f.menu().luckTextForUnlock), "unlock");
         EXPECT_EQ(f.menu().luckTextForUnlock->color(), f.menu().lightGreenColor);
         EXPECT_TRUE(f.game.logContains("it print"));
         // Emptied on purpose: "already unlock" must come before the test of the wallet, or this
         // press would answer "---29999---".
         G::killPointGameManager = 0;
         EXPECT_TRUE(f.press(ops::luck));
         EXPECT_EQ(f.message(), "already unlock");
     }},
    {"luck needs 29999 kill points", [] { G::killPointGameManager = 29998; }, 3, ops::luck, {}, 29998, "---29999---",
     [](MenuFixture&) { EXPECT_FALSE(G::luckUnlock); }},
    {"the meteor shower costs 19999 once", [] { G::killPointGameManager = 19999; }, 3, ops::meteorUnlock, {}, 0,
     "new power added",
     [](MenuFixture& f) {
         // The unlock is kept twice, as a bool and as an int under a key with a leading
         // underscore. Both must change together, live and stored.
         EXPECT_TRUE(G::meteorUnlock);
         EXPECT_EQ(G::_meteorUnlock, 1);
         EXPECT_TRUE(SaveSystem::GetBool("meteorUnlock", false));
         EXPECT_EQ(SaveSystem::GetInt("_meteorUnlock", -1), 1);
         EXPECT_EQ(label(f.menu().meteorTextForUnlock), "Unlock");
         // Refilled with the full price, so that a second charge would show as 0 instead of 19999.
         G::killPointGameManager = 19999;
         EXPECT_TRUE(f.press(ops::meteorUnlock));
         EXPECT_EQ(f.message(), "already unlock");
         EXPECT_EQ(G::killPointGameManager, 19999);
     }},
    {"the meteor shower one kill point short", [] { G::killPointGameManager = 19998; }, 3, ops::meteorUnlock, {}, 19998,
     "----1---", [](MenuFixture&) { EXPECT_FALSE(G::meteorUnlock); }},
    {"a locked boss power", [] {}, 4, ops::threePowerCondition, 1, 0, "KILL 1st BOSS", nullptr},
    {"an unlocked boss power", [] { G::boomUnlock = true; }, 4, ops::threePowerCondition, 2, 0, "already unlock", nullptr},
    {"the third boss power", [] {}, 4, ops::threePowerCondition, 3, 0, "KILL 3rd BOSS", nullptr},
};

}  // namespace

// Each row gets its own MenuFixture, and the order inside the loop matters: open the page, set the
// state, press, check the shared results, then run the row's own check.
TEST(MenuShop, EveryPriceCapAndMessage) {
    for (const ShopCase& c : kCases) {
        SCOPED_TRACE(c.name);
        MenuFixture f;
        f.startPastTutorial();
        f.openUpgradePage(c.page);
        c.state();
        // An ASSERT returns from the whole test, so a press that finds no button also ends the
        // rows after it. The trace above names the row at fault.
        ASSERT_TRUE(f.press(c.operation, c.argument));
        EXPECT_EQ(G::killPointGameManager, c.wallet);
        // c.operation is a const char*. Making it a std::string compares the letters and not the
        // addresses.
        if (std::string(c.operation) != ops::threePowerCondition) {   // the one press that cannot spend
            EXPECT_EQ(SaveSystem::GetInt("killPointGameManager ", -1), c.wallet) << "the wallet is written, with its blank";
        }
        EXPECT_EQ(f.message(), c.message);
        // The shake follows refusals as well as purchases, so it is expected for every row.
        EXPECT_EQ(f.menu().UIShakeAnimtor->currentState(), "UIShake");
        if (c.check) c.check(f);
        // Comes after check, so it covers the extra presses made there too.
        EXPECT_FALSE(std::filesystem::exists(f.saveFile())) << "the shop writes the store, not the file";
    }
}

// Calls the method directly with 4, outside the 1 to 3 that the table presses. The number must
// fall through without raising a message.
TEST(MenuShop, AnUnknownBossPowerOnlyClicksAndShakes) {
    MenuFixture f;
    f.startPastTutorial();
    f.openUpgradePage(4);
    mainManu& m = f.menu();
    // Makes sure the shake is not already playing; otherwise the check after the call would prove
    // nothing.
    ASSERT_NE(m.UIShakeAnimtor->currentState(), "UIShake");
    m.threePowerCondition(4);
    EXPECT_EQ(m.UIShakeAnimtor->currentState(), "UIShake");
    EXPECT_EQ(f.message(), "<no message>");
}

// The upgrade screen is never opened here, so the method is called directly and not through its
// button.
TEST(MenuShop, ShopButtonsShakeOnlyWhileTheUpgradeScreenIsOpen) {
    MenuFixture f;
    f.startPastTutorial();
    mainManu& m = f.menu();
    m.fireRateUpgradeButton();
    EXPECT_NE(m.UIShakeAnimtor->currentState(), "UIShake");
}

// Here the state comes from the store before the start, so labels and bars must be drawn by the
// start-up alone, with no press to refresh them.
TEST(MenuShop, TheSavedShopStateIsShownAtStart) {
    MenuFixture f;
    f.saveBeforeStart([] {
        SaveSystem::SetInt("currentLevelOfFire", 2);
        SaveSystem::SetInt("currentLevelOfSlowMo", 6);
        SaveSystem::SetInt("currentLevelOfSpeed", 1);
        SaveSystem::SetBool("shildUnlock", true);
        SaveSystem::SetBool("meteorUnlock", true);
        SaveSystem::SetBool("luckUnlock", true);
        SaveSystem::SetInt("currentNoOfBattery", 2);
    });
    f.start();
    mainManu& m = f.menu();
    // Level 2 asks for the third price. With 499 and 999 from the table above, the fire-rate
    // prices begin 499, 999, 2999.
    EXPECT_EQ(label(m.powerUpgradeText[1]), "2999");
    EXPECT_EQ(label(m.powerUpgradeText[2]), "max");
    EXPECT_EQ(label(m.speedTextForUnlock), "3999");
    EXPECT_EQ(label(m.batteryNo), "2X");
    for (size_t k = 0; k < 6; ++k) {
        // Fire level 2 lights cells 0 and 1 of six, while slow motion at its cap of 6 lights them
        // all. The index is printed on failure.
        EXPECT_EQ(lit(m.fireRate_PB_Image[k], m), k < 2) << k;
        EXPECT_TRUE(lit(m.SlowMo_PB_Image[k], m)) << k;
    }
    EXPECT_TRUE(lit(m.playerSpeedBar[0], m));
    EXPECT_FALSE(lit(m.playerSpeedBar[1], m));
    EXPECT_EQ(label(m.shildTextForUnlock), "unlock");
    EXPECT_EQ(m.shildTextForUnlock->color(), m.lightGreenColor);
    // The bomb is the one power here with no unlock saved, so it shows what the label reads
    // without one.
    EXPECT_EQ(label(m.bombTextForUnlock), "locked");
    // The comparison is exact: the meteor's label has a capital U, the shield's and luck's do not.
    EXPECT_EQ(label(m.meteorTextForUnlock), "Unlock");
    EXPECT_EQ(label(m.luckTextForUnlock), "unlock");
}
