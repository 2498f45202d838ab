/*
 * Relies on birdMove's one-shot and one-hit rules, passing two death sounds.
 */
#include "enemies/E2V1.h"

#include "services/soundManger.h"

void E2V1::birdShootPlayer() { fireOnceWithin(10); }

void E2V1::onTriggerBegin(engine::Collider& other) {
    singleHitContact(other, {&soundManger::smallBlast, &soundManger::electricShort});
}
