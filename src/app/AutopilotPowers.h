#pragma once

#include <optional>

#include "platform/core/Math.h"

namespace engine {
class World;
}

// The autopilot's use of the powers: it steers under a falling power-up when it can get
// there in time, and presses the power button where the power helps most: a shield or laser
// when shots close in, the bomb on a crowded screen or at a boss, meteors when many birds are up.
class AutopilotPowers {
public:
    explicit AutopilotPowers(engine::World& world) : world_(world) {}

    // Where to wait for a drop worth catching, if there is one.
    std::optional<float> dropToCatch(engine::Vec3 ship) const;
    // Presses the power button when the held power is worth using now; true when it did.
    // `nearShots` are the enemy shots close above the ship this frame.
    bool usePower(engine::Vec3 ship, int nearShots);

private:
    bool worthUsing(int power, engine::Vec3 ship, int nearShots) const;

    engine::World& world_;
    long long heldFrames_ = 0;
};
