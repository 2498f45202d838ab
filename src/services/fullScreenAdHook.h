#pragma once

#include <string>

#include "platform/ads/AdService.h"
#include "platform/core/Behaviour.h"

// Loads full-screen advertisements and shows one when the player saves and leaves a battle.
class fullScreenAdHook : public engine::Behaviour, public engine::AdLoadListener, public engine::AdShowListener {
public:
    std::string _androidAdUnitId = "Interstitial_Android";
    std::string _adUnitId;

    fullScreenAdHook();
    void onCreate() override;
    void LoadAd();
    void ShowAd();

    // The next advertisement is prepared while this one runs.
    void onShowStart(const std::string& unit) override;
    // Every other report changes nothing.
    void onAdLoaded(const std::string&) override {}
    void onAdFailedToLoad(const std::string&, engine::AdError, const std::string&) override {}
    void onShowFailure(const std::string&, engine::AdError, const std::string&) override {}
    void onShowClick(const std::string&) override {}
    void onShowComplete(const std::string&, engine::AdCompletion) override {}
};
