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
constexpr float kRoundingRoom = 0.001f;  // the ship's place along its path may round past its ends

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

bool soon(const AutopilotDodge::Threat& th, float lookAhead) { return th.t <= lookAhead; }

// Where and when something on its way will cross the ship's height, if it does within
// `lookAhead` seconds. Its width is asked last, of what does.
bool foresee(const engine::GameObject& o, engine::Vec3 ship, float lookAhead, AutopilotDodge::Threat& out) {
    const engine::Vec3 p = o.transform().position();
    out.until = lookAhead;
    if (const auto* shot = o.getComponent<birdBullet>()) {
        // Bird shots and drops fly straight to a point fixed when they were fired, and end there.
        const engine::Vec3 aim{shot->bodyPosition.x, shot->bodyPosition.y - 0.3f, 0};
        if (p.y < ship.y - kPassed) return false;
        out.until = std::min(lookAhead, (aim - p).length() / std::max(shot->enmemyBulletSpeed, 0.1f));
        if (!crossing(p, (aim - p).normalized() * shot->enmemyBulletSpeed, ship, out) || !soon(out, lookAhead)) return false;
        out.reach = radiusOf(o);
        return true;
    }
    if (const auto* spinner = o.getComponent<B2Shoot>()) {
        // It slides over the place the ship was when it came, then drops fast.
        if (p.y < ship.y - kPassed) return false;
        if (!crossing({spinner->bodyPosition.x, p.y, 0}, {0, -kSpinnerDrop, 0}, ship, out) || !soon(out, lookAhead))
            return false;
        out.reach = radiusOf(o) + 0.25f;
        return true;
    }
    out.reach = radiusOf(o);
    if (const auto* rb = o.getComponent<engine::RigidBody>()) {
        // Boss shots fall, triangles rise from below.
        if (crossing(p, rb->velocity(), ship, out)) return soon(out, lookAhead);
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
    return soon(out, lookAhead);
}

const playerMove* pilotOf(engine::World& world) {
    const engine::GameObject* ship = world.findWithTag("player");
    return ship ? ship->getComponent<playerMove>() : nullptr;
}

float speedOf(const playerMove* pilot) { return pilot ? pilot->startPlayerSpeed * 2 : kShipSpeed; }

}  // namespace

