/*
 * Drives a boss whose attack is picked by a long-running sequence and carried out by the frame
 * code. randomoAttackChooseTime writes chooseAttack, and aliveFrame reads it to slide towards home
 * or the ship and to start shorter attack sequences. The counters fireCheck and noOfSpintAttack
 * rise before such a sequence starts and fall when it ends, which keeps a second one from
 * overlapping it. Death has to stop the chooser, because it goes on to change the sprite and the
 * collider.
 */
#include "bosses/Boss2.h"

#include "battle/GC.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "wiring/Names.h"

void Boss2::onCreate() {
    findHud();
    _spriteRenderer = getComponent<engine::SpriteRenderer>();
    _collider = getComponent<engine::EdgeCollider>();
    const engine::Vec3 p = transform().position();
    orignalTranforme = {p.x, p.y, 0};
}

void Boss2::onStart() {
    zoomIn = false;
    zoomOut = false;
    orignalSize = transform().localScale();
    currentBulletHit = 0;
    findController();
    reportHealth();
    if (_GC) DieLimit = _GC->boss2DieLimit;
}

void Boss2::aliveFrame() {
    reportHealth();
    recoverScale();
    if (randomAttackChoose) {
        randomAttackChoose = false;
        // The id is kept so that hideOnDeath can stop the sequence part-way.
        chooser_ = startSequence(randomoAttackChooseTime());
    }
    if (chooseAttack == 1) spinnersFromHome();
    else if (chooseAttack == 0) followAndFire();
}

// Sideways only, by the physics step: its height never changes.
void Boss2::slideToward(float x) {
    const engine::Vec3 p = transform().position();
    // With a physics step of 0.02 this closes 4% of the remaining gap each frame, so the boss
    // trails the ship instead of matching it.
    const float t = engine::clamp01(2 * engine::Time::fixedDeltaTime());
    transform().setPosition({p.x + (x - p.x) * t, p.y, 0});
}

// Back to the home column first (its truncated x must match the home x exactly), then one
// spinner about every real second.
void Boss2::spinnersFromHome() {
    if (bubble) bubble->setActive(true);
    // For a home at x = 0 the test passes as soon as the boss is less than one unit away on either
    // side.
    if (static_cast<float>(static_cast<int>(transform().position().x)) != orignalTranforme.x) {
        slideToward(orignalTranforme.x);
        return;
    }
    if (noOfSpintAttack <= 0) {
        ++noOfSpintAttack;
        startSequence(dropOnPlayer());
    }
}

void Boss2::followAndFire() {
    if (bubble) bubble->setActive(false);
    // Without a ship the last known position stays the target.
    if (engine::GameObject* s = ship()) bodyPosition = s->transform().position();
    slideToward(bodyPosition.x);
    if (fireCheck <= 0) {
        ++fireCheck;
        startSequence(fireWithDilay());
    }
}

// Real seconds: slow motion does not stretch the attacks' length.
engine::Sequence Boss2::randomoAttackChooseTime() {
    // The upper bound is exclusive: the result is 0 or 1.
    chooseAttack = engine::Random::range(0, 2);
    co_await engine::waitRealSeconds(8);
    // Neither branch in aliveFrame handles 2, so the boss stands still and starts no new attack
    // during the pause. A burst already running still finishes.
    chooseAttack = 2;
    if (_spriteRenderer) _spriteRenderer->setSprite(bossWhiteSprite);
    if (bubble) bubble->setActive(false);
    // With the collider off no hits register; it comes back on together with the normal sprite.
    if (_collider) _collider->setEnabled(false);
    co_await engine::waitRealSeconds(2);
    if (_spriteRenderer) _spriteRenderer->setSprite(orignalSprite);
    if (_collider) _collider->setEnabled(true);
    randomAttackChoose = true;
}

// Three shots 0.2 s apart, each at a whole-number offset: x from -3 to 2, y from -1 to 1.
engine::Sequence Boss2::fireWithDilay() {
    for (int k = 0; k < 3; ++k) {
        if (!boss2bullets.empty()) {
            const engine::Vec3 p = transform().position();
            const int i = engine::Random::range(-3, 3), j = engine::Random::range(-1, 2);
            const auto& shot = boss2bullets[static_cast<size_t>(engine::Random::range(0, static_cast<int>(boss2bullets.size())))];
            world().instantiate(shot, {p.x + static_cast<float>(i), p.y + static_cast<float>(j), 0}, transform().eulerAngles());
        }
        co_await engine::waitSeconds(0.2f);
    }
    // Released after the third wait, so bursts start at least 0.6 s of game time apart. The waits
    // run even with no templates, which keeps an empty list from restarting the sequence each
    // frame.
    --fireCheck;
}

engine::Sequence Boss2::dropOnPlayer() {
    world().instantiate(spinerAttack, transform().position());
    co_await engine::waitRealSeconds(1);
    --noOfSpintAttack;
}

void Boss2::onTriggerBegin(engine::Collider& other) {
    if (other.compareTag(tags::playerBullet)) {
        hitEffects(other, 0.09f, &GC::birdDamegeShake, true);
        currentBulletHit += 1;
    } else if (other.compareTag(tags::bombBiredKiller)) {
        hitEffects(other, 0.09f, &GC::birdDamegeShake, true);
        currentBulletHit += 5;
    }
}

void Boss2::hideOnDeath() {
    if (bubble) bubble->setActive(false);
    // Left running, the chooser could switch the collider back on and restore the normal sprite
    // after death.
    if (chooser_) stopSequence(chooser_);
    chooser_ = 0;
}
