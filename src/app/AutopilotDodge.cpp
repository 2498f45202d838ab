#include "app/AutopilotDodge.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/playerMove.h"
#include "bosses/B2Shoot.h"
#include "content/battle/BattleLayout.h"
#include "enemies/birdBullet.h"
#include "platform/core/Input.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace {

constexpr float kShipSpeed = 12;        // world units per second with the stick held low, without a ship
constexpr float kShipHalfWidth = battle::kShipBoxSize.x / 2;
constexpr float kShipHalfHeight = battle::kShipBoxSize.y / 2 + 0.05f;  // and a little room above and below
constexpr float kPassed = 0.4f;         // a shot this far past the ship's middle is clear of it
constexpr float kMargin = 0.22f;        // room kept between a shot and the ship's side
constexpr float kStep = 1.0f / 30;      // seconds between the looks along a path
constexpr float kSpinnerDrop = 9.6f;    // how fast boss 2's spinner falls
constexpr float kTouching = 3;          // how much more a shot on the ship counts than one grazing the room kept
constexpr float kSoon = 0.15f;          // how much more a shot about to land counts than a later one
constexpr float kFieldEdge = 2.15f;     // the ship's reach when the battle does not say
constexpr float kKeepBonus = 0.3f;      // how much better another spot must be to change course
constexpr float kCare = 30;             // how much a spot's danger outweighs its distance from the wanted one
constexpr int kSpotsEachSide = 60;

float radiusOf(const engine::GameObject& o) {
    const auto* c = o.getComponent<engine::CircleCollider>();
    return c ? c->radius() * std::fabs(o.transform().localScale().x) : 0.2f;
}

// Something on a straight path with velocity v: when it comes to the ship's height and where.
bool crossing(engine::Vec3 p, engine::Vec3 v, engine::Vec3 ship, AutopilotDodge::Threat& out) {
    const float above = p.y - ship.y;
    if (std::fabs(v.y) < 0.1f) return false;  // level: not on its way
    if (above * v.y > 0 && std::fabs(above) > kPassed) return false;  // past the ship and away
    out.t = above / -v.y;
    out.x = p.x + v.x * out.t;
    out.from = p;
    out.velocity = v;
    return true;
}

bool foresee(const engine::GameObject& o, engine::Vec3 ship, float lookAhead, AutopilotDodge::Threat& out) {
    const engine::Vec3 p = o.transform().position();
    out.reach = radiusOf(o);
    out.until = lookAhead;
    if (const auto* shot = o.getComponent<birdBullet>()) {
        // Bird shots and drops fly straight to a point fixed when they were fired, and end there.
        const engine::Vec3 aim{shot->bodyPosition.x, shot->bodyPosition.y - 0.3f, 0};
        if (p.y < ship.y - kPassed) return false;
        out.until = std::min(lookAhead, (aim - p).length() / std::max(shot->enmemyBulletSpeed, 0.1f));
        return crossing(p, (aim - p).normalized() * shot->enmemyBulletSpeed, ship, out);
    }
    if (const auto* spinner = o.getComponent<B2Shoot>()) {
        // It slides over the place the ship was when it came, then drops fast.
        if (p.y < ship.y - kPassed) return false;
        out.reach += 0.25f;
        return crossing({spinner->bodyPosition.x, p.y, 0}, {0, -kSpinnerDrop, 0}, ship, out);
    }
    if (const auto* rb = o.getComponent<engine::RigidBody>()) {
        // Boss shots fall, triangles rise from below.
        if (crossing(p, rb->velocity(), ship, out)) return true;
    }
    // A blast, field or wall standing in the way: a wall reaches as high and low as its box.
    float tall = 0.8f;
    if (const auto* box = o.getComponent<engine::BoxCollider>()) {
        const engine::Vec3 scale = o.transform().localScale();
        tall += box->size().y * std::fabs(scale.y) / 2;
        out.reach = box->size().x * std::fabs(scale.x) / 2;
    }
    if (std::fabs(p.y - ship.y) > tall) return false;
    out.x = p.x;
    out.t = 0;
    out.from = {p.x, tall > 0.8f ? ship.y : p.y, 0};  // the stretch of wall level with the ship
    out.velocity = {};
    return true;
}

