/*
 * Runs birdMove's three-drop burst again each time burstDue allows it, and dies on the fourth hit.
 */
#include "enemies/E9.h"

#include "services/soundManger.h"

void E9::birdShootPlayer() {
    if (burstDue()) startSequence(fireWithDilay());
}

engine::Sequence E9::fireWithDilay() { return dropBurst(3); }

void E9::onTriggerBegin(engine::Collider& other) {
    multiHitContact(other, noOfBulletHit, soundManger::bigBlast);
}
