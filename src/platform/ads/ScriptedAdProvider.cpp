/*
 * Answers ad calls from two flags and a set of loaded units, reporting to the listener before
 * initialize, load or show returns. A successful load adds the unit to the set; show takes it out
 * and keeps it with its listener for clickShow and finishShow. Requests are logged before their
 * outcome is decided, so count includes the failed ones.
 */
#include "platform/ads/ScriptedAdProvider.h"

#include <algorithm>
#include <utility>

namespace engine {

void ScriptedAdProvider::initialize(const std::string& gameId, bool testMode, InitListenerRef listener) {
    requests_.push_back({"initialize", gameId, testMode});
    initialized_ = initializeSucceeds;
    auto* l = listener.get();
    if (!l) return;
    if (initialized_)
        l->onInitializationComplete();
    else
        l->onInitializationFailed(AdError::InitializationFailed, "scripted failure");
}

void ScriptedAdProvider::load(const std::string& unit, LoadListenerRef listener) {
    requests_.push_back({"load", unit});
    const bool ok = initialized_ && loadsSucceed;
    // Stored before the report, so a listener can call show from inside onAdLoaded.
    if (ok) loaded_.insert(unit);
    auto* l = listener.get();
    if (!l) return;
    if (ok)
        l->onAdLoaded(unit);
    else
        l->onAdFailedToLoad(unit, initialized_ ? AdError::NoFill : AdError::NotInitialized, "scripted failure");
}

void ScriptedAdProvider::show(const std::string& unit, ShowListenerRef listener) {
    requests_.push_back({"show", unit});
    // Units enter the set only through a load after initialisation, so this also refuses a show
    // made before it.
    if (!loaded_.count(unit)) {
        if (auto* l = listener.get()) l->onShowFailure(unit, AdError::NotReady, "nothing loaded");
        return;
    }
    loaded_.erase(unit);
    showing_ = unit;
    showListener_ = listener;
    if (auto* l = listener.get()) l->onShowStart(unit);
}

int ScriptedAdProvider::count(const std::string& kind, const std::string& argument) const {
    return static_cast<int>(std::count_if(requests_.begin(), requests_.end(), [&](const Request& r) {
        // Without an argument the kind alone decides: after loads of "a" and "b", count("load") is
        // 2 and count("load", "a") is 1.
        return r.kind == kind && (argument.empty() || r.argument == argument);
    }));
}

void ScriptedAdProvider::clickShow() {
    if (auto* l = showListener_.get()) l->onShowClick(showing_);
}

void ScriptedAdProvider::finishShow(AdCompletion how) {
    // Both fields are emptied before the report, so a show started from onShowComplete keeps its
    // own unit and listener.
    const std::string unit = std::exchange(showing_, "");
    ShowListenerRef listener = std::exchange(showListener_, {});
    if (auto* l = listener.get()) l->onShowComplete(unit, how);
}

}  // namespace engine
