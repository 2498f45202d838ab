#include "enemies/E5.h"

#include "battle/GC.h"
#include "services/soundManger.h"

void E5::birdShootPlayer() { fireOnceWithin(10, birdShootBullet(4)); }

void E5::onTriggerBegin(engine::Collider& other) {
    multiHitContact(other, noOfBulletHit, {&GC::E5Ball, killerPointAdd, 4}, soundManger::bigBlast);
}
