#pragma once

#include <string>

#include "platform/ads/AdService.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class mainManu;

// The menu's rewarded advertisement: each one watched to the end pays 249 kill points.
class rewardedAdHook : public engine::Behaviour, public engine::AdLoadListener, public engine::AdShowListener {
public:
    static constexpr int kReward = 249;

    std::string _androidAdUnitId = "Rewarded_Android";
    std::string _adUnitId;
    engine::Ref<mainManu> _mainManu;   // set on the scene object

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
