/*
 * Uses birdMove's one-shot and one-hit rules, with two sounds played on death.
 */
#include "enemies/E1V1.h"

#include "services/soundManger.h"

void E1V1::birdShootPlayer() { fireOnceWithin(10); }

void E1V1::onTriggerBegin(engine::Collider& other) {
    singleHitContact(other, {&soundManger::smallBlast, &soundManger::electricShort});
}
