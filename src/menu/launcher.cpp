/*
 * Restores the saved state and volumes when the scene starts, then loads a battle scene on
 * request. The constructor exposes both battle operations by name, so buttons can reach them.
 */
#include "menu/launcher.h"

#include "platform/core/World.h"
#include "services/soundManger.h"
#include "state/gameManager.h"

launcher::launcher() {
    expose("playCampaign", [this] { playCampaign(); });
    expose("playKillMode", [this] { playKillMode(); });
}

void launcher::onStart() {
    // The flag is static, so it outlives this object: coming back to the scene keeps the values in
    // memory instead of loading over them.
    if (!loadedThisRun) {
        gameManager::loadGameAllData();
        loadedThisRun = true;
    }
    if (soundManger::instance) {
        // Volumes are kept on a scale of 100, so a saved 40 becomes 0.4 here.
        if (soundManger::instance->music) soundManger::instance->music->setVolume(gameManager::musicVolume / 100);
        if (soundManger::instance->sfx) soundManger::instance->sfx->setVolume(gameManager::sfxVolume / 100);
    }
}

void launcher::playCampaign() {
    if (soundManger::instance) soundManger::instance->playEffect(soundManger::clickSound);
    world().scenes().load("gameScene1");
}

void launcher::playKillMode() {
    if (soundManger::instance) soundManger::instance->playEffect(soundManger::clickSound);
    world().scenes().load("killMod");
}
