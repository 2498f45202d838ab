#include "enemies/E6.h"

#include "battle/GC.h"
#include "services/soundManger.h"

void E6::birdShootPlayer() { fireOnceWithin(10, birdShootBullet(4)); }

void E6::onTriggerBegin(engine::Collider& other) {
    multiHitContact(other, noOfBulletHit, {&GC::E6Ball, killerPointAdd, 4}, soundManger::bigBlast);
}
