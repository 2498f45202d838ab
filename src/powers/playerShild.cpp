#include "powers/playerShild.h"

#include "battle/GC.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "powers/TriangleSlot.h"
#include "services/soundManger.h"
#include "wiring/Names.h"

void playerShild::onStart() {
    if (engine::GameObject* c = world().find(names::gameController)) _gameControler = c->getComponent<GC>();
}

void playerShild::onTriggerBegin(engine::Collider& other) {
    if (!other.compareTag(tags::bullet) && !other.compareTag(tags::trangle)) return;
    if (other.gameObject().destroyRequested()) return;  // already taken by the laser this step
    if (other.compareTag(tags::trangle)) callLater(&playerShild::dieFunction, kTriangleSlotDelay);
    soundManger::play(soundManger::metal);
    world().destroy(&other.gameObject());
}

void playerShild::dieFunction() {
    if (_gameControler) _gameControler->tran -= 1;
}
