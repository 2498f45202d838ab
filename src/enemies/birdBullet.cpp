/*
 * Carries a shot from firing to bursting. onCreate finds the controller and fixes speed and aim,
 * so the derived onStart can already pick a splash or override the speed. Each frame flyToAimPoint
 * moves the shot, and on arrival the effects are left before end destroys it.
 */
#include "enemies/birdBullet.h"

#include "battle/GC.h"
#include "enemies/stepToward.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "services/soundManger.h"
#include "wiring/Names.h"

void birdBullet::onCreate() {
    _randomSpeedIncrease = engine::Random::range(0.0f, randomSpeedIncrease);
    _divertedFromPlayer = engine::Random::range(-divertedFromPlayer, divertedFromPlayer);
    if (engine::GameObject* c = world().find(names::gameController)) _GC = c->getComponent<GC>();
    if (!_GC) return;
    _bodys = _GC->_bodys;
    // With its own speed 5, a global 2 and randomSpeedIncrease 1, the shot flies at 7 to 8 units
    // per second.
    enmemyBulletSpeed = enmemyBulletSpeed + _GC->globleEnemyBulletSpeed + _randomSpeedIncrease;
    if (_GC->body) {
        const engine::Vec3 ship = _GC->body->transform().position();
        // For a ship at x = 2 and divertedFromPlayer 0.5, the aim falls between 1.5 and 2.5.
        bodyPosition = {ship.x + _divertedFromPlayer, ship.y};
    }
}

void birdBullet::onFrame() {
    if (!flyToAimPoint()) return;
    splash();
    smallBlastShake();
    end();
}

// The burst test compares x alone, and exactly: a shot straight above its aim point bursts
// at once, wherever it is.
bool birdBullet::flyToAimPoint() {
    const engine::Vec3 aim{bodyPosition.x, bodyPosition.y - 0.3f, 0};
    const engine::Vec3 p = stepToward(transform().position(), aim, enmemyBulletSpeed * engine::Time::deltaTime());
    transform().setPosition(p);
    return p.x == bodyPosition.x;
}

void birdBullet::splash() {
    const engine::Vec3 p = transform().position();
    const float turn = static_cast<float>(engine::Random::range(0, 360));
    world().instantiate(waterEffect, {p.x, p.y + 0.04f, p.z}, {0, 0, turn});
}

void birdBullet::leaveHere(const engine::Template& effect) { world().instantiate(effect, transform().position()); }

void birdBullet::useSplash(int slot) {
    // Without a catalogue, or with a slot past its end, the shot keeps its present waterEffect.
    // Only the upper bound is tested, so slot must not be negative.
    if (_bodys && slot < static_cast<int>(_bodys->waterEffects.size())) waterEffect = _bodys->waterEffects[static_cast<size_t>(slot)];
}

void birdBullet::smallBlastShake() {
    if (_GC) _GC->smallBlastShake();
}

void birdBullet::blastShake() {
    if (_GC) _GC->blastShake();
}

void birdBullet::end() { world().destroy(&gameObject()); }

// The ship's own handler deals the damage.
void birdBullet::onTriggerBegin(engine::Collider& other) {
    if (other.compareTag(tags::player)) end();
}
