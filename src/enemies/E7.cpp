#include "enemies/E7.h"

#include "battle/GC.h"
#include "services/soundManger.h"

void E7::birdShootPlayer() { fireOnceWithin(10, birdShootBullet(5)); }

void E7::onTriggerBegin(engine::Collider& other) {
    multiHitContact(other, noOfBulletHit, {&GC::E7Ball, killerPointAdd, 5}, soundManger::bigBlast);
}
