/*
 * Plays a loaded unit as an AdCard object in the current world. The card is handed the listener
 * and reports clicks and the end itself; this class reports only initialisation, loading, and the
 * start or refusal of a show. The order is initialize, load, show, and one card can be up at a
 * time.
 */
#include "platform/ads/TestAdProvider.h"

#include "platform/ads/AdCard.h"
#include "platform/core/World.h"

namespace engine {

void TestAdProvider::initialize(const std::string& gameId, bool testMode, InitListenerRef listener) {
    gameId_ = gameId;
    testMode_ = testMode;
    initialized_ = true;
    if (auto* l = listener.get()) l->onInitializationComplete();
}

void TestAdProvider::load(const std::string& unit, LoadListenerRef listener) {
    if (!initialized_) {
        if (auto* l = listener.get()) l->onAdFailedToLoad(unit, AdError::NotInitialized, "the service is not initialised");
        return;
    }
    loaded_.insert(unit);
    if (auto* l = listener.get()) l->onAdLoaded(unit);
}

void TestAdProvider::show(const std::string& unit, ShowListenerRef listener) {
    auto fail = [&](AdError e, const std::string& why) {
        if (auto* l = listener.get()) l->onShowFailure(unit, e, why);
    };
    if (!initialized_) return fail(AdError::NotInitialized, "the service is not initialised");
    if (!loaded_.count(unit)) return fail(AdError::NotReady, "nothing loaded for this unit");
    if (showing()) return fail(AdError::NotReady, "another advertisement is showing");
    if (!World::hasCurrent()) return fail(AdError::Internal, "no game to show it in");
    // Used up only once the checks have passed, so a refused show leaves a loaded unit ready for
    // another try.
    loaded_.erase(unit);
    GameObject& card = world().create("advertisementCard");
    // A battle leaves for the menu right after asking for the show; the card stays up.
    world().keepAcrossScenes(card);
    card.addComponent<AdCard>(unit, listener, kCardSeconds);
    card_ = card.ref();
    // card_ is set by now, so showing() is already true for a listener that asks from onShowStart.
    if (auto* l = listener.get()) l->onShowStart(unit);
}

bool TestAdProvider::showing() const {
    const GameObject* c = card_.get();
    // A card requests its destruction before it reports onShowComplete. Counting it as gone from
    // then on lets that listener show another loaded unit at once.
    return c && !c->destroyRequested();
}

AdCard* TestAdProvider::card() const { return showing() ? card_->getComponent<AdCard>() : nullptr; }

}  // namespace engine
