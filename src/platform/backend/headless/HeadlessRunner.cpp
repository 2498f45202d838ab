#include "platform/backend/headless/HeadlessRunner.h"

#include "platform/backend/headless/InputRecorder.h"

#include <cstdio>

#include "platform/core/World.h"

namespace engine {

HeadlessRunner::HeadlessRunner(World& world, HeadlessOptions options)
    : world_(world), options_(std::move(options)) {
    if (options_.input) {
        InputScript* script = &*options_.input;
        world_.addInputHook([this, script] { script->apply(world_); });
        if (script->hasChecks())
            world_.addDrawHook([this, script] { script->check(world_.clock().frameCount, stateDigest(world_)); });
    }
}

bool HeadlessRunner::done() const {
    if (world_.quitRequested()) return true;
    if (options_.frames >= 0 && framesRun_ >= options_.frames) return true;
    if (options_.seconds >= 0 && gameTime_ >= options_.seconds - 1e-9) return true;
    return false;
}

void HeadlessRunner::printProgress() {
    const double t = world_.clock().realtime;
    if (t + 1e-9 < nextProgress_) return;
    nextProgress_ += 1.0;
    std::printf("%6.0f s  frame %lld  scene %s  objects %zu\n", t, world_.clock().frameCount,
                world_.scenes().activeName().c_str(), world_.liveObjectCount());
    std::fflush(stdout);
}

long long HeadlessRunner::run() {
    while (!done()) {
        // A recording gives each frame the time it took in the recorded run.
        const std::optional<float> recorded =
            options_.input ? options_.input->frameTimeFor(world_.clock().frameCount + 1) : std::nullopt;
        const float dt = recorded.value_or(options_.frameTime);
        gameTime_ += dt;
        world_.step(dt);
        ++framesRun_;
        if (options_.afterFrame) options_.afterFrame(world_);
        if (options_.printProgress) printProgress();
    }
    world_.quit();
    return framesRun_;
}

}  // namespace engine