// The moments a threat is level with the ship, followed frame by frame: only then can it
// touch the ship, wherever the ship is, so they are found once a frame for all the spots.
void AutopilotDodge::LevelMoments::find(const std::vector<Threat>& threats, float shipY) {
    moments_.clear();
    passings_.clear();
    for (const Threat& th : threats) {
        Passing p{kShipHalfWidth + th.reach + kMargin, kShipHalfWidth + th.reach, moments_.size(), 0,
                  std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
        const float tall = kShipHalfHeight + th.reach;
        for (float t = 0; t <= th.until; t += kStep) {
            const engine::Vec3 at = th.from + th.velocity * t;
            if (std::fabs(at.y - shipY) >= tall) continue;
            moments_.push_back({t, at.x});
            p.lowX = std::min(p.lowX, at.x);
            p.highX = std::max(p.highX, at.x);
        }
        p.end = moments_.size();
        if (p.end > p.begin) passings_.push_back(p);
    }
}

// How bad a spot is to make for: the threats that would touch the ship on its way there or
// once there; sooner and closer ones count more.
float AutopilotDodge::LevelMoments::danger(float from, float spot, float speed) const {
    const float travel = std::fabs(spot - from) / speed;
    const float side = spot > from ? 1.0f : -1.0f;
    auto shipAt = [&](float t) { return t < travel ? from + side * speed * t : spot; };
    const float pathLow = std::min(from, spot) - kRoundingRoom, pathHigh = std::max(from, spot) + kRoundingRoom;
    float score = 0;
    for (const Passing& p : passings_) {
        if (p.lowX >= pathHigh + p.room || p.highX <= pathLow - p.room) continue;  // never near the path
        // The worst moment along the way counts: a path that starts as close to a shot as
        // any other may still run into it later.
        float worst = 0;
        for (size_t i = p.begin; i < p.end; ++i) {
            const Moment& m = moments_[i];
            const float gap = std::fabs(m.x - shipAt(m.t));
            if (gap >= p.room) continue;
            // One about to land cannot be left later; one far off still can.
            const float near = (1 + (p.room - gap) / p.room) * (gap < p.touch ? kTouching : 1);
            worst = std::max(worst, near / (m.t + kSoon));
        }
        score += worst;
    }
    return score;
}

float AutopilotDodge::shipSpeed(engine::World& world) { return speedOf(pilotOf(world)); }

const std::vector<AutopilotDodge::Threat>& AutopilotDodge::threats(engine::World& world,
                                                                  const std::vector<engine::GameObject*>& shots,
                                                                  engine::Vec3 ship, float lookAhead) {
    threats_.clear();
    auto weigh = [&](const engine::GameObject& o) {
        Threat th{};
        if (foresee(o, ship, lookAhead, th)) threats_.push_back(th);
    };
    for (const engine::GameObject* shot : shots) weigh(*shot);
    for (const engine::GameObject* triangle : world.findAllWithTag("trangle")) weigh(*triangle);
    return threats_;
}

float AutopilotDodge::goal(engine::World& world, const std::vector<Threat>& threats, engine::Vec3 ship, float wanted) {
    const float shipX = ship.x, shipY = ship.y;
    float low = -kFieldEdge, high = kFieldEdge;
    const playerMove* pilot = pilotOf(world);
    if (pilot && pilot->minX < pilot->maxX) {
        low = pilot->minX;
        high = pilot->maxX;
    }
    wanted = std::clamp(wanted, low, high);
    // The ship drives a fixed step a frame, so the spots it can stop on are whole steps away.
    const float speed = speedOf(pilot);
    const float stride = std::max(speed * world.clock().deltaTime, 0.01f);
    moments_.find(threats, shipY);
    // A spot's score is its danger on top of its distance from the wanted one, less a bonus
    // for keeping course. So the spots are looked at outward from the wanted one, and each way
    // the look ends at the first spot beyond it that could not beat the best one so far even
    // without danger, as no farther one could. Of equal scores the leftmost spot wins, so the
    // order of the looks does not change the choice.
    float best = std::numeric_limits<float>::max(), chosen = shipX;
    int chosenK = std::numeric_limits<int>::min();
    auto look = [&](int k, int step) {
        for (; k >= -kSpotsEachSide && k <= kSpotsEachSide; k += step) {
            const float spot = shipX + static_cast<float>(k) * stride;
            const bool before = step > 0 ? spot < low - 0.06f : spot > high + 0.06f;
            const bool past = step > 0 ? spot > high + 0.06f : spot < low - 0.06f;
            if (past) return;
            if (before) continue;
            const float away = std::fabs(spot - wanted);
            const bool beyond = step > 0 ? spot >= wanted : spot <= wanted;
            if (beyond && away - kKeepBonus > best) return;
            const bool keeps = std::fabs(spot - goal_) < 0.15f;  // no dithering between two
            if ((keeps ? away - kKeepBonus : away) > best) continue;
            float score = kCare * moments_.danger(shipX, spot, speed) + away;
            if (keeps) score -= kKeepBonus;
            if (score < best || (score == best && k < chosenK)) {
                best = score;
                chosen = spot;
                chosenK = k;
            }
        }
    };
    const float steps = (wanted - shipX) / stride;
    const int first = std::fabs(steps) <= kSpotsEachSide ? static_cast<int>(std::lround(steps)) : 0;
    look(first, 1);
    look(first - 1, -1);
    goal_ = chosen;
    speed_ = speed;
    return chosen;
}

void AutopilotDodge::steer(engine::World& world, float shipX, float goal) const {
    const float stride = std::max(speed_ * world.clock().deltaTime, 0.01f);
    if (std::fabs(goal - shipX) < stride / 2) engine::Input::setStick(0, 1);
    else engine::Input::setStick(goal > shipX ? 1.0f : -1.0f, 0);
}
