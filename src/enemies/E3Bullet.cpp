/*
 * On arrival at the aim point, plays two sounds, leaves its effects, shakes and destroys itself.
 */
#include "enemies/E3Bullet.h"

#include "services/soundManger.h"

void E3Bullet::onStart() { useSplash(2); }

void E3Bullet::onFrame() {
    if (!flyToAimPoint()) return;
    soundManger::play(soundManger::E34BulletBlast);
    soundManger::play(soundManger::bloodSplash);
    splash();
    leaveHere(E3blast);
    smallBlastShake();
    end();
}
