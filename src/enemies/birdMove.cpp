/*
 * Runs a bird from entry to exit. onCreate looks up the ship, the entry points and the controller,
 * and onStart uses them to choose the direction and draw speed and bob. Each frame then shrinks
 * any swelling, moves the bird and lets its kind decide whether to fire. A bird goes either
 * through miss at the far border or through a contact rule; both lower the controller's circle and
 * finish in leaveScreen. enemyColide counts bullet hits, and noOfFire holds back further fire.
 */
#include "enemies/birdMove.h"

#include <cmath>

#include "battle/GC.h"
#include "battle/playerMove.h"
#include "battle/positons.h"
#include "enemies/stepToward.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "services/soundManger.h"
#include "wiring/Names.h"

namespace {
// slotOf returns this by reference, so it has to outlive the call.
const engine::Template kNone;

const engine::Template& slotOf(const std::vector<engine::Template>& list, int slot) {
    return slot >= 0 && slot < static_cast<int>(list.size()) ? list[static_cast<size_t>(slot)] : kNone;
}

}  // namespace

void birdMove::onCreate() {
    orignalSize = transform().localScale();
    engine::World& w = world();
    if (engine::GameObject* ship = w.findWithTag(tags::player)) _playerMove = ship->getComponent<playerMove>();
    if (engine::GameObject* p = w.find(names::position)) _positions = p->getComponent<positons>();
    if (engine::GameObject* c = w.find(names::gameController)) _enemySpone = c->getComponent<GC>();
}

void birdMove::onStart() {
    // The order of sponPosition matters: two entry points first, then two borders. With fewer than
    // four the refs stay empty and travelToward does not move the bird.
    if (_positions && _positions->sponPosition.size() >= 4) {
        const auto& points = _positions->sponPosition;
        left1 = points[0];
        right1 = points[1];
        leftborder = points[2];
        rightborder = points[3];
    }
    const float x = transform().position().x;
    // The starting side fixes the direction for good. Birds must start off-centre, since at x = 0
    // neither flag is set and birdsTravel does nothing.
    if (x > 0) sponeLeft = true;
    if (x < 0) sponeRight = true;
    if (!_enemySpone) return;
    const GC& gc = *_enemySpone;
    // The offsets raise and widen the controller's range: limits of 1 and 2 give a speed between
    // 3.5 and 6.5.
    speed = engine::Random::range(gc.enemyMinSpeed + 2.5f, gc.enemyMaxSpeed + 4.5f);
    magnitude = engine::Random::range(gc.enemyLowMagnitude, gc.enemyHighMagnitude + 6);
    amplitude = engine::Random::range(gc.enemyLowAmplitude, gc.enemyHighAmplitude + 1.5f);
}

void birdMove::onFrame() {
    recoverScale();
    birdsTravel();
    // leaveScreen has already cancelled sequences and calls, so firing now could start new ones on
    // a departing bird.
    if (gameObject().destroyRequested()) return;  // it has just left the screen
    birdShootPlayer();
}

// The tougher birds swell on each hit; this shrinks them back. It eases by the physics step,
// so slow motion slows the recovery as it slows everything else.
void birdMove::recoverScale() {
    const engine::Vec3 s = transform().localScale();
    const float dx = s.x - orignalSize.x, dy = s.y - orignalSize.y, dz = s.z - orignalSize.z;
    if (dx * dx + dy * dy + dz * dz < 1e-10f) return;
    // A physics step of 0.02 s gives t = 0.2, so a bird 0.15 too wide is 0.12 too wide after one
    // frame. The clamp keeps a long step from overshooting the original size.
    const float t = engine::clamp01(10 * engine::Time::fixedDeltaTime());
    transform().setLocalScale({s.x + (orignalSize.x - s.x) * t, s.y + (orignalSize.y - s.y) * t, 0});
}

void birdMove::birdsTravel() {
    if (sponeLeft) {
        travelToward(right1, right1);
        // The bird must be a full unit past the border before it counts as missed.
        if (leftborder && transform().position().x < leftborder->transform().position().x - 1) miss();
    } else if (sponeRight) {
        travelToward(left1, left1);
        if (rightborder && transform().position().x > rightborder->transform().position().x + 1) miss();
    }
}

// Bobs about the spawn line (read afresh each frame) on the shared game clock, then steps
// toward the far entry point.
void birdMove::travelToward(const engine::Ref<engine::GameObject>& baseline, const engine::Ref<engine::GameObject>& goal) {
    if (!baseline || !goal) return;
    engine::Vec3 p = transform().position();
    // Height is set from the baseline, not added to the last height, so the bob does not drift. A
    // baseline at 4 with amplitude 0.5 swings between 3.5 and 4.5.
    p.y = baseline->transform().position().y - amplitude * std::sin(engine::Time::time() * magnitude);
    transform().setPosition(stepToward(p, goal->transform().position(), speed * engine::Time::deltaTime()));
}

void birdMove::miss() {
    if (_enemySpone) {
        // The miss is flagged only while the controller is checking for misses, but circle drops
        // either way.
        if (_enemySpone->startBirdMissCheck) _enemySpone->birdMiss = true;
        _enemySpone->circle -= 1;
    }
    leaveScreen();
}

// Stops a running burst and any delayed shot before asking for destruction, so neither fires from
// a bird that is gone.
void birdMove::leaveScreen() {
    stopAllSequences();
    cancelCalls();
    world().destroy(&gameObject());
}

