/*
 * Feeds birdMove's one-shot and one-hit rules a range and a sound.
 */
#include "enemies/E1.h"

#include "services/soundManger.h"

void E1::birdShootPlayer() { fireOnceWithin(9); }

void E1::onTriggerBegin(engine::Collider& other) {
    singleHitContact(other, {&soundManger::smallBlast});
}
