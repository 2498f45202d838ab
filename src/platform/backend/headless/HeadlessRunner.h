#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/backend/headless/InputScript.h"

namespace engine {

class World;

// Runs a world without a window or sound at a fixed frame time, so a run is repeatable.
struct HeadlessOptions {
    float frameTime = 1.0f / 60.0f;
    long long frames = -1;       // stop after this many frames (-1: no limit)
    double seconds = -1;         // or after this much game time (-1: no limit)
    bool printProgress = false;  // one line per second of game time on stdout
    std::optional<InputScript> input;
    // Called after every frame (the autopilot and screenshots hook in here).
    std::function<void(World&)> afterFrame;
};

class HeadlessRunner {
public:
    HeadlessRunner(World& world, HeadlessOptions options);
    // Steps until the frame or time limit is reached or the game asks to quit; then runs the
    // app-quit handlers. Returns the number of frames run.
    long long run();
    // The first frame at which a replayed recording went another way than the recorded run.
    std::optional<long long> firstReplayDifference() const {
        return options_.input ? options_.input->firstDifference() : std::nullopt;
    }

private:
    bool done() const;
    void printProgress();

    World& world_;
    HeadlessOptions options_;
    long long framesRun_ = 0;
    double gameTime_ = 0;
    double nextProgress_ = 1.0;
};

}  // namespace engine
