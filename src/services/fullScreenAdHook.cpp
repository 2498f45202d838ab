/*
 * Passes load and show requests for one ad unit to the advertising service, with this hook as the
 * listener. onCreate fills in the unit id that both requests send.
 */
#include "services/fullScreenAdHook.h"
#include "wiring/Names.h"

fullScreenAdHook::fullScreenAdHook() {
    expose(ops::LoadAd, [this] { LoadAd(); });
    expose(ops::ShowAd, [this] { ShowAd(); });
}

void fullScreenAdHook::onCreate() { _adUnitId = _androidAdUnitId; }

void fullScreenAdHook::LoadAd() { engine::Ads::service().load(_adUnitId, engine::Ref<fullScreenAdHook>(this)); }

void fullScreenAdHook::ShowAd() { engine::Ads::service().show(_adUnitId, engine::Ref<fullScreenAdHook>(this)); }

void fullScreenAdHook::onShowStart(const std::string& /*unit*/) { LoadAd(); }
