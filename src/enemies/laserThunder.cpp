/*
 * Looks the campaign up once at start, then polls its flag each frame and removes its own object
 * when the flag is set.
 */
#include "enemies/laserThunder.h"

#include "modes/levels.h"
#include "platform/core/World.h"
#include "wiring/Names.h"

void laserThunder::onStart() {
    if (engine::GameObject* l = world().find(names::levels)) electricLaser = l->getComponent<levels>();
}

void laserThunder::onFrame() {
    if (electricLaser && electricLaser->electricLaserDestory) world().destroy(&gameObject());
}
