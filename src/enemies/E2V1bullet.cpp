#include "enemies/E2V1bullet.h"

void E2V1bullet::onStart() {
    enmemyBulletSpeed = 6;  // always 6, whatever the global bullet speed
    useSplash(1);
}

void E2V1bullet::onFrame() {
    if (!flyToAimPoint()) return;
    splash();
    smallBlastShake();
    leaveHere(electricField);
    end();
}
