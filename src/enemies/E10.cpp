#include "enemies/E10.h"

#include "battle/GC.h"
#include "services/soundManger.h"

void E10::birdShootPlayer() {
    if (burstDue()) startSequence(fireWithDilay());
}

engine::Sequence E10::fireWithDilay() { return dropBurst(birdShootBullet(8), 4); }

void E10::onTriggerBegin(engine::Collider& other) {
    multiHitContact(other, noOfBulletHit, {&GC::E10Ball, killerPointAdd, 7}, soundManger::bigBlast);
}