float birdMove::distanceToShip() const {
    // Infinity fails every range test, so a bird without a ship to aim at holds its fire.
    if (!_playerMove) return INFINITY;
    const engine::Vec3 p = transform().position();
    const float dx = p.x - _playerMove->pos.x, dy = p.y - _playerMove->pos.y;
    return std::sqrt(dx * dx + dy * dy);
}

engine::GameObject* birdMove::shootFromHere() {
    return world().instantiate(shot, transform().position(), transform().eulerAngles());
}

// The rule of a bird without a kind of its own: one silent shot once the ship is in range.
void birdMove::birdShootPlayer() {
    if (distanceToShip() < 10 && noOfFire <= 0) {
        shootFromHere();
        ++noOfFire;
    }
}

// noOfFire stays at 1 after the shot, which limits the bird to one for its lifetime. The true
// result lets a kind chain a follow-up to that shot.
bool birdMove::fireOnceWithin(float range) {
    if (distanceToShip() >= range || noOfFire > 0) return false;
    soundManger::play(soundManger::enemyEnesialShoot);
    shootFromHere();
    ++noOfFire;
    return true;
}

// The window compares whole numbers truncated toward zero, so it is wider near the centre.
bool birdMove::burstDue() const {
    if (!_playerMove) return false;
    const int ship = static_cast<int>(_playerMove->pos.x);
    const int bird = static_cast<int>(transform().position().x);
    // A ship at 4.9 and a bird at 2.1 become 4 and 2, which passes. Around zero, a ship at -2.9
    // and a bird at 0.9 become -2 and 0, which also passes although they are 3.8 apart.
    return ship >= bird - 2 && ship <= bird + 2 && noOfFire <= 0;
}

// The first and last drops stand outside the loop, so drops must be at least 2. With 4, the shots
// fall at 0, 0.2, 0.4 and 0.6 s. noOfFire is raised for the whole run to keep burstDue false, and
// lowered at the end so another run can follow.
engine::Sequence birdMove::dropBurst(int drops) {
    dropOne();
    ++noOfFire;
    for (int k = 1; k < drops - 1; ++k) {
        co_await engine::waitSeconds(0.2f);
        dropOne();
    }
    co_await engine::waitSeconds(0.2f);
    dropOne();
    --noOfFire;
}

void birdMove::dropOne() {
    soundManger::play(soundManger::E567drop);
    const engine::Vec3 p = transform().position();
    const int k = engine::Random::range(-3, 3);
    // Each shot starts 2 units above the bird, shifted sideways by a random whole number, so a
    // burst scatters. The position is read at every drop and so follows the moving bird.
    world().instantiate(shot, {p.x + static_cast<float>(k), p.y + 2, 0}, transform().eulerAngles());
}

// A bird without a kind of its own ends on its first hit, without points or effect.
void birdMove::onTriggerBegin(engine::Collider& other) {
    if (other.compareTag(tags::playerBullet)) ++enemyColide;
    if (enemyColide == 1) {
        if (_enemySpone) _enemySpone->circle -= 1;
        leaveScreen();
    }
}

void birdMove::singleHitContact(engine::Collider& other, std::initializer_list<const engine::Clip*> sounds) {
    // enemyColide is still 1 after the kill, so without this a second contact would score the bird
    // again.
    if (gameObject().destroyRequested()) return;  // already down from an earlier contact this step
    if (other.compareTag(tags::playerBullet)) ++enemyColide;
    if (enemyColide == 1 || other.compareTag(tags::bombBiredKiller)) die(sounds);
}

// The limit is passed in while enemyColide keeps the count. With a limit of 3, two hits only swell
// the bird and the third also kills it; a bombBiredKiller contact kills at any count.
void birdMove::multiHitContact(engine::Collider& other, std::int32_t noOfBulletHit, const engine::Clip& sound) {
    if (gameObject().destroyRequested()) return;
    if (other.compareTag(tags::playerBullet)) {
        ++enemyColide;
        soundManger::play(soundManger::bossTakeHits);
        const engine::Vec3 s = transform().localScale();
        // Hits in quick succession add up, because each adds 0.15 to the present scale, and
        // recoverScale works it off over the following frames.
        transform().setLocalScale({s.x + 0.15f, s.y + 0.15f, 0});
    }
    if (enemyColide == noOfBulletHit || other.compareTag(tags::bombBiredKiller)) die({&sound});
}

// Without a controller the bird still sounds and leaves, but nothing is scored and no effect
// appears. leaveScreen comes last, after the effect has taken the bird's position and rotation.
void birdMove::die(std::initializer_list<const engine::Clip*> sounds) {
    for (const engine::Clip* sound : sounds) soundManger::play(*sound);
    if (_enemySpone) {
        GC& gc = *_enemySpone;
        gc.circle -= 1;
        // counter is a pointer to a GC member, so this reads as gc.*(kill.counter) and raises
        // whichever tally the kind chose. A null counter skips the tally, but the points still
        // count.
        if (kill.counter) gc.*kill.counter += 1;
        gc.killPoint += kill.points;
        gc.birdDamegeShake();
        if (gc._bodys)
            world().instantiate(slotOf(gc._bodys->enemyBlast, kill.deathEffect), transform().position(),
                                transform().eulerAngles());
    }
    leaveScreen();
}
