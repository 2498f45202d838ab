#include "app/IdleDemo.h"

#include "content/DemoBanner.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "state/SaveSystem.h"
#include "state/gameManager.h"

namespace {
bool g_playing = false;
constexpr const char* kMenuScene = "mainManu";
}  // namespace

bool IdleDemo::playing() { return g_playing; }

IdleDemo::IdleDemo(engine::World& world, bool drive) : world_(world), autopilot_(world), drive_(drive) {
    autopilot_.setPreferKillMode(true);
    autopilot_.setStartAgain(true);  // a demo that ends in a ship down plays on
    touches_ = engine::Input::touchCount();
}

bool IdleDemo::handsMoved() {
    const bool touched = engine::Input::touchCount() != touches_;
    touches_ = engine::Input::touchCount();
    return touched || !engine::Input::keysPressed().empty() || !engine::Input::keysDown().empty();
}

void IdleDemo::watch() {
    if (thawNow_) thaw();
    const bool moved = handsMoved();
    if (running_) {
        if (moved) stop();
        else if (drive_) autopilot_.play();
        return;
    }
    idle_ = moved || world_.scenes().activeName() != kMenuScene ? 0 : idle_ + world_.clock().unscaledDeltaTime;
    if (idle_ >= kIdleSeconds) start();
}

void IdleDemo::thaw() {
    thawNow_ = false;
    SaveSystem::thaw();
    gameManager::loadGameAllData();
}

void IdleDemo::start() {
    running_ = g_playing = true;
    SaveSystem::freeze();
    banner_ = &buildDemoBanner(world_);
    engine::Log::info("[Demo] --> The menu was left alone: the demo plays");
}

// The menu comes back at once, and the progress as it was once the battle has gone (it
// pays its kill points as it goes).
void IdleDemo::stop() {
    running_ = g_playing = false;
    idle_ = 0;
    thawNow_ = true;
    if (banner_) world_.destroy(banner_.get());
    banner_ = nullptr;
    world_.setTimeScale(1);
    world_.scenes().load(kMenuScene);
    engine::Log::info("[Demo] --> A hand moved: back to the menu");
}
