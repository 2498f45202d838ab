/*
 * Launches the shot once at its start and, on the first enemy or boss touched, takes it off the
 * controller's count of shots in flight and destroys it.
 */
#include "battle/bulletMove.h"

#include <algorithm>

#include "battle/GC.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "services/soundManger.h"
#include "wiring/Names.h"

void bulletMove::onStart() {
    soundManger::play(soundManger::fire);
    if (engine::GameObject* c = world().find(names::gameController)) _gameControle = c->getComponent<GC>();
    if (!bulletRB) bulletRB = getComponent<engine::RigidBody>();
    if (bulletRB) bulletRB->setVelocity(transform().up() * bulletSpeed);
}

void bulletMove::onTriggerBegin(engine::Collider& other) {
    if (!check || (!other.compareTag(tags::enemy) && !other.compareTag(tags::boss))) return;
    // Cleared first, so touching a second target cannot lower the count twice for one shot.
    check = false;
    if (_gameControle) _gameControle->noOfBulletFire = std::max(0, _gameControle->noOfBulletFire - 1);
    world().destroy(&gameObject());
}
