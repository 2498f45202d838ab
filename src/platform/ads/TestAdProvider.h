#pragma once

#include <set>
#include <string>

#include "platform/ads/AdService.h"
#include "platform/core/Ref.h"

namespace engine {

class AdCard;
class GameObject;

// The desktop's advertising service: nothing leaves the machine. It initialises and loads at
// once; a show puts up a full-screen card in the game for a few seconds with a skip button.
// Watching to the end reports completed, skipping reports skipped.
class TestAdProvider : public AdProvider {
public:
    static constexpr float kCardSeconds = 5;

    void initialize(const std::string& gameId, bool testMode, InitListenerRef listener) override;
    bool isInitialized() const override { return initialized_; }
    void load(const std::string& unit, LoadListenerRef listener) override;
    void show(const std::string& unit, ShowListenerRef listener) override;

    bool isLoaded(const std::string& unit) const { return loaded_.count(unit) > 0; }
    bool showing() const;
    AdCard* card() const;

private:
    bool initialized_ = false;
    std::string gameId_;
    bool testMode_ = true;
    std::set<std::string> loaded_;
    Ref<GameObject> card_;
};

}  // namespace engine
