/*
 * Ends the shot when it touches the ship or sinks below the limit, without asking twice for its
 * removal.
 */
#include "bosses/bossB2Bullet.h"

#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "wiring/Names.h"

void bossB2Bullet::onFrame() {
    if (transform().position().y < goneBelow && !gameObject().destroyRequested()) world().destroy(&gameObject());
}

void bossB2Bullet::onTriggerBegin(engine::Collider& other) {
    if (other.compareTag(tags::player)) world().destroy(&gameObject());
}
