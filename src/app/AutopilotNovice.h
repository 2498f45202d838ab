#pragma once

#include <deque>
#include <optional>
#include <random>
#include <vector>

#include "app/AutopilotDodge.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

class AutopilotCampaign;

// The autopilot playing as a beginner does, to measure how the campaign feels to one: it
// acts on the sky as it was a quarter of a second ago, its aim wanders round what it goes
// for, and it steps aside only from what is already close. It never slows time and it
// presses a caught power as soon as it notices the button. Its aim draws its own random
// numbers from the run's seed, so the game's draws, and a recording of the run, are those
// of any other run with the same input.
class AutopilotNovice {
public:
    static constexpr double kReactionTime = 0.25;  // seconds of game time between seeing and acting
    static constexpr float kAimNoise = 0.55f;      // the aim lands this far either side at most ...
    static constexpr double kAimHold = 0.6;        // ... and wanders off again after this long
    static constexpr float kNoticeDistance = 2.5f;  // shots farther from the ship than this are not yet a worry

    explicit AutopilotNovice(unsigned seed) : random_(seed) {}

    // Sets this frame's stick and buttons in a battle. `campaign` says which birds count.
    void play(engine::World& world, const AutopilotCampaign& campaign, long long frame);

    // What it saw on one frame.
    struct Sight {
        double time = 0;
        std::optional<float> targetX;  // what it would shoot at
        std::optional<float> drop;     // a drop it would go for
        std::vector<AutopilotDodge::Threat> threats;
    };
    // The sight it acts on now: the newest one at least the reaction time old, or none yet.
    const Sight* recalled() const { return recalled_; }

private:
    Sight look(engine::World& world, const AutopilotCampaign& campaign, engine::Vec3 ship);
    void remember(Sight sight);
    float aimNoise(double now);
    void usePowerWhenNoticed(engine::World& world, double now);

    std::mt19937 random_;
    std::deque<Sight> seen_;
    const Sight* recalled_ = nullptr;
    float noise_ = 0;
    double noiseUntil_ = -1;
    double powerSince_ = -1;
    AutopilotDodge dodge_;
};
