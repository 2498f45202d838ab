#include "powers/BombThrow.h"

#include "battle/GC.h"
#include "battle/UIcontroler.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/RigidBody.h"
#include "powers/PowerStats.h"
#include "services/soundManger.h"
#include "wiring/Names.h"

namespace {
constexpr float kBurstHeight = 3;      // the bomb bursts once it is this high
constexpr float kFlashDelay = 0.001f;  // the flash comes just after time has slowed
constexpr float kFuse = 0.1f;          // scaled seconds of flash before the burst
constexpr float kKillingTime = 1.5f;   // the killing zone's life

void show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (o) o->setActive(on);
}

}  // namespace

void BombThrow::onCreate() {
    engine::GameObject& self = gameObject();
    if (self.childCount() > 3) {
        bombBiredKiller = &self.child(3);
        bombBody = &self.child(0);
        lightFlash = &self.child(1);
        blastEffect = &self.child(2);
    }
    if (engine::GameObject* hud = world().findWithTag(tags::UIControler)) uiControler = hud->getComponent<UIcontroler>();
    forecApply = {0, 10.5f};
    bombRB = getComponent<engine::RigidBody>();
    if (engine::GameObject* c = world().find(names::gameController)) gameControler = c->getComponent<GC>();
}

// Each release of the power throws the bomb afresh from the ship.
void BombThrow::onEnable() {
    cancelCalls();  // nothing of an earlier throw may reach into this one
    if (gameControler && gameControler->body) transform().setPosition(gameControler->body->transform().position());
    check = true;
    check2 = true;
    timeSlowed_ = false;
    if (bombRB) {
        bombRB->setGravityScale(1);
        bombRB->setVelocity({0, 0, 0});
    }
    show(bombBiredKiller, false);
    show(lightFlash, false);
    show(blastEffect, false);
    show(bombBody, true);
    if (bombRB) bombRB->addImpulse({forecApply.x, forecApply.y, 0});
}

void BombThrow::onFrame() {
    if (gameControler && gameControler->bombDisable && check2) {
        check2 = false;
        if (timeSlowed_) restoreTime();
        blastRemove();
        return;
    }
    if (transform().position().y >= kBurstHeight && check) slowDown();
}

void BombThrow::slowDown() {
    check = false;
    if (bombRB) bombRB->setGravityScale(0);  // it drifts on with the speed it has
    if (uiControler) {
        engine::Time::setTimeScale(uiControler->slowDownFactor);
        engine::Time::setFixedDeltaTime(uiControler->startFixedDeltaTime * uiControler->slowDownFactor);
    }
    timeSlowed_ = true;
    callLater(&BombThrow::blastLight, kFlashDelay);
}

void BombThrow::blastLight() {
    if (gameControler) gameControler->smallBlastShake();
    show(lightFlash, true);
    startSequence(timeForBlast());
}

engine::Sequence BombThrow::timeForBlast() {
    co_await engine::waitSeconds(kFuse);
    bullet = world().findAllWithTag(tags::bullet);
    for (engine::GameObject* b : bullet) world().destroy(b);
    bullet.clear();  // the list would only point at the dead
    show(lightFlash, false);
    show(bombBody, false);
    restoreTime();
    show(bombBiredKiller, true);
    if (gameControler) {
        gameControler->blastShake();
        gameControler->blastShake();
    }
    show(blastEffect, true);
    soundManger::play(soundManger::bigBlast);
    soundManger::play(soundManger::smallBlast);
    ++PowerStats::bombBursts;
    callLater(&BombThrow::blastRemove, kKillingTime);
}

void BombThrow::restoreTime() {
    timeSlowed_ = false;
    if (!uiControler) return;
    engine::Time::setTimeScale(uiControler->startTimeScale);
    engine::Time::setFixedDeltaTime(uiControler->startFixedDeltaTime);
}

// A deactivated bomb runs no sequence; its pending calls are dropped so a cancelled throw
// neither flashes nor bursts later.
void BombThrow::blastRemove() {
    cancelCalls();
    gameObject().setActive(false);
}
