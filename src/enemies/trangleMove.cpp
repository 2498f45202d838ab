#include "enemies/trangleMove.h"

#include "battle/GC.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "wiring/Names.h"

void trangleMove::onCreate() {
    if (engine::GameObject* c = world().find(names::gameController)) _enemySpone = c->getComponent<GC>();
    trangleRB = getComponent<engine::RigidBody>();
}

void trangleMove::onPhysicsStep() {
    if (trangleRB) trangleRB->setVelocity(transform().up() * speed);
}

// Each crossing of the border schedules an end; the first one that comes destroys the
// triangle, and a call due on a destroyed triangle never runs.
void trangleMove::onTriggerBegin(engine::Collider& other) {
    if (other.compareTag(tags::cameraBorder)) callLater(&trangleMove::dieFunction, 3);
}

void trangleMove::dieFunction() {
    if (gameObject().destroyRequested()) return;
    world().destroy(&gameObject());
    if (_enemySpone) _enemySpone->tran -= 1;
}
