#include "app/Autopilot.h"

#include <cmath>
#include <limits>
#include <optional>

#include "content/battle/BattleLayout.h"
#include "enemies/birdBullet.h"
#include "enemies/birdMove.h"
#include "platform/backend/headless/InputScript.h"
#include "platform/core/Input.h"
#include "platform/core/World.h"
#include "state/gameManager.h"

namespace {

constexpr float kAligned = 0.25f;      // close enough under a bird to shoot it
constexpr float kDangerWidth = 0.55f;  // a shot this close sideways is about to land
constexpr float kDangerHeight = 2.2f;  // ... when it is this far above the ship or less
constexpr float kDangerTime = 0.45f;   // a bird's shot that reaches the ship's height this soon
constexpr float kHazardReach = 0.75f;  // a blast or field this close is to be left
constexpr int kFireEvery = 4;          // frames between presses of the fire button
constexpr int kBusySky = 4;            // shots near the ship that call for slow motion
constexpr int kSlowMotionEvery = 600;  // frames between uses at most

// Starts a battle through the menu's own buttons, one press at a time: past the first-launch
// tutorial, then play, then the campaign or kill mode. Nothing once the battle is loading.
void startBattleFromMenu(engine::World& world, bool killMode) {
    if (world.find("loadingScreen")) return;
    for (int step = 1; step <= 3; ++step)
        if (engine::clickButtonBoundTo(world, "tutorialNextButton", step)) return;
    if (engine::clickButtonBoundTo(world, killMode ? "loadKillerMod" : "loadGame", {})) return;
    engine::clickButtonBoundTo(world, "clickOnPlay", {});
}

// Where a bird will be when a shot fired now comes up to its height: birds cross fast, so
// the pilot leads them.
float leadX(const engine::GameObject& bird, engine::Vec3 ship) {
    const engine::Vec3 p = bird.transform().position();
    const auto* b = bird.getComponent<birdMove>();
    if (!b) return p.x;
    const float direction = b->sponeLeft ? -1.0f : (b->sponeRight ? 1.0f : 0.0f);
    return p.x + direction * b->speed * (p.y - ship.y) / battle::kShotSpeed;
}

// Where a bird's shot crosses the ship's height, if it does so soon; NAN otherwise. Shots fly
// straight to a point fixed when they were fired, so their path is plain to see.
float landingX(const birdBullet& shot, engine::Vec3 ship) {
    const engine::Vec3 p = shot.transform().position();
    const engine::Vec3 aim{shot.bodyPosition.x, shot.bodyPosition.y - 0.3f, 0};
    const engine::Vec3 d = (aim - p).normalized();
    if (d.y > -0.1f || p.y < ship.y - 0.3f) return NAN;
    const float t = (p.y - ship.y) / (-d.y * shot.enmemyBulletSpeed);
    return t < kDangerTime ? p.x + d.x * shot.enmemyBulletSpeed * t : NAN;
}

// Shots close above the ship, or just level with it: how busy the sky is right here.
int shotsNear(engine::World& world, engine::Vec3 ship) {
    int near = 0;
    for (engine::GameObject* shot : world.findAllWithTag("bullet")) {
        const engine::Vec3 p = shot->transform().position();
        const float dx = p.x - ship.x, dy = p.y - ship.y;
        if (dy >= -0.3f && dy <= kDangerHeight && std::fabs(dx) < 2.5f) ++near;
    }
    return near;
}

}  // namespace

bool Autopilot::press(const char* operation) { return engine::clickButtonBoundTo(world_, operation, {}); }

void Autopilot::play() {
    ++frame_;
    if (world_.scenes().activeIndex() == 0) {
        engine::Input::setStick(0, 0);
        if (frame_ % 30 == 0 && !campaign_.finished()) startBattleFromMenu(world_, preferKillMode_);
        return;
    }
    playBattle();
}

void Autopilot::playBattle() {
    engine::GameObject* ship = world_.findWithTag("player");
    if (!ship) return;
    const engine::Vec3 at = ship->transform().position();

    // Kill mode waits for its start button; down, revive with a battery or start again. The
    // campaign has its panels.
    if (campaign_.play(frame_)) return;
    if (press("killModStartButton")) return;
    if (gameManager::currentNoOfBattery > 0 && press("batteryUseButton")) return;  // the button stays without one
    if (startAgain_ && press("startAgainKillerMod")) return;
    // A boss fight has its own aim and dodge; the powers serve there too.
    if (boss_.play(world_, frame_)) {
        powers_.usePower(at, shotsNear(world_, at));
        return;
    }

    // Shots about to land decide first: step away from the nearest.
    float dodge = 0;
    const int near = shotsNear(world_, at);
    for (engine::GameObject* shot : world_.findAllWithTag("bullet")) {
        const engine::Vec3 p = shot->transform().position();
        const float dx = p.x - at.x, dy = p.y - at.y;
        if (const auto* flying = shot->getComponent<birdBullet>()) {
            const float x = landingX(*flying, at);
            if (!std::isnan(x) && std::fabs(x - at.x) < kDangerWidth) dodge = x > at.x ? -1.0f : 1.0f;
        } else if (std::fabs(dx) < kHazardReach && std::fabs(dy) < kHazardReach) {
            dodge = dx > 0 ? -1.0f : 1.0f;  // a blast or field: step out of it
        }
    }
    if (near >= kBusySky && frame_ - lastSlowMotion_ > kSlowMotionEvery && press("slowButtonDown"))
        lastSlowMotion_ = frame_;

    engine::GameObject* target = nullptr;
    float best = std::numeric_limits<float>::max(), targetX = 0;
    for (const char* tag : {"enemy", "boss"})
        for (engine::GameObject* bird : world_.findAllWithTag(tag)) {
            const float x = leadX(*bird, at);
            const float d = std::fabs(x - at.x) - campaign_.preference(*bird);
            if (bird->transform().position().y > at.y && d < best) {
                best = d;
                target = bird;
                targetX = x;
            }
        }

    powers_.usePower(at, near);

    if (dodge != 0) {
        engine::Input::setStick(dodge, 0);
    } else if (const std::optional<float> drop = powers_.steerToDrop(at)) {
        engine::Input::setStick(*drop, *drop == 0 ? 1.0f : 0.0f);  // under it: wait there, aiming up
    } else if (target && std::fabs(targetX - at.x) > kAligned) {
        engine::Input::setStick(targetX > at.x ? 1.0f : -1.0f, 0);
    } else {
        engine::Input::setStick(0, 1);  // under it: aim straight up
    }
    if (target && frame_ % kFireEvery == 0) press("playerFire");
}
