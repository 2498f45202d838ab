#include "enemies/E9.h"

#include "battle/GC.h"
#include "services/soundManger.h"

void E9::birdShootPlayer() {
    if (burstDue()) startSequence(fireWithDilay());
}

engine::Sequence E9::fireWithDilay() { return dropBurst(birdShootBullet(7), 3); }

void E9::onTriggerBegin(engine::Collider& other) {
    multiHitContact(other, noOfBulletHit, {&GC::E9Ball, killerPointAdd, 5}, soundManger::bigBlast);
}
