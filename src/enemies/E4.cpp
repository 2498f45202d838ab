/*
 * Pairs birdMove's one-shot rule with a delayed second shot.
 */
#include "enemies/E4.h"

#include "services/soundManger.h"

void E4::birdShootPlayer() {
    // If the bird goes within the 0.2 s, leaveScreen cancels the second shot.
    if (fireOnceWithin(10)) callLater(&E4::wiaitFornextFire, 0.2f);
}

void E4::wiaitFornextFire() { shootFromHere(); }

void E4::onTriggerBegin(engine::Collider& other) {
    multiHitContact(other, noOfBulletHit, soundManger::smallBlast);
}
