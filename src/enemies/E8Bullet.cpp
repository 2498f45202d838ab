/*
 * Keeps the waterEffect it was given, since it does not call useSplash.
 */
#include "enemies/E8Bullet.h"

void E8Bullet::onFrame() {
    if (!flyToAimPoint()) return;
    splash();
    end();
}
