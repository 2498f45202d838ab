/*
 * Plays a fight in two phases chosen by attackNumber. In the first the boss sways on a sine curve
 * until noOfTentialDie reaches kTentacles; in the second it trails the ship and fires bursts, one
 * at a time thanks to fireCheck. onTriggerBegin reads the same attackNumber to decide whether a
 * hit adds to currentBulletHit, so changing it alters both movement and damage.
 */
#include "bosses/Boss3.h"

#include <cmath>

#include "battle/GC.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "wiring/Names.h"

void Boss3::onCreate() { findHud(); }

void Boss3::onStart() {
    zoomIn = false;
    zoomOut = false;
    _spriteRenderer = getComponent<engine::SpriteRenderer>();
    _collider = getComponent<engine::CircleCollider>();
    orignalSize = transform().localScale();
    currentRotation = transform().eulerAngles();
    angleToRotate = {0, 0, 100};
    const engine::Vec3 p = transform().position();
    origanalPosition = {p.x, p.y, 0};
    findController();
    reportHealth();
    if (_GC) DieLimit = _GC->boss3DieLimit;
}

void Boss3::aliveFrame() {
    reportHealth();
    // Tested before the branches below, so the second attack begins in the same frame. The check
    // for 1 leaves a boss held at its start alone, whatever the count.
    if (attackNumber == 1 && noOfTentialDie >= kTentacles) attackNumber = 2;
    recoverScale();
    if (attackNumber == 2) {
        secondAttack();
    } else if (attackNumber == 1) {
        firstAttack();
    } else {
        // At lerpSpeed 10 and a frame of 0.02 s, a fifth of the remaining way is covered; the
        // clamp prevents overshoot on long frames.
        const float t = engine::clamp01(engine::Time::deltaTime() * static_cast<float>(lerpSpeed));
        transform().setPosition(engine::Vec3::lerp(transform().position(), origanalPosition, t));
    }
}

// Sways between x = -2 and +2 on the game clock while it spins.
void Boss3::firstAttack() {
    currentRotation = spun(currentRotation, angleToRotate);
    transform().setEulerAngles(currentRotation);
    const engine::Vec3 p = transform().position();
    // x is set outright from the clock, not moved step by step: one full sway takes about 6.28 s
    // of game time, and the right end comes where the sine is 1.
    transform().setPosition({2 * std::sin(engine::Time::time()), p.y, 0});
}

void Boss3::secondAttack() {
    // With no ship to be found, the boss keeps heading for the last place it saw one.
    if (engine::GameObject* s = ship()) bodyPosition = s->transform().position();
    const engine::Vec3 p = transform().position();
    const float t = engine::clamp01(2 * engine::Time::fixedDeltaTime());
    transform().setPosition({p.x + (bodyPosition.x - p.x) * t, p.y, 0});
    if (fireCheck <= 0) {
        ++fireCheck;
        startSequence(secondAttackCorotine());
    }
}

// Three shots 0.2 s apart at whole-number offsets: x from -2 to +3, y from -1 to +1.
engine::Sequence Boss3::secondAttackCorotine() {
    for (int k = 0; k < 3; ++k) {
        const engine::Vec3 p = transform().position();
        const int i = engine::Random::range(-3, 3), j = engine::Random::range(-1, 2);
        // i runs from -3 to 2 and is subtracted, so -3 puts the shot 3 units to the right and 2
        // puts it 2 to the left.
        world().instantiate(boss3A2, {p.x - static_cast<float>(i), p.y + static_cast<float>(j), 0});
        co_await engine::waitSeconds(0.2f);
    }
    --fireCheck;
}

// The boss shakes and swells under fire in either attack, but only the second one counts.
void Boss3::onTriggerBegin(engine::Collider& other) {
    if (other.compareTag(tags::playerBullet)) {
        hitEffects(other, 0.05f, &GC::smallBlastShake, false);
        // Effects play in both phases, but the hit is counted in the second alone.
        if (attackNumber == 2) currentBulletHit += 1;
    } else if (other.compareTag(tags::bombBiredKiller) && attackNumber == 2) {
        // The bomb's blast counts one here, like a shot, and has no effect at all in the first
        // phase.
        hitEffects(other, 0.05f, &GC::smallBlastShake, false);
        currentBulletHit += 1;
    }
}
