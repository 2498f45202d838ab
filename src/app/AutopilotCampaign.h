#pragma once

#include <optional>
#include <string>

namespace engine {
class GameObject;
class World;
}  // namespace engine

class levels;

// The autopilot's part in the campaign: it presses each level panel's start button, goes for
// the birds the level counts, revives in place when down without a battery (or, where the
// panel cannot, saves and leaves, so the campaign goes on at the same level next time), and after the end screen goes back to the menu and
// stays there. It logs how long each level took.
class AutopilotCampaign {
public:
    explicit AutopilotCampaign(engine::World& world) : world_(world) {}

    // True when it pressed a button this frame and the pilot should do nothing else.
    bool play(long long frame);
    // How much nearer than it is a bird should seem: the kinds the running level counts, as
    // this frame's play() found the level.
    float preference(const engine::GameObject& bird) const;
    // The end screen was reached and left: the menu should not start another campaign.
    bool finished() const { return finished_; }

private:
    levels* director() const;
    void noteProgress(const levels& l);
    bool press(const char* operation);
    void logEnd();

    engine::World& world_;
    bool finished_ = false;
    bool endLogged_ = false;
    int lastLevel_ = -1;
    double levelStart_ = 0;
    std::string difficulty_;
    std::optional<int> level_;  // the campaign level being played, none outside the campaign
};
