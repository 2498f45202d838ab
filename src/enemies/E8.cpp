/*
 * Repeats birdMove's burst of three, 0.4 s from first drop to last, whenever burstDue allows it.
 */
#include "enemies/E8.h"

#include "services/soundManger.h"

void E8::birdShootPlayer() {
    if (burstDue()) startSequence(fireWithDilay());
}

engine::Sequence E8::fireWithDilay() { return dropBurst(3); }

void E8::onTriggerBegin(engine::Collider& other) {
    multiHitContact(other, noOfBulletHit, soundManger::bigBlast);
}
