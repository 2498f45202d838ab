#include "app/ReplayWatchLoop.h"

#include <SDL_timer.h>
#include <SDL_video.h>

#include "platform/audio/AudioDevice.h"
#include "platform/backend/headless/InputRecorder.h"
#include "platform/backend/headless/InputScript.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/core/Json.h"
#include "platform/core/Report.h"
#include "platform/core/World.h"

namespace {
// How long one call may spend on the unseen frames before the battle.
constexpr double kCatchUpSeconds = 0.03;
}  // namespace

ReplayWatchLoop::ReplayWatchLoop(engine::World& world, engine::InputScript& script, const ReplayBattle& battle,
                                 engine::SdlBackend& sdl)
    : world_(world), script_(script), battle_(battle), sdl_(sdl) {
    sdl_.watchOnly([this](const std::string& p) { press(p); });
    world_.addInputHook([this] { script_.apply(world_); });
    engine::AudioDevice::setPaused(true);
    engine::Report::addSection("watch", [this](engine::World&) {
        engine::Json json = engine::Json::object();
        json["battle"] = battle_.scene;
        json["firstFrame"] = battle_.firstFrame;
        json["lastFrame"] = battle_.lastFrame;
        json["shown"] = shown_;
        json["speed"] = speed_;
        json["paused"] = paused_;
        json["ended"] = ended();
        return json;
    });
}

ReplayWatchLoop::~ReplayWatchLoop() {
    engine::Report::addSection("watch", [](engine::World&) { return engine::Json(); });
}

void ReplayWatchLoop::press(const std::string& p) {
    if (p == "1" || p == "2" || p == "4") speed_ = p[0] - '0';
    else if (p == "space" || p == "p" || p == "click" || p == "pad a") paused_ = !paused_;
    else if (p == "escape" || p == "q" || p == "pad b" || p == "pad back") leave_ = true;
}

void ReplayWatchLoop::stepOne() {
    const long long next = world_.clock().frameCount + 1;
    world_.step(script_.frameTimeFor(next).value_or(1.0f / 60.0f));
    if (!script_.check(world_.clock().frameCount, engine::stateDigest(world_))) difference_ = script_.firstDifference();
}

bool ReplayWatchLoop::ended() const { return world_.clock().frameCount >= battle_.lastFrame; }

bool ReplayWatchLoop::frame() {
    sdl_.readWatchEvents();
    if (!sdl_.running() || leave_ || difference_) return false;
    if (!shown_) {
        const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
        const Uint64 stop = SDL_GetPerformanceCounter() + static_cast<Uint64>(freq * kCatchUpSeconds);
        while (world_.clock().frameCount + 1 < battle_.firstFrame && !difference_ && SDL_GetPerformanceCounter() < stop)
            stepOne();
        shown_ = world_.clock().frameCount + 1 >= battle_.firstFrame;
        if (!shown_) return !difference_;
    }
    for (int i = 0; i < speed_ && !paused_ && !difference_ && !ended(); ++i) stepOne();
    engine::AudioDevice::setPaused(paused_ || ended());
    showState();
    sdl_.show();
    return !difference_;
}

void ReplayWatchLoop::showState() {
    const std::string title = "featherstorm replay " + std::to_string(speed_) + "x" +
                              (ended() ? " (the end)" : paused_ ? " (paused)" : "") +
                              " - 1 2 4 speed, space pause, Esc leave";
    SDL_SetWindowTitle(sdl_.window(), title.c_str());
}
