#include "bosses/b3Tentical.h"

#include "battle/GC.h"
#include "battle/bulletMove.h"
#include "bosses/Boss3.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "services/soundManger.h"
#include "wiring/Names.h"

void b3Tentical::onStart() {
    engine::World& w = world();
    if (engine::GameObject* c = w.find(names::gameController)) _gameControle = c->getComponent<GC>();
    if (engine::GameObject* boss = w.findWithTag(tags::boss)) giveAttackNumber = boss->getComponent<Boss3>();
    rb = getComponent<engine::SpriteRenderer>();
    if (rb) orignalColor = rb->color();
}

void b3Tentical::onFrame() {
    if (!giveAttackNumber) return;
    Boss3& boss = *giveAttackNumber;
    if (boss.teneticalDestroy && check) {
        check = false;
        if (rb) rb->setColor(myColor);
    }
    if (boss.attackNumber != 1) return;
    if (bulletHitCount < kHitsToGiveOut) {
        easeColour();
    } else if (itdieCheck) {
        itdieCheck = false;
        boss.noOfTentialDie += 1;
    }
    if (shootBacktirialCheck) {
        shootBacktirialCheck = false;
        startSequence(shootBactirial());
    }
}

void b3Tentical::easeColour() {
    if (!rb) return;
    const engine::Color c = rb->color();
    const float dr = c.r - myColor.r, dg = c.g - myColor.g, db = c.b - myColor.b, da = c.a - myColor.a;
    if (dr * dr + dg * dg + db * db + da * da < 1e-10f) return;
    const float t = engine::clamp01(lerpTime * engine::Time::deltaTime());
    rb->setColor({engine::lerpf(c.r, myColor.r, t), engine::lerpf(c.g, myColor.g, t), engine::lerpf(c.b, myColor.b, t),
                  engine::lerpf(c.a, myColor.a, t)});
}

// A given-out tentacle keeps firing as long as the first attack lasts.
engine::Sequence b3Tentical::shootBactirial() {
    co_await engine::waitSeconds(3);
    if (giveAttackNumber && giveAttackNumber->attackNumber == 1) {
        world().instantiate(backtirial, transform().position(), transform().eulerAngles());
        co_await engine::waitSeconds(0.5f);
        world().instantiate(backtirial, transform().position(), transform().eulerAngles());
    }
    shootBacktirialCheck = true;
}

// The tentacle takes the ship's shot itself (the shot stops on bosses and birds only). A shot
// already spent on the boss or another tentacle in the same step counts nothing here, so
// one shot is never given back to the ship twice.
void b3Tentical::onTriggerBegin(engine::Collider& other) {
    if (!other.compareTag(tags::playerBullet)) return;
    engine::GameObject& shot = other.gameObject();
    bulletMove* move = shot.getComponent<bulletMove>();
    if (shot.destroyRequested() || (move && !move->check)) return;
    if (move) move->check = false;
    bulletHitCount += 1;
    soundManger::play(soundManger::bloodSplash);
    world().destroy(&shot);
    if (_gameControle) _gameControle->noOfBulletFire -= 1;
    world().instantiate(partical, transform().position(), transform().eulerAngles());
    if (rb) rb->setColor(orignalColor);
}
