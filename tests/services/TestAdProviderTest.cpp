#include "platform/ads/TestAdProvider.h"

#include <gtest/gtest.h>

#include "platform/ads/AdCard.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/fullScreenAdHook.h"

using namespace engine;

namespace {
constexpr float kFrame = 1.0f / 60;

// Writes down every report of the service, in order.
class Recorder : public Behaviour, public AdLoadListener, public AdShowListener {
public:
    std::vector<std::string> heard;
    void onAdLoaded(const std::string& u) override { heard.push_back("loaded " + u); }
    void onAdFailedToLoad(const std::string& u, AdError, const std::string&) override { heard.push_back("load failed " + u); }
    void onShowFailure(const std::string& u, AdError, const std::string&) override { heard.push_back("show failed " + u); }
    void onShowStart(const std::string& u) override { heard.push_back("started " + u); }
    void onShowClick(const std::string& u) override { heard.push_back("clicked " + u); }
    void onShowComplete(const std::string& u, AdCompletion c) override {
        heard.push_back(std::string(c == AdCompletion::Completed ? "completed " : c == AdCompletion::Skipped ? "skipped " : "ended ") + u);
    }
};

class LocalAds : public ::testing::Test {
protected:
    void SetUp() override {
        auto p = std::make_unique<TestAdProvider>();
        ads = p.get();
        Ads::setProvider(std::move(p));
        w.scenes().add(0, "battle", [](World&) {});
        w.scenes().add(1, "menu", [](World&) {});
        rec = &w.create("recorder").addComponent<Recorder>();
        ads->initialize("id", true, {});
    }
    void TearDown() override { Ads::reset(); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) w.step(kFrame);
    }
    GameObject* card() { return w.find("advertisementCard"); }

    TestAdProvider* ads = nullptr;
    World w;
    World::Scope current{w};  // the game asks for a show inside a frame of this world
    Recorder* rec = nullptr;
};
}  // namespace

TEST_F(LocalAds, ACardShowsForFiveRealSecondsAndReportsCompleted) {
    ads->load("unit", Ref<Recorder>(rec));
    ads->show("unit", Ref<Recorder>(rec));
    ASSERT_NE(card(), nullptr);
    EXPECT_NE(card()->getComponentInChildren<Text>(), nullptr);
    w.setTimeScale(0.25f);   // slow motion does not stretch an advertisement
    frames(298);
    EXPECT_NE(card(), nullptr);
    frames(3);
    EXPECT_EQ(card(), nullptr);
    EXPECT_EQ(rec->heard, (std::vector<std::string>{"loaded unit", "started unit", "completed unit"}));
}

TEST_F(LocalAds, SkipReportsSkippedAndAClickOnTheCardIsReported) {
    ads->load("unit", Ref<Recorder>(rec));
    ads->show("unit", Ref<Recorder>(rec));
    frames(30);
    ASSERT_TRUE(card()->getComponent<Button>()->click());
    GameObject* skip = card()->transform().find("skip") ? &card()->transform().find("skip")->gameObject() : nullptr;
    ASSERT_NE(skip, nullptr);
    ASSERT_TRUE(skip->getComponent<Button>()->click());
    frames(1);
    EXPECT_EQ(card(), nullptr);
    frames(400);   // the countdown that was running reports nothing more
    EXPECT_EQ(rec->heard, (std::vector<std::string>{"loaded unit", "started unit", "clicked unit", "skipped unit"}));
}

TEST_F(LocalAds, ShowingNeedsALoadedUnitAndUsesItUp) {
    ads->show("unit", Ref<Recorder>(rec));
    EXPECT_EQ(card(), nullptr);
    ads->load("unit", Ref<Recorder>(rec));
    ads->show("unit", Ref<Recorder>(rec));
    EXPECT_FALSE(ads->isLoaded("unit"));
    ads->show("unit", Ref<Recorder>(rec));   // one card at a time, and nothing loaded now
    EXPECT_EQ(rec->heard, (std::vector<std::string>{"show failed unit", "loaded unit", "started unit", "show failed unit"}));

    TestAdProvider fresh;
    fresh.load("unit", Ref<Recorder>(rec));
    EXPECT_EQ(rec->heard.back(), "load failed unit");   // not initialised
}

// The battle asks for the show and leaves for the menu in the same frame.
TEST_F(LocalAds, TheCardOutlivesTheSceneAndTheHookPreparesTheNext) {
    w.scenes().loadNow(0);
    GameObject& keeper = w.create("gameManager");
    w.keepAcrossScenes(keeper);
    auto& hook = keeper.addComponent<fullScreenAdHook>();
    hook.LoadAd();
    hook.ShowAd();
    EXPECT_TRUE(ads->isLoaded("Interstitial_Android"));   // loaded again as soon as the show started
    w.scenes().load(1);
    frames(2);
    ASSERT_NE(card(), nullptr);
    EXPECT_NE(card()->getComponent<AdCard>(), nullptr);
    EXPECT_GT(card()->getComponent<AdCard>()->secondsLeft(), 4.9f);
    hook.ShowAd();   // a second show while one runs fails quietly
    frames(300);
    EXPECT_EQ(card(), nullptr);
}

// The card is the game's own test card: it says so and shows no ad network's slot name.
TEST_F(LocalAds, TheCardCallsItselfTheGamesTestCardAndNamesNoSlot) {
    ads->load("Interstitial_Android", Ref<Recorder>(rec));
    ads->show("Interstitial_Android", Ref<Recorder>(rec));
    ASSERT_NE(card(), nullptr);
    std::string words;
    for (const Text* t : w.findComponents<Text>()) words += t->text() + "\n";
    EXPECT_NE(words.find("TEST CARD"), std::string::npos) << words;
    EXPECT_EQ(words.find("Android"), std::string::npos) << words;
    EXPECT_EQ(words.find("ADVERTISEMENT"), std::string::npos) << words;
}
