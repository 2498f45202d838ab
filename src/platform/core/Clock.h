#pragma once

namespace engine {

// The engine's clocks. Scaled time stretches under the time scale; real time does not.
struct Clock {
    static constexpr float kStartFixedDeltaTime = 0.02f;

    float deltaTime = 0;            // scaled frame time (the physics step inside a physics step)
    float unscaledDeltaTime = 0;    // real frame time
    double time = 0;                // scaled seconds since start
    double realtime = 0;            // real seconds since start
    double playRealtime = 0;        // real seconds since start, pauses left out
    long long frameCount = 0;
    float fixedDeltaTime = kStartFixedDeltaTime;  // physics step, in scaled seconds
    float timeScale = 1;
    float maximumDeltaTime = 1.0f / 3.0f;  // a stall never runs away with the simulation
    bool inPhysicsStep = false;
    // A paused game: scaled time, physics, timed sequences and delayed calls stand still; the
    // input and the behaviours that run while paused (a pause panel) go on.
    bool paused = false;
};

}  // namespace engine