// How bad a spot is to make for: the threats that would touch the ship on its way there or
// once there, followed frame by frame; sooner and closer ones count more.
float danger(const std::vector<AutopilotDodge::Threat>& threats, float from, float spot, float shipY, float speed) {
    const float travel = std::fabs(spot - from) / speed;
    const float side = spot > from ? 1.0f : -1.0f;
    auto shipAt = [&](float t) { return t < travel ? from + side * speed * t : spot; };
    float score = 0;
    for (const AutopilotDodge::Threat& th : threats) {
        const float room = kShipHalfWidth + th.reach + kMargin;
        const float touch = kShipHalfWidth + th.reach;
        const float tall = kShipHalfHeight + th.reach;
        // The worst moment along the way counts: a path that starts as close to a shot as any
        // other may still run into it later.
        float worst = 0;
        for (float t = 0; t <= th.until; t += kStep) {
            const engine::Vec3 at = th.from + th.velocity * t;
            const float gap = std::fabs(at.x - shipAt(t));
            if (gap >= room || std::fabs(at.y - shipY) >= tall) continue;
            // One about to land cannot be left later; one far off still can.
            const float near = (1 + (room - gap) / room) * (gap < touch ? kTouching : 1);
            worst = std::max(worst, near / (t + kSoon));
        }
        score += worst;
    }
    return score;
}

}  // namespace

float AutopilotDodge::shipSpeed(engine::World& world) {
    const engine::GameObject* ship = world.findWithTag("player");
    const auto* pilot = ship ? ship->getComponent<playerMove>() : nullptr;
    return pilot ? pilot->startPlayerSpeed * 2 : kShipSpeed;
}

std::vector<AutopilotDodge::Threat> AutopilotDodge::threats(engine::World& world, engine::Vec3 ship, float lookAhead) {
    std::vector<Threat> out;
    for (const char* tag : {"bullet", "trangle"})
        for (engine::GameObject* o : world.findAllWithTag(tag)) {
            Threat th{};
            if (foresee(*o, ship, lookAhead, th) && th.t <= lookAhead) out.push_back(th);
        }
    return out;
}

float AutopilotDodge::goal(engine::World& world, const std::vector<Threat>& threats, engine::Vec3 ship, float wanted) {
    const float shipX = ship.x, shipY = ship.y;
    float low = -kFieldEdge, high = kFieldEdge;
    if (const engine::GameObject* ship = world.findWithTag("player"))
        if (const auto* pilot = ship->getComponent<playerMove>(); pilot && pilot->minX < pilot->maxX) {
            low = pilot->minX;
            high = pilot->maxX;
        }
    wanted = std::clamp(wanted, low, high);
    // The ship drives a fixed step a frame, so the spots it can stop on are whole steps away.
    const float speed = shipSpeed(world);
    const float stride = std::max(speed * world.clock().deltaTime, 0.01f);
    float best = std::numeric_limits<float>::max(), chosen = shipX;
    for (int k = -kSpotsEachSide; k <= kSpotsEachSide; ++k) {
        const float spot = shipX + static_cast<float>(k) * stride;
        if (spot < low - 0.06f || spot > high + 0.06f) continue;
        float score = kCare * danger(threats, shipX, spot, shipY, speed) + std::fabs(spot - wanted);
        if (std::fabs(spot - goal_) < 0.15f) score -= kKeepBonus;  // no dithering between two
        if (score < best) {
            best = score;
            chosen = spot;
        }
    }
    goal_ = chosen;
    return chosen;
}

void AutopilotDodge::steer(engine::World& world, float shipX, float goal) {
    const float stride = std::max(shipSpeed(world) * world.clock().deltaTime, 0.01f);
    if (std::fabs(goal - shipX) < stride / 2) engine::Input::setStick(0, 1);
    else engine::Input::setStick(goal > shipX ? 1.0f : -1.0f, 0);
}
