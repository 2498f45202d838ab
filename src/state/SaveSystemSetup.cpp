/*
 * Ties the store to a behaviour's life: the store opens before the notice is ensured in the world.
 */
#include "state/SaveSystemSetup.h"

#include "platform/core/World.h"
#include "state/SaveNotice.h"
#include "state/SaveSystem.h"

void SaveSystemSetup::onCreate() {
    SaveSystem::Initialize(fileName);
    SaveNotice::ensureIn(world());
    if (dontDestroyOnLoad) world().keepAcrossScenes(gameObject());
}

void SaveSystemSetup::onAppQuit() { SaveSystem::SaveToDisk(); }
