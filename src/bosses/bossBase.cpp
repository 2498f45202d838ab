/*
 * Runs what the bosses share: on a frame it moves the camera if a zoom is on, then tests the hit
 * count, then lets a living boss act. Once the count reaches DieLimit, dyingStep ends the boss's
 * own work and starts a single death sequence, whose steps are awaited one after another. Those
 * steps take their wait, unlock flag, HUD call and counter from the boss's row of the death table.
 * The death changes the clock and blocks the bomb, and gives both back before the boss leaves.
 */
#include "bosses/bossBase.h"

#include <cmath>

#include "battle/GC.h"
#include "battle/UIcontroler.h"
#include "bosses/BossStats.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "services/soundManger.h"
#include "state/SaveSystem.h"
#include "state/gameManager.h"
#include "wiring/Names.h"

// The death table: boss 1 unlocks the shield, boss 2 the bomb, boss 3 the laser.
const bossBase::DeathValues bossBase::kBoss1Death{0.6f, &gameManager::shildUnlock, "shildUnlock", 2, 1,
                                                  &UIcontroler::powerShildEnable, &GC::boss1Ball, true};
const bossBase::DeathValues bossBase::kBoss2Death{0.6f, &gameManager::boomUnlock, "boomUnlock", 3, 2,
                                                  &UIcontroler::bombEnable, &GC::boss2Ball, false};
const bossBase::DeathValues bossBase::kBoss3Death{1.0f, &gameManager::lazerUnlock, "lazerUnlock", 4, 3,
                                                  &UIcontroler::lazerEnable, &GC::boss3Ball, false};

void bossBase::findHud() {
    if (engine::GameObject* hud = world().findWithTag(tags::UIControler)) _UIcontroler = hud->getComponent<UIcontroler>();
}

void bossBase::findController() {
    if (engine::GameObject* c = world().find(names::gameController)) _GC = c->getComponent<GC>();
}

// Null when there is no controller or it has no body, so callers must test the result.
engine::GameObject* bossBase::ship() const {
    return _GC && _GC->body ? _GC->body.get() : nullptr;
}

// fmod keeps the sign of the angle: 350 plus a turn of 20 gives 10, and -350 less 20 gives -10.
engine::Vec3 bossBase::spun(engine::Vec3 a, engine::Vec3 speed) {
    const float dt = engine::Time::deltaTime();
    return {std::fmod(a.x + speed.x * dt, 360.0f), std::fmod(a.y + speed.y * dt, 360.0f),
            std::fmod(a.z + speed.z * dt, 360.0f)};
}

void bossBase::onFrame() {
    if (_GC && zoomIn) _GC->ZoomInCamera(&gameObject());
    if (_GC && zoomOut) _GC->ZoomOutCamera();
    // This test comes before the boss's own work: dyingStep clears itAlive, so a boss that has
    // reached its limit no longer gets aliveFrame, even on that same frame.
    if (currentBulletHit >= DieLimit) dyingStep();
    if (itAlive) aliveFrame();
}

void bossBase::reportHealth() {
    // The casts keep the fraction: 25 hits out of 100 give 0.75, where whole-number division would
    // give 0.
    if (_GC) _GC->fillerAmount = static_cast<float>(DieLimit - currentBulletHit) / static_cast<float>(DieLimit);
}

// A hit swells the boss; it shrinks back by the physics step, so slow motion slows it too.
void bossBase::recoverScale() {
    const engine::Vec3 s = transform().localScale();
    const float dx = s.x - orignalSize.x, dy = s.y - orignalSize.y;
    if (dx * dx + dy * dy < 1e-10f) return;
    // With a physics step of 0.02 each call closes a tenth of the gap. The clamp stops a long step
    // from overshooting the original size.
    const float t = engine::clamp01(5 * engine::Time::fixedDeltaTime());
    transform().setLocalScale({s.x + (orignalSize.x - s.x) * t, s.y + (orignalSize.y - s.y) * t, 0});
}

// The caller picks the shake by passing a GC method. The swell is added to the present scale, so
// quick hits pile up until recoverScale takes them back.
void bossBase::hitEffects(engine::Collider& other, float swell, void (GC::*shake)(), bool sparks) {
    if (_GC) ((*_GC).*shake)();
    soundManger::play(soundManger::bossTakeHits);
    if (sparks) world().instantiate(bulletParticalEffect, other.transform().position());
    const engine::Vec3 s = transform().localScale();
    transform().setLocalScale({s.x + swell, s.y + swell, 0});
}

