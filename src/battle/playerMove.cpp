/*
 * Runs the ship from set-up through steering and damage to death. Creation gathers references and
 * timings, start fills the health bars and reads the side limits from markers 2 and 3, and each
 * frame then answers a full-health request, moves, clamps and aims. The position that counts is
 * pos: move advances it, and playerStopper clamps it and writes it to the transform. Collisions
 * lower greenBar, which the health bar draws, and at zero they lead into playerTheEnd. The
 * controller carries shared battle flags such as ShildOn and lazerOn, which suspend damage.
 */
#include "battle/playerMove.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleStats.h"
#include "battle/GC.h"
#include "battle/UIcontroler.h"
#include "battle/health.h"
#include "battle/positons.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Joystick.h"
#include "services/soundManger.h"
#include "state/gameManager.h"
#include "wiring/Names.h"

namespace {
// Gives null for an index past the last child, so a ship with fewer children goes without that
// part.
template <class T>
T* onChild(engine::GameObject& o, int index) {
    return index < o.childCount() ? o.child(index).getComponent<T>() : nullptr;
}

void play(const engine::Ref<engine::ParticleEffect>& effect) {
    if (effect) effect->play();
}

}  // namespace

// The list is static because callers receive a reference, which would dangle if it named a local.
const std::vector<engine::Sprite>& playerMove::none() {
    static const std::vector<engine::Sprite> empty;
    return empty;
}

void playerMove::onCreate() {
    engine::World& w = world();
    engine::GameObject& self = gameObject();
    if (engine::GameObject* hud = w.findWithTag(tags::UIControler)) _UIcontroler = hud->getComponent<UIcontroler>();
    // The order of the ship's children matters: 0 is the nozzle, 1 the final blast, 3 the shield
    // and 4 the power-gain effect.
    theEndBlast = onChild<engine::ParticleEffect>(self, 1);
    if (engine::GameObject* stick = w.findWithTag(tags::joyStick)) _joystick = stick->getComponent<engine::Joystick>();
    thisNosal = onChild<engine::SpriteRenderer>(self, 0);
    powerGain = onChild<engine::ParticleEffect>(self, 4);
    thisbody = getComponent<engine::SpriteRenderer>();
    nosal = w.find(names::nosal);
    if (engine::GameObject* c = w.find(names::gameController)) _gameController = c->getComponent<GC>();
    if (engine::GameObject* h = w.find(names::health)) _health = h->getComponent<health>();
    nosalAnimation = onChild<engine::Animator>(self, 0);
    angle = 0.5f;
    playerSpeed = 6;
    startPlayerSpeed = 6 + gameManager::playerSpeedIncrease;

    const engine::Vec3 p = transform().position();
    pos = {p.x, p.y};
    if (self.childCount() > 3) {
        powerShildGameObject = &self.child(3);
        powerShildGameObject->setActive(false);
    }
    powerShildTime = gameManager::GMPowerShildTime;
    lazerTime = gameManager::GMLazerTime;
    if (_gameController) {
        _gameController->nowBirdSpone = true;
        _gameController->circle = 0;
        if (_gameController->slowmoBullton) _gameController->slowmoBullton->setActive(true);
        if (_gameController->fireButton) _gameController->fireButton->setActive(true);
    }
    fireRate = gameManager::fireRateGM;
}

void playerMove::onStart() {
    if (_health) _health->totalGreenBar = _health->greenBar = barCount();
    functionForStart();
}

// Needs the markers in place, which positons sees to in its onCreate. With markers at -5 and 5 the
// limits become -4.4 and 4.4. If the markers are missing, both limits keep their initial 0 and
// playerStopper holds the ship at x = 0.
void playerMove::functionForStart() {
    if (!_gameController || !_gameController->_positions) return;
    const auto& points = _gameController->_positions->sponPosition;
    if (points.size() < 4 || !points[2] || !points[3]) return;
    minX = points[2]->transform().position().x + edgeInset;
    maxX = points[3]->transform().position().x - edgeInset;
}

void playerMove::onFrame() {
    if (_gameController && _gameController->nowPlayerFullHealth) restoreFullHealth();
    move();
    playerStopper();
    aim();
}

// Uses _gameController untested, because onFrame checks it before calling. Clearing the flag makes
// one request refill the bars once.
void playerMove::restoreFullHealth() {
    _gameController->nowPlayerFullHealth = false;
    if (_health) _health->totalGreenBar = _health->greenBar = barCount();
    // Sprite 3 is the undamaged look; with i back at 0 the next hit shows the first damage stage
    // again.
    i = 0;
    if (thisbody && bodySprites().size() > 3) thisbody->setSprite(bodySprites()[3]);
    if (thisNosal && nosalSprites().size() > 3) thisNosal->setSprite(nosalSprites()[3]);
    _gameController->UIElementHidOrShow(true);
}

