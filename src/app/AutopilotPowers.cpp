#include "app/AutopilotPowers.h"

#include <cmath>
#include <limits>

#include "battle/UIcontroler.h"
#include "battle/playerMove.h"
#include "platform/backend/headless/InputScript.h"
#include "platform/core/World.h"
#include "platform/physics/RigidBody.h"
#include "wiring/Names.h"

namespace {

constexpr float kGravity = 9.81f;
constexpr float kCatchReach = 0.8f;      // a drop this far beside the ship's middle still touches it
constexpr float kUnder = 0.2f;           // close enough to wait for it
constexpr float kSpareTime = 0.15f;      // seconds to spare on arrival under a drop
constexpr int kShotsForCover = 2;        // shots close above that call for the shield or laser
constexpr float kTriangleNear = 3.0f;    // a triangle this close calls for them too
constexpr int kCrowd = 3;                // birds up that call for the bomb or the meteors
constexpr long long kUseAnywayAfter = 20 * 60;  // frames held: a power kept too long is wasted

// Seconds until a falling body at height y with vertical speed v comes down to `to`, or
// infinity when it is already below.
float fallTime(float y, float v, float gravityScale, float to) {
    const float g = kGravity * gravityScale;
    const float drop = y - to;
    if (drop < 0) return std::numeric_limits<float>::infinity();
    if (g <= 0) return v < 0 ? drop / -v : std::numeric_limits<float>::infinity();
    // y - to + v t - g t^2 / 2 = 0
    return (v + std::sqrt(v * v + 2 * g * drop)) / g;
}

}  // namespace

std::optional<float> AutopilotPowers::dropToCatch(engine::Vec3 ship) const {
    const auto* hud = world_.findComponent<UIcontroler>();
    if (!hud || hud->anyPowerDrop) return std::nullopt;  // one is held: none is caught
    const engine::GameObject* shipObject = world_.findWithTag("player");
    const auto* pilot = shipObject ? shipObject->getComponent<playerMove>() : nullptr;
    if (!pilot) return std::nullopt;
    const float speed = pilot->startPlayerSpeed * 2;
    std::optional<float> best;
    float bestTime = std::numeric_limits<float>::infinity();
    for (engine::GameObject* drop : world_.findAllWithTag("powerDrop")) {
        const auto* rb = drop->getComponent<engine::RigidBody>();
        if (!rb || !rb->simulated()) continue;  // already caught
        const engine::Vec3 p = drop->transform().position();
        if (p.x < pilot->minX - kCatchReach || p.x > pilot->maxX + kCatchReach) continue;  // out of reach
        const float fall = fallTime(p.y, rb->velocity().y, rb->gravityScale(), ship.y);
        const float dx = p.x - ship.x;
        const float drive = std::max(0.0f, std::fabs(dx) - kUnder) / speed;
        if (drive + kSpareTime > fall || fall >= bestTime) continue;
        bestTime = fall;
        best = std::fabs(dx) < kUnder ? ship.x : p.x;  // under it: wait there
    }
    return best;
}

bool AutopilotPowers::usePower(engine::Vec3 ship, int nearShots) {
    const auto* hud = world_.findComponent<UIcontroler>();
    if (!hud || !hud->anyPowerDrop) {
        heldFrames_ = 0;
        return false;
    }
    ++heldFrames_;
    if (!worthUsing(hud->whatPowerUse, ship, nearShots) && heldFrames_ < kUseAnywayAfter) return false;
    if (!engine::clickButtonBoundTo(world_, ops::powerUse, {})) return false;
    heldFrames_ = 0;
    return true;
}

bool AutopilotPowers::worthUsing(int power, engine::Vec3 ship, int nearShots) const {
    const int birds = static_cast<int>(world_.findAllWithTag("enemy").size());
    const bool boss = world_.findWithTag("boss") != nullptr;
    switch (power) {
        case 0: return birds >= kCrowd || boss;
        case 2: return birds >= kCrowd || boss;
        case 1:
        case 3: {
            if (nearShots >= kShotsForCover) return true;
            for (engine::GameObject* t : world_.findAllWithTag("trangle"))
                if ((t->transform().position() - ship).length() < kTriangleNear) return true;
            return false;
        }
        default: return true;  // nothing it could do: free the button
    }
}
