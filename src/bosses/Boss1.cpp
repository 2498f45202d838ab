/*
 * Alternates between travelling to a random target and resting there to spin and shoot. Two
 * sequences run beside the frame code, each behind a flag that is cleared when it starts and set
 * again when it ends: _bool guards the choice of a new target, bossShoot the next shot. The edge
 * markers must be known before onStart, which draws the first target from them.
 */
#include "bosses/Boss1.h"

#include "battle/GC.h"
#include "battle/positons.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "services/soundManger.h"
#include "wiring/Names.h"

void Boss1::onCreate() {
    findHud();
    findController();
    reportHealth();
    if (_GC && _GC->_positions && _GC->_positions->sponPosition.size() >= 4) {
        leftPosition = _GC->_positions->sponPosition[2];
        rightPosition = _GC->_positions->sponPosition[3];
    }
    currentRotation = transform().eulerAngles();
    const engine::Vec3 s = transform().localScale();
    orignalScale = {s.x, s.y, 0};
    _collider = getComponent<engine::CircleCollider>();
    _spriteRenderer = getComponent<engine::SpriteRenderer>();
}

void Boss1::onStart() {
    zoomIn = false;
    zoomOut = false;
    if (_GC) DieLimit = _GC->boss1DieLimit;
    drawTarget();
}

// With edge markers at x = -5 and 5 and y = 7.5, targets run from -3.6 to 3.6 across and from 5 to
// 8.9 up. Without markers both corners are returned at their defaults.
std::pair<engine::Vec3, engine::Vec3> Boss1::wanderArea() const {
    if (!leftPosition || !rightPosition) return {};
    const engine::Vec3 l = leftPosition->transform().position(), r = rightPosition->transform().position();
    return {{l.x + 1.4f, r.y - 2.5f, 0}, {r.x - 1.4f, r.y + 1.4f, 0}};
}

// Anywhere over the upper field, kept clear of the side borders.
void Boss1::drawTarget() {
    if (!leftPosition || !rightPosition) return;
    const auto [low, high] = wanderArea();
    newPositionLoad = {engine::Random::range(low.x, high.x), engine::Random::range(low.y, high.y), 0};
}

void Boss1::aliveFrame() {
    reportHealth();
    recoverScale();
    if (arrived()) restAndFire();
    else approach();
    // Cleared before the sequence starts, or the next frame would start a second one; boss1Move
    // sets it again after drawing the next target.
    if (_bool) {
        _bool = false;
        startSequence(boss1Move());
    }
}

// Coordinates truncated toward zero: the cell around 0 spans -1 to 1.
bool Boss1::arrived() const {
    const engine::Vec3 p = transform().position();
    return static_cast<int>(p.x) == static_cast<int>(newPositionLoad.x) &&
           static_cast<int>(p.y) == static_cast<int>(newPositionLoad.y);
}

void Boss1::restAndFire() {
    // No new shot is begun while the controller reports the player removed.
    if (bossShoot && !(_GC && _GC->playerRemove)) {
        bossShoot = false;
        startSequence(nowShoot());
    }
    if (absorb) absorb->setActive(true);
    currentRotation = spun(currentRotation, angleToRotate);
    transform().setEulerAngles(currentRotation);
}

// Once per frame, by the physics step: slow motion slows the approach.
void Boss1::approach() {
    if (absorb) absorb->setActive(false);
    const engine::Vec3 p = transform().position();
    // The step is a share of the remaining gap, so the boss slows as it nears: with a physics step
    // of 0.02 it covers 10 * 0.02 = 20% each frame.
    const float t = engine::clamp01(bossMoveSpeed * engine::Time::fixedDeltaTime());
    transform().setPosition({p.x + (newPositionLoad.x - p.x) * t, p.y + (newPositionLoad.y - p.y) * t, 0});
}

// Real seconds: the player's slow motion does not hold the boss in place.
engine::Sequence Boss1::boss1Move() {
    co_await engine::waitRealSeconds(5);
    drawTarget();
    _bool = true;
}

// The wait runs on game time, so slow motion stretches it. Rest is not tested again afterwards:
// the shot leaves from wherever the boss is by then.
engine::Sequence Boss1::nowShoot() {
    co_await engine::waitSeconds(0.5f);
    soundManger::play(soundManger::enemyEnesialShoot);
    const int shots = std::min<int>(4, static_cast<int>(bossBullet.size()));
    // The upper bound is exclusive, so four templates give indices 0 to 3; an empty list fires
    // nothing but still frees bossShoot.
    if (shots > 0) world().instantiate(bossBullet[static_cast<size_t>(engine::Random::range(0, shots))], transform().position());
    bossShoot = true;
}

void Boss1::onTriggerBegin(engine::Collider& other) {
    if (other.compareTag(tags::playerBullet)) {
        hitEffects(other, 0.05f, &GC::birdDamegeShake, true);
        currentBulletHit += 1;
    } else if (other.compareTag(tags::bombBiredKiller)) {
        hitEffects(other, 0.05f, &GC::birdDamegeShake, true);
        currentBulletHit += 5;
    }
}

void Boss1::hideOnDeath() {
    // A boss that dies at rest still has its glow switched on.
    if (absorb) absorb->setActive(false);
}
