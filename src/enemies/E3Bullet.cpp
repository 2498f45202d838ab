#include "enemies/E3Bullet.h"

#include "services/soundManger.h"

void E3Bullet::onStart() { useSplash(2); }

void E3Bullet::onFrame() {
    if (!flyToAimPoint()) return;
    playSound(soundManger::E34BulletBlast);
    playSound(soundManger::bloodSplash);
    splash();
    leaveHere(E3blast);
    smallBlastShake();
    end();
}
