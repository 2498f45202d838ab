#pragma once

#include <string>

#include "platform/ads/AdService.h"
#include "platform/core/Behaviour.h"

// Starts the advertising service with the game's id.
class adServiceStarter : public engine::Behaviour, public engine::AdInitListener {
public:
    std::string _androidGameId;
    bool _testMode = true;
    std::string _gameId;

    // The game's id at the service and whether it runs in test mode.
    adServiceStarter(std::string androidGameId, bool testMode);

    void onCreate() override;
    void InitializeAds();

    // The service's answer changes nothing in the game.
    void onInitializationComplete() override {}
    void onInitializationFailed(engine::AdError, const std::string&) override {}
};
