#include "powers/playerLazer.h"

#include "battle/GC.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "powers/TriangleSlot.h"
#include "wiring/Names.h"

void playerLazer::onTriggerBegin(engine::Collider& other) {
    if (!other.compareTag(tags::bullet) && !other.compareTag(tags::trangle)) return;
    if (other.gameObject().destroyRequested()) return;  // already taken by the shield this step
    if (other.compareTag(tags::trangle)) callLater(&playerLazer::freeTriangleSlot, kTriangleSlotDelay);
    world().destroy(&other.gameObject());
}

void playerLazer::freeTriangleSlot() {
    if (engine::GameObject* c = world().find(names::gameController))
        if (GC* gc = c->getComponent<GC>()) gc->tran -= 1;
}
