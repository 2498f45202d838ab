#pragma once

#include "app/AutopilotDodge.h"

namespace engine {
class World;
}

// The autopilot's boss fights: it lines up under the boss (in boss 3's first attack under
// the living tentacle its shot will meet), steps out of the way of the shots, spinners and
// bursts that would land on the ship, and slows time when many are on their way at once.
class AutopilotBoss {
public:
    // Sets this frame's input when a living boss is in the field; false when there is none.
    bool play(engine::World& world, long long frame);

private:
    long long lastSlowMotion_ = -100000;
    AutopilotDodge dodge_;
};
