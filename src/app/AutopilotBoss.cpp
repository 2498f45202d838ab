#include "app/AutopilotBoss.h"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "bosses/Boss3.h"
#include "bosses/b3Tentical.h"
#include "bosses/bossBase.h"
#include "content/battle/BattleLayout.h"
#include "platform/backend/headless/InputScript.h"
#include "platform/core/Input.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "wiring/Names.h"

namespace {

constexpr float kLookAhead = 1.1f;      // seconds: shots landing later are not yet a worry
constexpr float kFieldEdge = 2.15f;
constexpr int kFireEvery = 4;
constexpr int kBusy = 2;                // shots landing near the ship soon that call for slow motion
constexpr int kSlowMotionEvery = 420;   // frames between uses at most

// Boss 3's first attack: the living tentacle lowest where a shot fired now would meet it.
bool tentacleTarget(engine::World& world, const Boss3& boss, engine::Vec3 ship, float& targetX) {
    const engine::Vec3 centre = boss.transform().position();
    const double now = world.clock().time;
    const float muzzle = ship.y + battle::kFirePointOffset.y;
    float lowest = std::numeric_limits<float>::max();
    for (b3Tentical* t : world.findComponents<b3Tentical>()) {
        if (t->bulletHitCount >= b3Tentical::kHitsToGiveOut) continue;
        const auto* c = t->getComponent<engine::CircleCollider>();
        const engine::Vec3 hit = t->transform().position() + t->transform().up() * (c ? c->offset().y : 0);
        const engine::Vec3 rel = hit - centre;
        float lead = 0;
        engine::Vec3 at = hit;
        for (int k = 0; k < 3; ++k) {
            const float a = boss.angleToRotate.z * lead * engine::kDegToRad;
            at = {2 * std::sin(static_cast<float>(now) + lead) + rel.x * std::cos(a) - rel.y * std::sin(a),
                  centre.y + rel.x * std::sin(a) + rel.y * std::cos(a), 0};
            lead = std::fabs(at.x - ship.x) / AutopilotDodge::shipSpeed(world) + std::max(0.0f, at.y - muzzle) / battle::kShotSpeed;
        }
        if (at.y > muzzle && at.y < lowest && std::fabs(at.x) < kFieldEdge + 0.2f) {
            lowest = at.y;
            targetX = at.x;
        }
    }
    return lowest < std::numeric_limits<float>::max();
}

// Boss 3's second attack: the spot from which a shot fired now passes the tentacles that have
// given out and meets the core. The core eases toward the ship while the shot flies, so the
// offset is taken wider by as much as the core closes it meanwhile.
bool coreTarget(engine::World& world, const Boss3& boss, engine::Vec3 ship, float& targetX) {
    const engine::Vec3 centre = boss.transform().position();
    const float muzzle = ship.y + battle::kFirePointOffset.y;
    const float core = boss.getComponent<engine::CircleCollider>()->radius() * boss.transform().localScale().x;
    std::vector<std::pair<float, float>> blocked;  // offsets from the centre that a tentacle covers
    for (b3Tentical* t : world.findComponents<b3Tentical>()) {
        const auto* c = t->getComponent<engine::CircleCollider>();
        const engine::Vec3 hit = t->transform().position() + t->transform().up() * c->offset().y;
        if (hit.y > centre.y) continue;
        const float reach = c->radius() * boss.transform().localScale().x + battle::kShotRadius + 0.03f;
        blocked.push_back({hit.x - centre.x - reach, hit.x - centre.x + reach});
    }
    auto clear = [&](float dx) {
        for (auto [a, b] : blocked)
            if (dx > a && dx < b) return false;
        return std::fabs(dx) < core;
    };
    // The middle of the clear run of offsets nearest to where the ship is now.
    const float now = ship.x - centre.x;
    float bestGap = NAN, bestDistance = std::numeric_limits<float>::max();
    for (float start = -core; start < core;) {
        if (!clear(start)) {
            start += 0.01f;
            continue;
        }
        float end = start;
        while (end < core && clear(end + 0.01f)) end += 0.01f;
        const float middle = (start + end) / 2;
        if (end - start >= 0.12f && std::fabs(middle - now) < bestDistance) {
            bestDistance = std::fabs(middle - now);
            bestGap = middle;
        }
        start = end + 0.02f;
    }
    if (std::isnan(bestGap)) return false;
    const float frames = std::max(0.0f, centre.y - core - muzzle) / battle::kShotSpeed / std::max(world.clock().deltaTime, 1e-3f);
    const float keep = std::pow(1 - engine::clamp01(2 * world.clock().fixedDeltaTime), frames);
    targetX = centre.x + bestGap / std::max(keep, 0.3f);
    return true;
}

}  // namespace

bool AutopilotBoss::play(engine::World& world, long long frame) {
    engine::GameObject* bossObject = world.findWithTag("boss");
    engine::GameObject* ship = world.findWithTag("player");
    if (!bossObject || !ship) return false;
    const auto* boss = bossObject->getComponent<bossBase>();
    if (!boss) return false;
    if (!boss->itAlive) {  // its death: wait it out
        engine::Input::setStick(0, 0);
        return true;
    }
    const engine::Vec3 at = ship->transform().position();

    const std::vector<AutopilotDodge::Threat>& threats = dodge_.threats(world, world.findAllWithTag("bullet"), at, kLookAhead);
    int busy = 0;
    for (const AutopilotDodge::Threat& th : threats)
        if (th.t < 0.8f && std::fabs(th.x - at.x) < 1.2f) ++busy;
    if (busy >= kBusy && frame - lastSlowMotion_ > kSlowMotionEvery &&
        engine::clickButtonBoundTo(world, ops::slowButtonDown, {}))
        lastSlowMotion_ = frame;

    float targetX = bossObject->transform().position().x;
    const auto* boss3 = bossObject->getComponent<Boss3>();
    if (boss3 && boss3->attackNumber == 1) tentacleTarget(world, *boss3, at, targetX);
    if (boss3 && boss3->attackNumber == 2) coreTarget(world, *boss3, at, targetX);
    targetX = std::max(-kFieldEdge, std::min(kFieldEdge, targetX));

    dodge_.steer(world, at.x, dodge_.goal(world, threats, at, targetX));
    if (frame % kFireEvery == 0) engine::clickButtonBoundTo(world, ops::playerFire, {});
    return true;
}
