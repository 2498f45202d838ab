/*
 * Starts the advertising service both when the object is created and whenever the InitializeAds
 * operation is called, naming itself as the listener for the outcome.
 */
#include "services/adServiceStarter.h"
#include "wiring/Names.h"

adServiceStarter::adServiceStarter(std::string androidGameId, bool testMode)
    : _androidGameId(std::move(androidGameId)), _testMode(testMode) {
    expose(ops::InitializeAds, [this] { InitializeAds(); });
}

void adServiceStarter::onCreate() { InitializeAds(); }

void adServiceStarter::InitializeAds() {
    _gameId = _androidGameId;
    engine::Ads::service().initialize(_gameId, _testMode, engine::Ref<adServiceStarter>(this));
}
