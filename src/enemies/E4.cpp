#include "enemies/E4.h"

#include "battle/GC.h"
#include "services/soundManger.h"

void E4::birdShootPlayer() {
    if (fireOnceWithin(10, birdShootBullet(3))) callLater(&E4::wiaitFornextFire, 0.2f);
}

void E4::wiaitFornextFire() { shootFromHere(birdShootBullet(3)); }

void E4::onTriggerBegin(engine::Collider& other) {
    multiHitContact(other, noOfBulletHit, {&GC::E4Ball, killerPointAdd, 3}, soundManger::smallBlast);
}
