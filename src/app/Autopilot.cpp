#include "app/Autopilot.h"

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "app/AutopilotAim.h"
#include "content/battle/BattleLayout.h"
#include "enemies/E10.h"
#include "enemies/E8.h"
#include "enemies/E9.h"
#include "enemies/birdMove.h"
#include "platform/backend/headless/InputScript.h"
#include "platform/core/Input.h"
#include "platform/core/World.h"
#include "state/gameManager.h"
#include "wiring/Names.h"

namespace {

constexpr float kLookAhead = 0.7f;     // seconds: shots landing later are not yet a worry
constexpr float kDangerHeight = 2.2f;  // shots this far above the ship or less make the sky busy
constexpr float kRestWidth = 0.6f;     // the ship stays in one place while it keeps this close ...
constexpr float kRestTime = 0.5f;      // ... and under dropping birds moves on after this long ...
constexpr float kMoveOn = 1.8f;        // ... this far, toward the middle of the field
constexpr int kFireEvery = 4;          // frames between presses of the fire button
constexpr int kBusySky = 2;            // shots near the ship that call for slow motion
constexpr int kSlowMotionEvery = 100;  // frames between uses at most

bool tutorialShown(engine::World& world) {
    for (int step = 1; step <= 3; ++step)
        if (engine::canClickButtonBoundTo(world, ops::tutorialNextButton, step)) return true;
    return false;
}

// Starts a battle through the menu's own buttons, one press at a time: past the first-launch
// tutorial, then play, then the campaign or kill mode. Nothing once the battle is loading.
void startBattleFromMenu(engine::World& world, bool killMode) {
    if (world.find("loadingScreen")) return;
    for (int step = 1; step <= 3; ++step)
        if (engine::clickButtonBoundTo(world, ops::tutorialNextButton, step)) return;
    if (engine::clickButtonBoundTo(world, killMode ? ops::loadKillerMod : ops::loadGame, {})) return;
    engine::clickButtonBoundTo(world, ops::clickOnPlay, {});
}

// Shots close above the ship, or just level with it: how busy the sky is right here.
int shotsNear(const std::vector<engine::GameObject*>& shots, engine::Vec3 ship) {
    int near = 0;
    for (const engine::GameObject* shot : shots) {
        const engine::Vec3 p = shot->transform().position();
        const float dx = p.x - ship.x, dy = p.y - ship.y;
        if (dy >= -0.3f && dy <= kDangerHeight && std::fabs(dx) < 2.5f) ++near;
    }
    return near;
}

}  // namespace

// The dropping birds aim each drop at where the ship is when they let go, and keep letting
// go while it is near: a ship that lingers is soon under a rain of them. So where they fly,
// after a moment in one place the pilot moves on, and its shots still go up on the way.
float Autopilot::keepMovingUnderDrops(float shipX, float wanted, const std::vector<engine::GameObject*>& birds) {
    const double now = world_.clock().time;
    if (std::fabs(shipX - restX_) > kRestWidth) {
        restX_ = shipX;
        restSince_ = now;
    }
    if (now - restSince_ < kRestTime) return wanted;
    for (const engine::GameObject* bird : birds)
        if (bird->getComponent<E8>() || bird->getComponent<E9>() || bird->getComponent<E10>())
            return shipX + (shipX > 0 ? -kMoveOn : kMoveOn);
    return wanted;
}

bool Autopilot::press(const char* operation) { return engine::clickButtonBoundTo(world_, operation, {}); }

void Autopilot::play() {
    ++frame_;
    if (world_.scenes().activeIndex() == 0) {
        engine::Input::setStick(0, 0);
        if (frame_ % 30 != 0 || campaign_.finished()) return;
        if (press("skip")) return;  // an advertisement card covers the menu
        if (!preferKillMode_ && !tutorialShown(world_) && shop_.play()) return;
        startBattleFromMenu(world_, preferKillMode_);
        return;
    }
    shop_.leftMenu();
    playBattle();
}

void Autopilot::playBattle() {
    engine::GameObject* ship = world_.findWithTag("player");
    if (!ship) return;
    const engine::Vec3 at = ship->transform().position();

    // Kill mode waits for its start button; down, revive with a battery or start again. The
    // campaign has its panels.
    if (campaign_.play(frame_)) return;
    if (press(ops::killModStartButton)) return;
    if (gameManager::currentNoOfBattery > 0 && press(ops::batteryUseButton)) return;  // the button stays without one
    if (startAgain_ && press(ops::startAgainKillerMod)) return;
    if (novice_) {
        novice_->play(world_, campaign_, frame_);
        return;
    }
    // A boss fight has its own aim and dodge; the powers serve there too.
    if (boss_.play(world_, frame_)) {
        powers_.usePower(at, shotsNear(world_.findAllWithTag("bullet"), at));
        return;
    }

    // The shots and birds are looked up once a frame, and again after a press, which may
    // change what is in the sky.
    std::vector<engine::GameObject*> shots = world_.findAllWithTag("bullet");
    const int near = shotsNear(shots, at);
    if (near >= kBusySky && frame_ - lastSlowMotion_ > kSlowMotionEvery && press(ops::slowButtonDown)) {
        lastSlowMotion_ = frame_;
        shots = world_.findAllWithTag("bullet");
    }

    std::vector<engine::GameObject*> birds = world_.findAllWithTag("enemy");
    engine::GameObject* target = nullptr;
    float best = std::numeric_limits<float>::max(), targetX = 0;
    auto consider = [&](engine::GameObject* bird) {
        const float x = leadX(*bird, at);
        const float d = std::fabs(x - at.x) - campaign_.preference(*bird);
        if (bird->transform().position().y > at.y && d < best) {
            best = d;
            target = bird;
            targetX = x;
        }
    };
    for (engine::GameObject* bird : birds) consider(bird);
    for (engine::GameObject* boss : world_.findAllWithTag("boss")) consider(boss);

    if (powers_.usePower(at, near)) {
        shots = world_.findAllWithTag("bullet");
        birds = world_.findAllWithTag("enemy");
    }

    // Under the bird it aims at, or a drop worth catching, unless something would land there.
    float wanted = target ? targetX : at.x;
    if (const std::optional<float> drop = powers_.dropToCatch(at)) wanted = *drop;
    wanted = keepMovingUnderDrops(at.x, wanted, birds);
    const std::vector<AutopilotDodge::Threat>& threats = dodge_.threats(world_, shots, at, kLookAhead);
    dodge_.steer(world_, at.x, dodge_.goal(world_, threats, at, wanted));
    if (target && frame_ % kFireEvery == 0) press(ops::playerFire);
}
