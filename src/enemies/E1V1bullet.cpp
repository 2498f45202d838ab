/*
 * Flies until flyToAimPoint reports arrival, then leaves its effects and ends.
 */
#include "enemies/E1V1bullet.h"

void E1V1bullet::onStart() { useSplash(0); }

void E1V1bullet::onFrame() {
    if (!flyToAimPoint()) return;
    splash();
    smallBlastShake();
    leaveHere(electricField);
    end();
}
