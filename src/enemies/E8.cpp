#include "enemies/E8.h"

#include "battle/GC.h"
#include "services/soundManger.h"

void E8::birdShootPlayer() {
    if (burstDue()) startSequence(fireWithDilay());
}

engine::Sequence E8::fireWithDilay() { return dropBurst(birdShootBullet(6), 3); }

void E8::onTriggerBegin(engine::Collider& other) {
    multiHitContact(other, noOfBulletHit, {&GC::E8Ball, killerPointAdd, 6}, soundManger::bigBlast);
}
