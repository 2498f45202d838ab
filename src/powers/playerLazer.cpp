#include "powers/playerLazer.h"

#include "battle/GC.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "powers/TriangleSlot.h"

playerLazer::playerLazer() { expose("freeTriangleSlot", [this] { freeTriangleSlot(); }); }

void playerLazer::onTriggerBegin(engine::Collider& other) {
    if (!other.compareTag("bullet") && !other.compareTag("trangle")) return;
    if (other.gameObject().destroyRequested()) return;  // already taken by the shield this step
    if (other.compareTag("trangle")) callLater("freeTriangleSlot", kTriangleSlotDelay);
    world().destroy(&other.gameObject());
}

void playerLazer::freeTriangleSlot() {
    if (engine::GameObject* c = world().find("gameController"))
        if (GC* gc = c->getComponent<GC>()) gc->tran -= 1;
}