// On every frame of the death: no bomb, no contacts, no enemy shot left in the field.
void bossBase::dyingStep() {
    if (_GC) _GC->bombDisable = true;
    itAlive = false;
    hideOnDeath();
    if (_collider) _collider->setEnabled(false);
    transform().setLocalScale({orignalSize.x, orignalSize.y, 0});
    bullet = world().findAllWithTag(tags::bullet);
    for (engine::GameObject* b : bullet) world().destroy(b);
    // dyingStep runs again on later frames of the death, so this flag lets only the first one
    // start the sequence.
    if (check) {
        check = false;
        startSequence(dieFunction());
    }
}

engine::Sequence bossBase::dieFunction() {
    co_await slowMotionCloseUp();  // 1
    co_await explosion();          // 2
    // Read before unlockPower sets the flag, so the first defeat takes the long path with the
    // notice and the offer, and later ones only zoom back out.
    if (*death_.unlocked) {
        co_await zoomBackOut(0.7f);  // 3
    } else {
        co_await unlockPower();  // 4
        co_await offerPower();   // 5
    }
    leaveField();  // 6
}

// The death takes over the clock: a slow motion of the player's that is still running is
// cancelled first, so that its end cannot cut this one short.
engine::Sequence bossBase::slowMotionCloseUp() {
    if (_UIcontroler && !_UIcontroler->check) _UIcontroler->slowButtonDown();
    zoomIn = true;
    zoomOut = false;
    if (beforEndPartical) beforEndPartical->play();
    soundManger::muffleMusic(true);
    soundManger::play(soundManger::alert);
    // The physics step shrinks with the time scale, so 0.02 becomes 0.006 and motion stays smooth.
    // Starting from the controller's saved step avoids shrinking a step that is already reduced.
    const float step = _GC ? _GC->startFixedDeltaTime : engine::Time::fixedDeltaTime();
    engine::Time::setTimeScale(0.3f);
    engine::Time::setFixedDeltaTime(step * 0.3f);
    co_await engine::waitSeconds(0.8f);
}

engine::Sequence bossBase::explosion() {
    if (beforEndPartical) beforEndPartical->stop();
    if (_GC) engine::Time::setFixedDeltaTime(_GC->startFixedDeltaTime);
    engine::Time::setTimeScale(1);
    if (_spriteRenderer) _spriteRenderer->setColor(_color);
    if (afterEndPartical) afterEndPartical->play();
    soundManger::play(soundManger::bigBlast);
    onExplosion();
    co_await engine::waitSeconds(death_.waitAfterBlast);
}

engine::Sequence bossBase::zoomBackOut(float wait) {
    soundManger::play(soundManger::enemyEnesialShoot);
    zoomIn = false;
    zoomOut = true;
    co_await engine::waitSeconds(wait);
}

// Each value goes both to gameManager, for the running game, and to the save, for later runs. Then
// the sequence holds for the notice.
engine::Sequence bossBase::unlockPower() {
    *death_.unlocked = true;
    SaveSystem::SetBool(death_.unlockKey, true);
    gameManager::noOfDropPowerUnlock = death_.noOfDropPowerUnlock;
    SaveSystem::SetInt("noOfDropPowerUnlock", death_.noOfDropPowerUnlock);
    world().instantiate(powerUnlock, transform().position());
    co_await engine::waitSeconds(4);
}

engine::Sequence bossBase::offerPower() {
    putPowerOnButton();
    co_await zoomBackOut(1);
}

// Without a HUD there is no button to fill, and the death goes on regardless.
void bossBase::putPowerOnButton() {
    if (!_UIcontroler) return;
    UIcontroler& ui = *_UIcontroler;
    ui.whatPowerUse = death_.whatPowerUse;
    (ui.*death_.offerPower)();
}

void bossBase::leaveField() {
    if (_GC) {
        _GC->bombDisable = false;
        // The table names the GC field to change. From 0, boss 1's counter goes to 1, then 2; the
        // other two stay at 1 however often they are set.
        std::int32_t& counter = (*_GC).*death_.counter;
        counter = death_.raiseCounter ? counter + 1 : 1;
    }
    // Recorded before the destroy call, while the boss's name can still be read.
    BossStats::defeated.push_back({gameObject().name(), world().clock().frameCount, world().clock().time});
    world().destroy(&gameObject());
}
