#include "app/AutopilotNovice.h"

#include <cmath>
#include <limits>

#include "app/AutopilotAim.h"
#include "app/AutopilotCampaign.h"
#include "battle/UIcontroler.h"
#include "bosses/Boss3.h"
#include "bosses/b3Tentical.h"
#include "bosses/bossBase.h"
#include "content/battle/BattleLayout.h"
#include "enemies/birdMove.h"
#include "platform/backend/headless/InputScript.h"
#include "platform/core/Input.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "wiring/Names.h"

namespace {

constexpr float kLookAhead = 0.7f;     // seconds: how far ahead it follows a shot it has noticed
constexpr int kFireEvery = 4;          // frames between presses of the fire button
constexpr float kCatchReach = 2.5f;    // a drop this far to the side is worth the trip
constexpr float kCatchHeight = 4.0f;   // once it has come this far down toward the ship

// Where a beginner aims in boss 3's first attack: at the nearest tentacle still alive, where
// it is now, with no thought for the sway.
std::optional<float> tentacleX(engine::World& world, engine::Vec3 ship) {
    std::optional<float> best;
    for (b3Tentical* t : world.findComponents<b3Tentical>()) {
        if (t->bulletHitCount >= b3Tentical::kHitsToGiveOut) continue;
        const auto* c = t->getComponent<engine::CircleCollider>();
        const engine::Vec3 at = t->transform().position() + t->transform().up() * (c ? c->offset().y : 0);
        if (at.y > ship.y && (!best || std::fabs(at.x - ship.x) < std::fabs(*best - ship.x))) best = at.x;
    }
    return best;
}

// A living boss: right under it, or under a tentacle while the hive eye's core is shut.
std::optional<float> bossX(engine::World& world, engine::Vec3 ship) {
    engine::GameObject* o = world.findWithTag("boss");
    const auto* boss = o ? o->getComponent<bossBase>() : nullptr;
    if (!boss || !boss->itAlive) return std::nullopt;
    if (const auto* b3 = o->getComponent<Boss3>(); b3 && b3->attackNumber == 1) return tentacleX(world, ship);
    return o->transform().position().x;
}

// The bird above that is nearest to the side, the counted kinds first.
std::optional<float> birdX(engine::World& world, const AutopilotCampaign& campaign, engine::Vec3 ship) {
    std::optional<float> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (engine::GameObject* bird : world.findAllWithTag("enemy")) {
        const float x = leadX(*bird, ship);
        const float d = std::fabs(x - ship.x) - campaign.preference(*bird);
        if (bird->transform().position().y > ship.y && d < bestDistance) {
            bestDistance = d;
            best = x;
        }
    }
    return best;
}

// A drop coming down near the ship, while no power is held.
std::optional<float> dropX(engine::World& world, engine::Vec3 ship) {
    const auto* hud = world.findComponent<UIcontroler>();
    if (!hud || hud->anyPowerDrop) return std::nullopt;
    for (engine::GameObject* drop : world.findAllWithTag("powerDrop")) {
        const auto* rb = drop->getComponent<engine::RigidBody>();
        const engine::Vec3 p = drop->transform().position();
        if (rb && rb->simulated() && p.y > ship.y && p.y - ship.y < kCatchHeight && std::fabs(p.x - ship.x) < kCatchReach)
            return p.x;
    }
    return std::nullopt;
}

}  // namespace

AutopilotNovice::Sight AutopilotNovice::look(engine::World& world, const AutopilotCampaign& campaign,
                                             engine::Vec3 ship) {
    Sight s;
    s.time = world.clock().time;
    const bool bossFight = world.findWithTag("boss") != nullptr;
    s.targetX = bossFight ? bossX(world, ship) : birdX(world, campaign, ship);
    s.drop = dropX(world, ship);
    // What stands still at the ship's height (a wall, a blast) it sees from afar; what flies,
    // only once it is close.
    for (const AutopilotDodge::Threat& th : dodge_.threats(world, world.findAllWithTag("bullet"), ship, kLookAhead)) {
        const bool standing = th.velocity.x == 0 && th.velocity.y == 0;
        if (standing || (th.from - ship).length() < kNoticeDistance) s.threats.push_back(th);
    }
    return s;
}

// Keeps the sights back to the newest one old enough to act on.
void AutopilotNovice::remember(Sight sight) {
    const double now = sight.time;
    seen_.push_back(std::move(sight));
    while (seen_.size() > 1 && now - seen_[1].time >= kReactionTime) seen_.pop_front();
    recalled_ = now - seen_.front().time >= kReactionTime ? &seen_.front() : nullptr;
}

float AutopilotNovice::aimNoise(double now) {
    if (now >= noiseUntil_) {
        noise_ = std::uniform_real_distribution<float>(-kAimNoise, kAimNoise)(random_);
        noiseUntil_ = now + kAimHold;
    }
    return noise_;
}

// A caught power's button is pressed once the beginner has had time to see it.
void AutopilotNovice::usePowerWhenNoticed(engine::World& world, double now) {
    const auto* hud = world.findComponent<UIcontroler>();
    if (!hud || !hud->anyPowerDrop) {
        powerSince_ = -1;
        return;
    }
    if (powerSince_ < 0) powerSince_ = now;
    if (now - powerSince_ >= kReactionTime && engine::clickButtonBoundTo(world, ops::powerUse, {})) powerSince_ = -1;
}

void AutopilotNovice::play(engine::World& world, const AutopilotCampaign& campaign, long long frame) {
    engine::GameObject* shipObject = world.findWithTag("player");
    if (!shipObject) return;
    // It knows where its own ship is going; it is the sky it takes in late.
    const engine::Vec3 ship = shipObject->transform().position();
    const double now = world.clock().time;
    remember(look(world, campaign, ship));
    usePowerWhenNoticed(world, now);
    if (!recalled_) {
        engine::Input::setStick(0, 0);
        return;
    }
    const Sight& sight = *recalled_;
    float wanted = ship.x;
    if (sight.targetX) wanted = *sight.targetX + aimNoise(now);
    if (sight.drop) wanted = *sight.drop;
    dodge_.steer(world, ship.x, dodge_.goal(world, sight.threats, ship, wanted));
    if (sight.targetX && frame % kFireEvery == 0) engine::clickButtonBoundTo(world, ops::playerFire, {});
}
