#include "services/fullScreenAdHook.h"

void fullScreenAdHook::onCreate() {
    _adUnitId = _androidAdUnitId;
    expose("LoadAd", [this] { LoadAd(); });
    expose("ShowAd", [this] { ShowAd(); });
}

void fullScreenAdHook::LoadAd() { engine::Ads::service().load(_adUnitId, engine::Ref<fullScreenAdHook>(this)); }

void fullScreenAdHook::ShowAd() { engine::Ads::service().show(_adUnitId, engine::Ref<fullScreenAdHook>(this)); }

void fullScreenAdHook::onShowStart(const std::string& /*unit*/) { LoadAd(); }
