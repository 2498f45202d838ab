/*
 * Bursts at its aim point, using splash slot 5 and blastField.
 */
#include "enemies/E7Bullet.h"

void E7Bullet::onStart() { useSplash(5); }

void E7Bullet::onFrame() {
    if (!flyToAimPoint()) return;
    splash();
    blastShake();
    leaveHere(blastField);
    end();
}
