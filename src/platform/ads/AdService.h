#pragma once

#include <memory>
#include <string>

#include "platform/core/Ref.h"

namespace engine {

enum class AdError { NotInitialized, InitializationFailed, NoFill, NotReady, Network, Internal };
enum class AdCompletion { Completed, Skipped, Unknown };

// What the game hears back from the advertising service. Every report names the unit.
class AdInitListener {
public:
    virtual ~AdInitListener() = default;
    virtual void onInitializationComplete() {}
    virtual void onInitializationFailed(AdError /*error*/, const std::string& /*message*/) {}
};

class AdLoadListener {
public:
    virtual ~AdLoadListener() = default;
    virtual void onAdLoaded(const std::string& /*unit*/) {}
    virtual void onAdFailedToLoad(const std::string& /*unit*/, AdError /*error*/, const std::string& /*message*/) {}
};

class AdShowListener {
public:
    virtual ~AdShowListener() = default;
    virtual void onShowFailure(const std::string& /*unit*/, AdError /*error*/, const std::string& /*message*/) {}
    virtual void onShowStart(const std::string& /*unit*/) {}
    virtual void onShowClick(const std::string& /*unit*/) {}
    virtual void onShowComplete(const std::string& /*unit*/, AdCompletion /*completion*/) {}
};

// Listeners are held by reference that notices their end: a report that comes after its
// listener was destroyed goes nowhere.
using InitListenerRef = Ref<AdInitListener>;
using LoadListenerRef = Ref<AdLoadListener>;
using ShowListenerRef = Ref<AdShowListener>;

// The advertising service: initialise once, then load a unit and show it. A shown unit is used
// up; it must be loaded again before the next show.
class AdProvider {
public:
    virtual ~AdProvider() = default;
    virtual void initialize(const std::string& gameId, bool testMode, InitListenerRef listener) = 0;
    virtual bool isInitialized() const = 0;
    virtual void load(const std::string& unit, LoadListenerRef listener) = 0;
    virtual void show(const std::string& unit, ShowListenerRef listener) = 0;
};

// The provider the game uses: the local test provider unless another one is installed.
class Ads {
public:
    static AdProvider& service();
    static void setProvider(std::unique_ptr<AdProvider> provider);
    // Back to the local test provider (tests call this between cases).
    static void reset();
};

}  // namespace engine
