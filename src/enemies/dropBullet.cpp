/*
 * Finds the shot's circle collider once, then enables it at low height.
 */
#include "enemies/dropBullet.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

void dropBullet::onCreate() { colliders = getComponent<engine::CircleCollider>(); }

void dropBullet::onFrame() {
    if (colliders && transform().position().y <= 1) colliders->setEnabled(true);
}
