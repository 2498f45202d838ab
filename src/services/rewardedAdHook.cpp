#include "services/rewardedAdHook.h"

#include <cstdint>
#include <limits>

#include "menu/MenuWidgets.h"
#include "menu/mainManu.h"
#include "state/SaveSystem.h"
#include "state/gameManager.h"

rewardedAdHook::rewardedAdHook() {
    expose("LoadAd", [this] { LoadAd(); });
    expose("ShowAd", [this] { ShowAd(); });
}

void rewardedAdHook::onCreate() { _adUnitId = _androidAdUnitId; }

void rewardedAdHook::LoadAd() { engine::Ads::service().load(_adUnitId, engine::Ref<rewardedAdHook>(this)); }

void rewardedAdHook::ShowAd() {
    menu::click();
    engine::Ads::service().show(_adUnitId, engine::Ref<rewardedAdHook>(this));
}

void rewardedAdHook::onShowComplete(const std::string& unit, engine::AdCompletion completion) {
    if (unit != _adUnitId) return;
    if (completion == engine::AdCompletion::Completed) {
        pay();
        if (_mainManu) {
            _mainManu->killShow();
            menu::setText(_mainManu->killNeedText, " + $249 ");
            _mainManu->killNeedPanelOpen();
        }
        menu::playSound(soundManger::counterDecrease);
    } else {
        if (_mainManu) {
            menu::setText(_mainManu->killNeedText, "failed");
            _mainManu->killNeedPanelOpen();
        }
        menu::playSound(soundManger::error);
    }
    LoadAd();
}

// Rewards add up without a limit, so the wallet stops at the largest amount it can hold.
void rewardedAdHook::pay() {
    std::int32_t& wallet = gameManager::killPointGameManager;
    constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
    wallet = wallet > most - kReward ? most : wallet + kReward;
    SaveSystem::SetInt("killPointGameManager ", wallet);
}
