#pragma once

#include <cstdint>

#include "app/Autopilot.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

// The demo of the idle menu: after 30 s without a key, a pad button, a touch or a click on the
// main menu, the autopilot plays kill mode behind a "demo: tap to play" banner. Any of those
// ends it at once: the menu comes back with the progress as the demo found it, and nothing
// the demo did was written to the save.
class IdleDemo {
public:
    static constexpr double kIdleSeconds = 30;

    // `drive`: the autopilot plays the demo (false when a replay brings the demo's moves).
    IdleDemo(engine::World& world, bool drive);
    // Called from an input hook once the frame's input is read, before anything records it.
    void watch();
    bool running() const { return running_; }
    // Whether a demo is playing now in this run (its battles are no one's).
    static bool playing();

private:
    bool handsMoved();
    void start();
    void stop();
    void thaw();

    engine::World& world_;
    Autopilot autopilot_;
    bool drive_;
    bool running_ = false;
    bool thawNow_ = false;
    double idle_ = 0;
    std::uint64_t touches_ = 0;
    engine::Ref<engine::GameObject> banner_;
};
