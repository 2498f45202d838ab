#include "powers/powerUnlockRemove.h"

#include "platform/core/World.h"

void powerUnlockRemove::onStart() { callLater(&powerUnlockRemove::remove, 5); }

void powerUnlockRemove::remove() { world().destroy(&gameObject()); }
