/*
 * Takes splash slot 1 and otherwise behaves as birdBullet does.
 */
#include "enemies/E2Bullet.h"

void E2Bullet::onStart() { useSplash(1); }
