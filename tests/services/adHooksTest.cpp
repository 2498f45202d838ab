#include <gtest/gtest.h>

#include "content/ServiceSettings.h"
#include "platform/ads/ScriptedAdProvider.h"
#include "platform/core/World.h"
#include "services/adServiceStarter.h"
#include "services/fullScreenAdHook.h"
#include "wiring/Names.h"

using namespace engine;

namespace {
constexpr float kFrame = 1.0f / 60;

class AdHooks : public ::testing::Test {
protected:
    void SetUp() override {
        auto p = std::make_unique<ScriptedAdProvider>();
        ads = p.get();
        Ads::setProvider(std::move(p));
    }
    void TearDown() override { Ads::reset(); }
    // The starter as the menu places it, with the game's own settings.
    adServiceStarter& startAds() {
        const ServiceSettings& settings = serviceSettings();
        return w.create("ads").addComponent<adServiceStarter>(settings.androidGameId, settings.adTestMode);
    }

    ScriptedAdProvider* ads = nullptr;
    World w;
};
}  // namespace

TEST_F(AdHooks, StarterInitialisesWithTheConfiguredIdInTestMode) {
    auto& starter = startAds();
    ASSERT_EQ(ads->count("initialize"), 1);
    EXPECT_EQ(ads->requests()[0].argument, serviceSettings().androidGameId);
    EXPECT_TRUE(ads->requests()[0].testMode);
    EXPECT_EQ(starter._gameId, serviceSettings().androidGameId);
    EXPECT_TRUE(Ads::service().isInitialized());

    // Called again (the menu does when the service is not up), with a changed id.
    starter._androidGameId = "other";
    starter._testMode = false;
    ads->initializeSucceeds = false;
    ASSERT_TRUE(starter.callOperation(ops::InitializeAds));
    EXPECT_EQ(starter._gameId, "other");
    EXPECT_EQ(ads->requests().back().argument, "other");
    EXPECT_FALSE(ads->requests().back().testMode);
}

TEST_F(AdHooks, FullScreenHookLoadsAndShowsItsUnit) {
    startAds();
    auto& hook = w.create("hook").addComponent<fullScreenAdHook>();
    EXPECT_EQ(hook._adUnitId, "Interstitial_Android");
    hook.LoadAd();
    EXPECT_EQ(ads->count("load", "Interstitial_Android"), 1);
    EXPECT_TRUE(ads->loaded("Interstitial_Android"));
}

// The next advertisement is prepared while the shown one runs.
TEST_F(AdHooks, AShownAdvertisementLoadsTheNextAsSoonAsItStarts) {
    startAds();
    auto& hook = w.create("hook").addComponent<fullScreenAdHook>();
    hook.LoadAd();
    hook.ShowAd();
    ASSERT_EQ(ads->count("show", "Interstitial_Android"), 1);
    EXPECT_EQ(ads->count("load", "Interstitial_Android"), 2);
    EXPECT_EQ(ads->requests().back().kind, "load");   // asked for within the start report
    EXPECT_TRUE(ads->loaded("Interstitial_Android"));

    // The rest of the show changes nothing.
    ads->clickShow();
    ads->finishShow(AdCompletion::Completed);
    EXPECT_EQ(ads->requests().size(), 4u);
}

TEST_F(AdHooks, ShowingWithNothingLoadedAsksTheServiceAnyway) {
    startAds();
    auto& hook = w.create("hook").addComponent<fullScreenAdHook>();
    hook.ShowAd();   // the service's answer (a failure) decides
    EXPECT_EQ(ads->count("show"), 1);
    EXPECT_EQ(ads->count("load"), 0);   // no start, so nothing is loaded
}

TEST_F(AdHooks, ReportsAfterTheHookIsGoneGoNowhere) {
    startAds();
    auto& hook = w.create("hook").addComponent<fullScreenAdHook>();
    hook.LoadAd();
    hook.ShowAd();
    w.destroy(&hook.gameObject());
    w.step(kFrame);
    ads->clickShow();
    ads->finishShow(AdCompletion::Skipped);
    EXPECT_EQ(ads->requests().size(), 4u);
}
