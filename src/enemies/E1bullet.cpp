/*
 * Takes splash slot 0 and leaves flight and bursting to birdBullet.
 */
#include "enemies/E1bullet.h"

void E1bullet::onStart() { useSplash(0); }
