#include "enemies/E2V1.h"

#include "battle/GC.h"
#include "services/soundManger.h"

void E2V1::birdShootPlayer() { fireOnceWithin(10, birdShootVariant(1)); }

void E2V1::onTriggerBegin(engine::Collider& other) {
    singleHitContact(other, {&GC::E2V1Ball, killerPointAdded, 1}, {&soundManger::smallBlast, &soundManger::electricShort});
}
