// The upgrade screen: opening and closing, its pages and arrows, and the advertisement it prepares.
#include "menu/MenuFixture.h"
#include "wiring/Names.h"

namespace {

// Pages count from 1, as currentPageOnScreen does, while pageGO counts from 0, so page 1 is
// pageGO[0]. A page of 0 would wrap round to a huge index.
float pageX(MenuFixture& f, int page) {
    return f.menu().pageGO[static_cast<size_t>(page - 1)]->transform().localPosition().x;
}

}  // namespace

TEST(MenuUpgrade, OpeningShowsPageOneWithTheWalletAndClosingWritesTheSaveFile) {
    MenuFixture f;
    f.startPastTutorial();
    gameManager::killPointGameManager = 321;
    mainManu& m = f.menu();
    ASSERT_TRUE(f.press(ops::upgrade));
    // The screen needs frames to settle before the checks below, since page 1 must stand at
    // exactly 0.
    f.game.stepFrames(40);
    EXPECT_TRUE(f.shown("upgradeScreen"));
    EXPECT_FALSE(f.shown("home")) << "covered by the upgrade screen";
    EXPECT_TRUE(f.shown(m.pageGO[0]));
    EXPECT_TRUE(f.shown(m.playerChoose));
    EXPECT_TRUE(f.shown(m.nextArrow));
    EXPECT_FALSE(f.shown(m.preArrow));
    EXPECT_EQ(pageX(f, 1), 0);
    EXPECT_EQ(MenuFixture::text(m.kill), "$ 321");
    EXPECT_TRUE(m.shakeTrue);
    EXPECT_EQ(MenuFixture::text(m.powerUpgradeText[0]), "1999") << "one battery: the price stays";

    // The save file must still be absent here, or finding it after the back button would not show
    // that closing wrote it.
    ASSERT_FALSE(std::filesystem::exists(f.saveFile()));
    ASSERT_TRUE(f.press(ops::upgradeBack));
    f.game.stepFrames(40);
    EXPECT_FALSE(f.shown("upgradeScreen"));
    EXPECT_TRUE(f.shown("home"));
    EXPECT_FALSE(m.shakeTrue);
    EXPECT_FALSE(f.shown(m.playerChoose));
    EXPECT_TRUE(std::filesystem::exists(f.saveFile()));
}

TEST(MenuUpgrade, TwoBatteriesAreTheCapWhenTheScreenOpens) {
    MenuFixture f;
    // The count goes into the save before the game starts, so the game has to load it by itself.
    // Opening the screen must then leave it at 2 and show "max" where one battery still has a
    // price.
    f.saveBeforeStart([] { SaveSystem::SetInt("currentNoOfBattery", 2); });
    f.startPastTutorial();
    ASSERT_TRUE(f.press(ops::upgrade));
    EXPECT_EQ(gameManager::currentNoOfBattery, 2);
    EXPECT_EQ(SaveSystem::GetInt("currentNoOfBattery", -1), 2);
    EXPECT_EQ(MenuFixture::text(f.menu().powerUpgradeText[0]), "max");
}

TEST(MenuUpgrade, TheArrowsTurnThePagesAndHideAtTheEnds) {
    MenuFixture f;
    f.startPastTutorial();
    mainManu& m = f.menu();
    f.openUpgradePage(1);
    EXPECT_FALSE(f.press(ops::upgradePagePreAnimation)) << "no way back from the first page";

    // The three presses follow each other with no frames stepped here between them, going 1, 2, 3
    // and back to 2. The positions are read after 30 frames, when every page must have reached its
    // own side.
    ASSERT_TRUE(f.press(ops::upgradePageNextAnimation));
    ASSERT_TRUE(f.press(ops::upgradePageNextAnimation));
    ASSERT_TRUE(f.press(ops::upgradePagePreAnimation));
    f.game.stepFrames(30);
    EXPECT_EQ(m.currentPageOnScreen, 2);
    EXPECT_TRUE(f.shown(m.preArrow));
    EXPECT_TRUE(f.shown(m.nextArrow));
    EXPECT_EQ(pageX(f, 2), 0) << "page 2 is in the middle";
    EXPECT_LT(pageX(f, 1), -1000) << "page 1 went off to the left";
    EXPECT_GT(pageX(f, 3), 1000) << "page 3 went back off to the right";
    EXPECT_TRUE(f.shown(m.pageGO[2])) << "pages that slid out stay active";

    ASSERT_TRUE(f.press(ops::upgradePageNextAnimation));
    ASSERT_TRUE(f.press(ops::upgradePageNextAnimation));
    EXPECT_EQ(m.currentPageOnScreen, 4);
    EXPECT_FALSE(f.shown(m.nextArrow));
    EXPECT_FALSE(f.press(ops::upgradePageNextAnimation));
    // The hidden arrow already stops a press, so this direct call checks that the method itself
    // keeps to the last page.
    m.upgradePageNextAnimation();   // not through the UI: it changes nothing
    EXPECT_EQ(m.currentPageOnScreen, 4);

    // Closing keeps page 1 only; opening again starts there.
    ASSERT_TRUE(f.press(ops::upgradeBack));
    // Indexes 1 to 3 are pages 2 to 4. The page's own flag is read, because a page inside a closed
    // screen is not shown whatever its flag says.
    for (int k = 1; k < 4; ++k) EXPECT_FALSE(m.pageGO[static_cast<size_t>(k)]->activeSelf()) << k;
    EXPECT_TRUE(m.pageGO[0]->activeSelf());
    f.game.stepFrames(30);
    ASSERT_TRUE(f.press(ops::upgrade));
    f.game.stepFrames(30);
    EXPECT_EQ(m.currentPageOnScreen, 1);
    EXPECT_EQ(pageX(f, 1), 0);
    EXPECT_FALSE(f.shown(m.preArrow));
}

TEST(MenuUpgrade, OpeningPreparesARewardedAdvertisementOrStartsTheService) {
    {
        MenuFixture f;
        f.startPastTutorial();
        ASSERT_TRUE(f.ads->isInitialized());
        ASSERT_TRUE(f.press(ops::upgrade));
        EXPECT_EQ(f.ads->count("load", "Rewarded_Android"), 1);
    }
    {
        MenuFixture f;
        // The failure has to be set before the start, so that the service is still not running
        // when the upgrade screen opens.
        f.ads->initializeSucceeds = false;
        f.startPastTutorial();
        // Attempts made during the start are counted first, so the check below sees just the one
        // that opening adds.
        const int starts = f.ads->count("initialize");
        ASSERT_TRUE(f.press(ops::upgrade));
        EXPECT_EQ(f.ads->count("initialize"), starts + 1) << "the service is asked to start again";
        EXPECT_EQ(f.ads->count("load", "Rewarded_Android"), 0);
    }
}
