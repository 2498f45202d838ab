/*
 * Starts birdMove's four-drop burst whenever burstDue allows it, and dies on the fourth bullet
 * hit.
 */
#include "enemies/E10.h"

#include "services/soundManger.h"

void E10::birdShootPlayer() {
    if (burstDue()) startSequence(fireWithDilay());
}

engine::Sequence E10::fireWithDilay() { return dropBurst(4); }

void E10::onTriggerBegin(engine::Collider& other) {
    multiHitContact(other, noOfBulletHit, soundManger::bigBlast);
}
