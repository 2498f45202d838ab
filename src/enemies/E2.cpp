/*
 * Hands birdMove's one-shot and one-hit rules their range and sound.
 */
#include "enemies/E2.h"

#include "services/soundManger.h"

void E2::birdShootPlayer() { fireOnceWithin(9); }

void E2::onTriggerBegin(engine::Collider& other) {
    singleHitContact(other, {&soundManger::smallBlast});
}
