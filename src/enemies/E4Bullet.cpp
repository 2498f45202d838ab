/*
 * Flies to the aim point, then bursts with two sounds, two effects and a shake.
 */
#include "enemies/E4Bullet.h"

#include "services/soundManger.h"

void E4Bullet::onStart() { useSplash(3); }

void E4Bullet::onFrame() {
    if (!flyToAimPoint()) return;
    soundManger::play(soundManger::E34BulletBlast);
    soundManger::play(soundManger::bloodSplash);
    splash();
    leaveHere(E4blast);
    smallBlastShake();
    end();
}
