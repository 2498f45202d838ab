#include "app/Autopilot.h"

#include <cmath>
#include <limits>

#include "platform/backend/headless/InputScript.h"
#include "platform/core/Input.h"
#include "platform/core/World.h"

namespace {

constexpr float kAligned = 0.25f;      // close enough under a bird to shoot it
constexpr float kDangerWidth = 0.55f;  // a shot this close sideways is about to land
constexpr float kDangerHeight = 2.2f;  // ... when it is this far above the ship or less
constexpr int kFireEvery = 4;          // frames between presses of the fire button
constexpr int kBusySky = 4;            // shots near the ship that call for slow motion
constexpr int kSlowMotionEvery = 600;  // frames between uses at most

}  // namespace

bool Autopilot::press(const char* operation) { return engine::clickButtonBoundTo(world_, operation, {}); }

void Autopilot::play() {
    ++frame_;
    if (world_.scenes().activeIndex() == 0) {
        engine::Input::setStick(0, 0);
        if (frame_ % 30 == 0) press("playCampaign");
        return;
    }
    playBattle();
}

void Autopilot::playBattle() {
    engine::GameObject* ship = world_.findWithTag("player");
    if (!ship) return;
    const engine::Vec3 at = ship->transform().position();

    // Kill mode waits for its start button; down, revive with a battery or start again.
    if (press("killModStartButton")) return;
    if (press("batteryUseButton") || press("startAgainKillerMod")) return;

    // Shots about to land decide first: step away from the nearest.
    float dodge = 0;
    int near = 0;
    for (engine::GameObject* shot : world_.findAllWithTag("bullet")) {
        const engine::Vec3 p = shot->transform().position();
        const float dx = p.x - at.x, dy = p.y - at.y;
        if (dy < -0.3f || dy > kDangerHeight) continue;
        if (std::fabs(dx) < 2.5f) ++near;
        if (std::fabs(dx) < kDangerWidth) dodge = dx > 0 ? -1.0f : 1.0f;
    }
    if (near >= kBusySky && frame_ - lastSlowMotion_ > kSlowMotionEvery && press("slowButtonDown"))
        lastSlowMotion_ = frame_;

    engine::GameObject* target = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const char* tag : {"enemy", "boss"})
        for (engine::GameObject* bird : world_.findAllWithTag(tag)) {
            const float d = std::fabs(bird->transform().position().x - at.x);
            if (bird->transform().position().y > at.y && d < best) {
                best = d;
                target = bird;
            }
        }

    if (dodge != 0) {
        engine::Input::setStick(dodge, 0);
    } else if (target && std::fabs(target->transform().position().x - at.x) > kAligned) {
        engine::Input::setStick(target->transform().position().x > at.x ? 1.0f : -1.0f, 0);
    } else {
        engine::Input::setStick(0, 1);  // under it: aim straight up
    }
    if (target && frame_ % kFireEvery == 0) press("playerFire");
}
