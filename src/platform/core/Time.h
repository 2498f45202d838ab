#pragma once

#include "platform/core/World.h"

namespace engine {

// The clocks of the current world, as the game's behaviours read them.
struct Time {
    // Scaled frame time; inside a physics step, the physics step.
    static float deltaTime() { return world().clock().deltaTime; }
    static float unscaledDeltaTime() { return world().clock().unscaledDeltaTime; }
    static float time() { return static_cast<float>(world().clock().time); }
    static float realtimeSinceStartup() { return static_cast<float>(world().clock().realtime); }
    static long long frameCount() { return world().clock().frameCount; }
    static float fixedDeltaTime() { return world().clock().fixedDeltaTime; }
    static void setFixedDeltaTime(float dt) { world().setFixedDeltaTime(dt); }
    static float timeScale() { return world().clock().timeScale; }
    static void setTimeScale(float s) { world().setTimeScale(s); }
};

}  // namespace engine
