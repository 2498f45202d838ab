/*
 * Shoots once within range and is destroyed by the third hit.
 */
#include "enemies/E7.h"

#include "services/soundManger.h"

void E7::birdShootPlayer() { fireOnceWithin(10); }

void E7::onTriggerBegin(engine::Collider& other) {
    multiHitContact(other, noOfBulletHit, soundManger::bigBlast);
}
