#pragma once

#include <functional>
#include <string>

#include "platform/ads/AdService.h"
#include "platform/core/Behaviour.h"

// The menu's rewarded advertisement: each one watched to the end pays 249 kill points.
class rewardedAdHook : public engine::Behaviour, public engine::AdLoadListener, public engine::AdShowListener {
public:
    static constexpr int kReward = 249;

    std::string _androidAdUnitId = "Rewarded_Android";
    std::string _adUnitId;
    // Shows the player what a finished show came to; set by the scene that places the hook.
    std::function<void(const std::string& message, bool paid)> tellPlayer;

    rewardedAdHook();

    void onCreate() override;
    void LoadAd();
    void ShowAd();

    // A finished show of this hook's unit pays or says it failed; then the next one loads.
    void onShowComplete(const std::string& unit, engine::AdCompletion completion) override;
    // Every other report changes nothing.
    void onAdLoaded(const std::string&) override {}
    void onAdFailedToLoad(const std::string&, engine::AdError, const std::string&) override {}
    void onShowFailure(const std::string&, engine::AdError, const std::string&) override {}
    void onShowStart(const std::string&) override {}
    void onShowClick(const std::string&) override {}

private:
    void pay();
};