void playerMove::move() {
    if (!_joystick) return;
    const float v = _joystick->vertical();
    const float h = _joystick->horizontal();
    const float dt = engine::Time::deltaTime();
    // hor keeps the last direction steered with the stick low. Pushing the stick up while h is not
    // 0 lets the ship glide on that way as its speed falls by 25 per second: from 6 it stops in
    // 0.24 s.
    if (v < angle) playerSpeed = startPlayerSpeed;
    if (h != 0) {
        if (v < angle) hor = h;
        pos.x = pos.x + hor * dt * playerSpeed * 2;
        const float t = engine::clamp01(playerSpeed);
        const engine::Vec3 p = transform().position();
        transform().setPosition({p.x + t * (pos.x - p.x), p.y + t * (pos.y - p.y), 0});
    }
    if (v > angle && h != 0 && playerSpeed > 0) playerSpeed = std::max(0.0f, playerSpeed - 25 * dt);
}

// Clamps pos itself, not just the transform, so pushing against a border builds up no overshoot
// that must be steered back.
void playerMove::playerStopper() {
    pos.x = std::max(minX, std::min(pos.x, maxX));  // with maxX below minX, minX wins
    transform().setPosition({pos.x, pos.y, 0});
}

void playerMove::aim() {
    if (!_joystick || !nosal) return;
    const float v = _joystick->vertical();
    if (v <= angle) return;
    const float h = _joystick->horizontal();
    engine::Vec3 e = nosal->transform().eulerAngles();
    // The angle is measured from straight up, turned into degrees, negated and widened by 1.18: h
    // = v = 1 is 45 degrees and gives about -53.1.
    e.z = std::atan2(h, v) * -57.29578f * 1.18f;
    nosal->transform().setEulerAngles(e);
}

// fireRate limits the count in noOfBulletFire, not shots per second: at 2, a third call is refused
// unless the count has dropped meanwhile.
void playerMove::shoot() {
    if (!_gameController || _gameController->noOfBulletFire >= fireRate) return;
    ++_gameController->noOfBulletFire;
    if (!firePoint) return;
    ++BattleStats::shotsFired;
    world().instantiate(bullet, firePoint->transform().position(), firePoint->transform().eulerAngles());
}

void playerMove::nosalmove() {
    if (nosalAnimation) nosalAnimation->play("nosalAnimation");
    play(nosalBlast);
}

void playerMove::onTriggerBegin(engine::Collider& other) {
    if (!_gameController || _gameController->ShildOn || _gameController->lazerOn) return;
    if (!other.compareTag(tags::bullet) && !other.compareTag(tags::trangle)) return;
    if (_health) _health->greenBar -= 1;
    ++BattleStats::hitsTaken;
    _gameController->playerDamageShake();
    play(bodyDamageEffect);
    // With four stages, hits show sprites 0, 1 and 2, and i then rests at 3 because 3 + 1 < 4
    // fails. Later hits still cost bars but leave the last damaged look.
    const size_t stages = _blueBodys ? _blueBodys->blueBody.size() : 0;
    if (static_cast<size_t>(i) + 1 < stages) {
        if (thisbody && static_cast<size_t>(i) < bodySprites().size()) thisbody->setSprite(bodySprites()[i]);
        if (thisNosal && static_cast<size_t>(i) < nosalSprites().size()) thisNosal->setSprite(nosalSprites()[i]);
        ++i;
    }
    if (_health && _health->greenBar <= 0) playerTheEnd();
}

void playerMove::playerTheEnd() {
    ++BattleStats::deaths;
    soundManger::muffleMusic(true);
    if (_gameController) _gameController->UIElementHidOrShow(false);
    engine::Time::setTimeScale(0.1f);
    // The physics step shrinks by the same factor as the time scale, so about as many steps run
    // per real second as before and slow motion stays smooth.
    if (_gameController) engine::Time::setFixedDeltaTime(_gameController->startFixedDeltaTime * 0.1f);
    soundManger::play(soundManger::bigBlast);
    play(theEndBlast);
    if (_gameController) _gameController->playerDie();
}

// After powerShildTime, shildOff hides the shield and clears ShildOn, the flag that makes
// onTriggerBegin ignore hits. The laser pair below works the same way with lazerOn.
void playerMove::powerShildUse() {
    if (powerShildGameObject) powerShildGameObject->setActive(true);
    callLater(&playerMove::shildOff, powerShildTime);
}

void playerMove::shildOff() {
    if (powerShildGameObject) powerShildGameObject->setActive(false);
    if (_gameController) _gameController->ShildOn = false;
}

void playerMove::lazerUse() {
    if (lazerGameObject) lazerGameObject->setActive(true);
    callLater(&playerMove::lazerOff, lazerTime);
}

void playerMove::lazerOff() {
    if (lazerGameObject) lazerGameObject->setActive(false);
    if (_gameController) _gameController->lazerOn = false;
}

void playerMove::powerGainEffectPlay() { play(powerGain); }
