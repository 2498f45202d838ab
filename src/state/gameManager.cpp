#include "state/gameManager.h"

#include "platform/core/World.h"
#include "state/StateTable.h"

void gameManager::onCreate() {
    currentPlayerIndex = _playerIndex;
    if (instance) {
        world().destroy(&gameObject());
        return;
    }
    instance = engine::Ref<gameManager>(this);
    world().keepAcrossScenes(gameObject());
}

void gameManager::loadGameAllData() {
    for (const StateField& field : stateTable()) field.load();
    // Exactly one difficulty holds: the hardest one reached wins, none set means easy.
    if (godMod) easyMod = hardMod = false;
    if (hardMod) easyMod = false;
    if (!hardMod && !godMod) easyMod = true;
    // The chosen ship belongs to the instance, not to the statics.
    if (instance) instance->setPlayerIndex(storedShipChoice());
}

void gameManager::resetStatics() {
    instance = nullptr;
    for (const StateField& field : stateTable()) field.reset();
}
