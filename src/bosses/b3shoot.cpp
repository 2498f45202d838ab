/*
 * Launches the shot once at its start along its up direction and books its removal when a lifetime
 * is set.
 */
#include "bosses/b3shoot.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/RigidBody.h"

void b3shoot::onStart() {
    bulletRB = getComponent<engine::RigidBody>();
    if (bulletRB) bulletRB->setVelocity(transform().up() * bulletSpeed);
    if (lifeTime > 0) world().destroy(&gameObject(), lifeTime);
}
