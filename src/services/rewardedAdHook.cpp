/*
 * Loads and shows one ad unit through the advertising service and turns the end of a show into a
 * payment or a failure message. onCreate sets the unit id that LoadAd, ShowAd and the check in
 * onShowComplete rely on.
 */
#include "services/rewardedAdHook.h"

#include <cstdint>
#include <limits>

#include "services/soundManger.h"
#include "state/SaveSystem.h"
#include "state/gameManager.h"
#include "wiring/Names.h"

rewardedAdHook::rewardedAdHook() {
    expose(ops::LoadAd, [this] { LoadAd(); });
    expose(ops::ShowAd, [this] { ShowAd(); });
}

void rewardedAdHook::onCreate() { _adUnitId = _androidAdUnitId; }

void rewardedAdHook::LoadAd() { engine::Ads::service().load(_adUnitId, engine::Ref<rewardedAdHook>(this)); }

void rewardedAdHook::ShowAd() {
    soundManger::play(soundManger::clickSound);
    engine::Ads::service().show(_adUnitId, engine::Ref<rewardedAdHook>(this));
}

void rewardedAdHook::onShowComplete(const std::string& unit, engine::AdCompletion completion) {
    if (unit != _adUnitId) return;
    if (completion == engine::AdCompletion::Completed) {
        pay();
        if (tellPlayer) tellPlayer(" + $249 ", true);
        soundManger::play(soundManger::counterDecrease);
    } else {
        if (tellPlayer) tellPlayer("failed", false);
        soundManger::play(soundManger::error);
    }
    // Loads after a failed show too, so the button has a next advertisement in either case.
    LoadAd();
}

// Rewards add up without a limit, so the wallet stops at the largest amount it can hold.
void rewardedAdHook::pay() {
    std::int32_t& wallet = gameManager::killPointGameManager;
    constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
    // Compares before adding, because the sum itself could overflow: a wallet above 2147483398
    // becomes 2147483647.
    wallet = wallet > most - kReward ? most : wallet + kReward;
    SaveSystem::SetInt("killPointGameManager ", wallet);
}
