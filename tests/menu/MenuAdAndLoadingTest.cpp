// The rewarded advertisement of the upgrade screen, and the asynchronous load of a battle.
#include <vector>

#include "app/Autopilot.h"
#include "menu/MenuFixture.h"
#include "wiring/Names.h"

namespace {

// The upgrade screen on its first page, tutorial done. The hook is fetched last because the menu
// it belongs to exists only once the scene has started.
struct AdOpen : MenuFixture {
    AdOpen() {
        startPastTutorial();
        openUpgradePage(1);
        hook = menu()._rewardedAds.get();
    }
    // Load requests since the fixture was built; one has already been made by the time a test
    // begins.
    int loads() { return ads->count("load", "Rewarded_Android"); }
    rewardedAdHook* hook = nullptr;
};

}  // namespace

TEST(MenuRewardedAd, AnAdvertisementWatchedToTheEndPaysExactly249) {
    AdOpen f;
    gameManager::killPointGameManager = 100;
    ASSERT_EQ(f.loads(), 1);
    ASSERT_TRUE(f.press(ops::ShowAd));
    EXPECT_EQ(f.ads->count("show", "Rewarded_Android"), 1);
    f.ads->finishShow(engine::AdCompletion::Completed);
    EXPECT_EQ(gameManager::killPointGameManager, 349);
    // The key ends in a blank, which is part of it. The default of -1 would show that nothing had
    // been stored.
    EXPECT_EQ(SaveSystem::GetInt("killPointGameManager ", -1), 349);
    EXPECT_EQ(MenuFixture::text(f.menu().kill), "$ 349");
    EXPECT_EQ(f.message(), " + $249 ");
    EXPECT_EQ(f.loads(), 2) << "the next one is asked for at once";
    EXPECT_FALSE(std::filesystem::exists(f.saveFile())) << "paid into the store; the file follows at a flush";

    // Again: rewards add up.
    ASSERT_TRUE(f.press(ops::ShowAd));
    f.ads->finishShow(engine::AdCompletion::Completed);
    EXPECT_EQ(gameManager::killPointGameManager, 598);
}

TEST(MenuRewardedAd, ASkippedAdvertisementPaysNothing) {
    // A fresh fixture for each outcome, so the wallet starts at 0 and the load count at 1. The
    // second load shows that another advertisement is requested even when nothing is paid.
    for (auto how : {engine::AdCompletion::Skipped, engine::AdCompletion::Unknown}) {
        AdOpen f;
        ASSERT_TRUE(f.press(ops::ShowAd));
        f.ads->finishShow(how);
        EXPECT_EQ(gameManager::killPointGameManager, 0);
        EXPECT_EQ(f.message(), "failed");
        EXPECT_EQ(f.loads(), 2);
    }
}

TEST(MenuRewardedAd, ReportsOfOtherUnitsAndOtherKindsChangeNothing) {
    AdOpen f;
    // The first report has the paying outcome but another unit; the next two have the right unit
    // but are no completion. Neither half is enough to pay, show a message or ask for a new load.
    f.hook->onShowComplete("Interstitial_Android", engine::AdCompletion::Completed);
    f.hook->onShowStart("Rewarded_Android");
    f.hook->onShowFailure("Rewarded_Android", engine::AdError::NotReady, "nothing loaded");
    EXPECT_EQ(gameManager::killPointGameManager, 0);
    EXPECT_EQ(f.message(), "<no message>");
    EXPECT_EQ(f.loads(), 1);
}

TEST(MenuRewardedAd, AFullWalletStaysFull) {
    AdOpen f;
    // This leaves room for 47 more below the largest int, so adding 249 must stop at 2147483647
    // instead of overflowing.
    gameManager::killPointGameManager = 2147483600;
    ASSERT_TRUE(f.press(ops::ShowAd));
    f.ads->finishShow(engine::AdCompletion::Completed);
    EXPECT_EQ(gameManager::killPointGameManager, 2147483647);
}

TEST(MenuLoading, ABattleLoadsBehindTheProgressBarAndThenReplacesTheMenu) {
    struct Case {
        const char* button;
        int scene;
    };
    for (const Case c : {Case{ops::loadGame, 1}, Case{ops::loadKillerMod, 2}}) {
        SCOPED_TRACE(c.button);
        MenuFixture f;
        f.startPastTutorial();
        f.game.stepFrames(40);
        // press waits up to 60 frames for the button to become clickable, so false means it stayed
        // out of reach all that time.
        ASSERT_FALSE(f.press(c.button)) << "the modes are offered after play";
        ASSERT_TRUE(f.press(ops::clickOnPlay));
        ASSERT_TRUE(f.press(c.button));
        mainManu& m = f.menu();
        EXPECT_TRUE(f.shown(m.loadingScreen));
        engine::Ref<engine::Slider> bar = m._loadingSlider;
        std::vector<float> seen;
        // The reference turns false when the slider goes away with the menu scene, which ends the
        // loop. The cap of 100 samples ends it if the load hangs, and the scene checks below then
        // fail.
        while (bar && seen.size() < 100) {
            seen.push_back(bar->value());
            f.game.stepFrames(1);
        }
        ASSERT_GE(seen.size(), 5u) << "spread over several frames";
        // The bar may pause between frames but must not run backwards.
        for (size_t k = 1; k < seen.size(); ++k) EXPECT_GE(seen[k], seen[k - 1]);
        EXPECT_GT(seen.back(), 0.9f);
        EXPECT_LE(seen.back(), 1.0f);
        EXPECT_EQ(f.world().scenes().activeIndex(), c.scene);
        EXPECT_EQ(f.world().findComponent<mainManu>(), nullptr);
        EXPECT_NE(f.world().find("gameController"), nullptr);
    }
}

TEST(MenuLoading, TheAutopilotStartsTheCampaignThroughTheMenuButtons) {
    MenuFixture f;
    f.start();
    Autopilot pilot(f.world());
    // The hook holds a reference to pilot, so no frame may be stepped once pilot is out of scope.
    f.world().addInputHook([&pilot] { pilot.play(); });
    ASSERT_TRUE(f.game.stepUntil([&] { return f.world().scenes().activeIndex() == 1; }, 600))
        << "through the tutorial, play and the campaign button";
}
