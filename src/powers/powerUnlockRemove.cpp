#include "powers/powerUnlockRemove.h"

#include "platform/core/World.h"

powerUnlockRemove::powerUnlockRemove() { expose("remove", [this] { remove(); }); }

void powerUnlockRemove::onStart() { callLater("remove", 5); }

void powerUnlockRemove::remove() { world().destroy(&gameObject()); }
