#include "services/fullScreenAdHook.h"

fullScreenAdHook::fullScreenAdHook() {
    expose("LoadAd", [this] { LoadAd(); });
    expose("ShowAd", [this] { ShowAd(); });
}

void fullScreenAdHook::onCreate() { _adUnitId = _androidAdUnitId; }

void fullScreenAdHook::LoadAd() { engine::Ads::service().load(_adUnitId, engine::Ref<fullScreenAdHook>(this)); }

void fullScreenAdHook::ShowAd() { engine::Ads::service().show(_adUnitId, engine::Ref<fullScreenAdHook>(this)); }

void fullScreenAdHook::onShowStart(const std::string& /*unit*/) { LoadAd(); }
