#include "enemies/E1.h"

#include "battle/GC.h"
#include "services/soundManger.h"

void E1::birdShootPlayer() { fireOnceWithin(9, birdShootBullet(0)); }

void E1::onTriggerBegin(engine::Collider& other) {
    singleHitContact(other, {&GC::E1Ball, killerPointAdded, 0}, {&soundManger::smallBlast});
}
