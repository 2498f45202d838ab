/*
 * On reaching its aim, leaves a splash and blastField, then ends.
 */
#include "enemies/E5Bullet.h"

void E5Bullet::onStart() { useSplash(4); }

void E5Bullet::onFrame() {
    if (!flyToAimPoint()) return;
    splash();
    blastShake();
    leaveHere(blastField);
    end();
}
