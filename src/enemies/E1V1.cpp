#include "enemies/E1V1.h"

#include "battle/GC.h"
#include "services/soundManger.h"

void E1V1::birdShootPlayer() { fireOnceWithin(10, birdShootVariant(0)); }

void E1V1::onTriggerBegin(engine::Collider& other) {
    singleHitContact(other, {&GC::E1V1Ball, killerPointAdded, 0}, {&soundManger::smallBlast, &soundManger::electricShort});
}
