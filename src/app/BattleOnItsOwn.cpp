#include "app/BattleOnItsOwn.h"

#include <algorithm>
#include <cmath>

#include "content/menu/MenuScene.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/core/World.h"
#include "platform/device/Application.h"
#include "services/soundManger.h"
#include "state/SaveSystem.h"
#include "state/gameManager.h"

namespace {

// What the menu does on the first entry of a run, without its tutorial: that stays for the
// first time the player sees the menu.
void loadSavedGame() {
    if (!gameManager::firstTimeAppOpen) return;
    gameManager::firstTimeAppOpen = false;
    SaveSystem::Initialize("Profile.dat");
    gameManager::loadGameAllData();
}

// The saved volumes and frame-rate cap, as the menu's settings page applies them.
void applySavedSettings() {
    if (soundManger* sound = soundManger::instance.get()) {
        auto volume = [](float v) { return std::clamp(std::trunc(v), 0.0f, 100.0f) / 100; };
        if (sound->music) sound->music->setVolume(volume(gameManager::musicVolume));
        if (sound->sfx) sound->sfx->setVolume(volume(gameManager::sfxVolume));
    }
    // A 30 cap runs a little above 30, as the settings page sets it; other values set no cap.
    struct Choice {
        int fps, target;
    };
    static constexpr Choice kChoices[] = {{30, 35}, {45, 45}, {60, 60}, {90, 90}};
    for (const Choice c : kChoices)
        if (c.fps == gameManager::fps) engine::Application::setTargetFrameRate(c.target);
}

}  // namespace

bool isBattleScene(const std::string& sceneName) { return sceneName == "gameScene1" || sceneName == "killMod"; }

void prepareBattleOnItsOwn(engine::World& world) {
    // The global state with its save store comes first, so the load below has an instance to fill.
    if (!gameManager::instance) buildLastingObjects(world);
    loadSavedGame();
    applySavedSettings();
}
