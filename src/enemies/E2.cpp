#include "enemies/E2.h"

#include "battle/GC.h"
#include "services/soundManger.h"

void E2::birdShootPlayer() { fireOnceWithin(9, birdShootBullet(1)); }

void E2::onTriggerBegin(engine::Collider& other) {
    singleHitContact(other, {&GC::E2Ball, killerPointAdded, 1}, {&soundManger::smallBlast});
}
