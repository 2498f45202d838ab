/*
 * Fires once when in range and dies on the third bullet hit.
 */
#include "enemies/E5.h"

#include "services/soundManger.h"

void E5::birdShootPlayer() { fireOnceWithin(10); }

void E5::onTriggerBegin(engine::Collider& other) {
    multiHitContact(other, noOfBulletHit, soundManger::bigBlast);
}
