#pragma once

#include <string>

#include "platform/ads/AdService.h"
#include "platform/core/Behaviour.h"

namespace engine {

// The full-screen card the local test provider shows: it counts down in real seconds (the
// game's slow motion does not stretch it) and reports to the show's listener how it ended.
class Text;

class AdCard : public Behaviour {
public:
    AdCard(std::string unit, ShowListenerRef listener, float seconds);

    void onCreate() override;
    void onFrame() override;
    void onDisable() override;

    // The skip button and a click on the card.
    void skip();
    void click();

    float secondsLeft() const;
    const std::string& unit() const { return unit_; }

private:
    Sequence countDown();
    void finish(AdCompletion how);
    void buildFace();
    void showCountdown();

    std::string unit_;
    ShowListenerRef listener_;
    float seconds_;
    double endsAt_ = 0;
    bool finished_ = false;
    Text* countdown_ = nullptr;
};

}  // namespace engine
