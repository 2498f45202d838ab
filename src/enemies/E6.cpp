/*
 * Fires a single shot in range and falls to three bullet hits.
 */
#include "enemies/E6.h"

#include "services/soundManger.h"

void E6::birdShootPlayer() { fireOnceWithin(10); }

void E6::onTriggerBegin(engine::Collider& other) {
    multiHitContact(other, noOfBulletHit, soundManger::bigBlast);
}
