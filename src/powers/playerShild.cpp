#include "powers/playerShild.h"

#include "battle/GC.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "powers/TriangleSlot.h"
#include "services/soundManger.h"

playerShild::playerShild() { expose("dieFunction", [this] { dieFunction(); }); }

void playerShild::onStart() {
    if (engine::GameObject* c = world().find("gameController")) _gameControler = c->getComponent<GC>();
}

void playerShild::onTriggerBegin(engine::Collider& other) {
    if (!other.compareTag("bullet") && !other.compareTag("trangle")) return;
    if (other.gameObject().destroyRequested()) return;  // already taken by the laser this step
    if (other.compareTag("trangle")) callLater("dieFunction", kTriangleSlotDelay);
    if (soundManger::instance) soundManger::instance->playEffect(soundManger::metal);
    world().destroy(&other.gameObject());
}

void playerShild::dieFunction() {
    if (_gameControler) _gameControler->tran -= 1;
}
