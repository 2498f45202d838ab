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

// One that crossed the border has its end scheduled already; one that never did is past the
// field for good once it is above it.
void trangleMove::onFrame() {
    if (!crossedBorder_ && transform().position().y > goneAbove) dieFunction();
}

// Each crossing of the border schedules an end; the first one that comes destroys the
// triangle, and a call due on a destroyed triangle never runs.
void trangleMove::onTriggerBegin(engine::Collider& other) {
    if (!other.compareTag(tags::cameraBorder)) return;
    crossedBorder_ = true;
    callLater(&trangleMove::dieFunction, 3);
}

void trangleMove::dieFunction() {
    if (gameObject().destroyRequested()) return;
    world().destroy(&gameObject());
    if (_enemySpone) _enemySpone->tran -= 1;
}
