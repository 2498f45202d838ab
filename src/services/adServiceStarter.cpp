#include "services/adServiceStarter.h"

#include "content/ServiceSettings.h"

adServiceStarter::adServiceStarter()
    : _androidGameId(serviceSettings().androidGameId), _testMode(serviceSettings().adTestMode) {}

void adServiceStarter::onCreate() {
    expose("InitializeAds", [this] { InitializeAds(); });
    InitializeAds();
}

void adServiceStarter::InitializeAds() {
    _gameId = _androidGameId;
    engine::Ads::service().initialize(_gameId, _testMode, engine::Ref<adServiceStarter>(this));
}
