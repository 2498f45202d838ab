/*
 * Adds a delayed second shot to birdMove's one-shot rule.
 */
#include "enemies/E3.h"

#include "services/soundManger.h"

void E3::birdShootPlayer() {
    if (fireOnceWithin(10)) callLater(&E3::wiaitFornextFire, 0.2f);
}

// Shoots directly, because fireOnceWithin refuses once noOfFire is 1.
void E3::wiaitFornextFire() { shootFromHere(); }

void E3::onTriggerBegin(engine::Collider& other) {
    multiHitContact(other, noOfBulletHit, soundManger::smallBlast);
}
