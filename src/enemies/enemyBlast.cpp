/*
 * Asks the world at start to remove its own object after a 1.2 s delay.
 */
#include "enemies/enemyBlast.h"

#include "platform/core/World.h"

void enemyBlast::onStart() { world().destroy(&gameObject(), 1.2f); }
