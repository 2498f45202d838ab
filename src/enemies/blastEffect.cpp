#include "enemies/blastEffect.h"

#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "wiring/Names.h"

void blastEffect::onStart() {
    _collider = getComponent<engine::CircleCollider>();
    world().destroy(&gameObject(), 2);
}

void blastEffect::onFrame() {
    if (!check) return;
    check = false;
    startSequence(disableCollider());
}

engine::Sequence blastEffect::disableCollider() {
    co_await engine::waitSeconds(timeToRemoveCollider);
    if (_collider) _collider->setEnabled(false);
}

// The ship's own handler deals the damage; the blast only makes sure it is dealt once.
void blastEffect::onTriggerBegin(engine::Collider& other) {
    if (other.compareTag(tags::player) && _collider) _collider->setEnabled(false);
}
