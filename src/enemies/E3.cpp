#include "enemies/E3.h"

#include "battle/GC.h"
#include "services/soundManger.h"

void E3::birdShootPlayer() {
    if (fireOnceWithin(10, birdShootBullet(2))) callLater(&E3::wiaitFornextFire, 0.2f);
}

void E3::wiaitFornextFire() { shootFromHere(birdShootBullet(2)); }

void E3::onTriggerBegin(engine::Collider& other) {
    multiHitContact(other, noOfBulletHit, {&GC::E3Ball, killerPointAdd, 2}, soundManger::smallBlast);
}
