#pragma once

#include <filesystem>
#include <string>

#include <unistd.h>

#include "content/Scenes.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/device/NetworkReachability.h"
#include "platform/device/Storage.h"
#include "state/SaveSystem.h"
#include "state/gameManager.h"

// A fresh run of the game for a benchmark: statics forgotten, the save file in its own
// folder (removed again with the setup), the game's scenes registered in `world`.
struct BattleSetup {
    std::filesystem::path dir;

    BattleSetup(engine::World& world, const std::string& name, unsigned seed) {
        engine::Log::setEcho(false);
        engine::Random::seed(seed);
        gameManager::resetStatics();
        SaveSystem::reset();
        engine::NetworkReachability::setOverride(true);
        // A folder of this process's own: two benchmark runs at once never share a save.
        dir = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        engine::Storage::setFolder(dir.string());
        registerGameScenes(world.scenes());
    }
    ~BattleSetup() {
        engine::NetworkReachability::setOverride(std::nullopt);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // The first scene, then the battle scene, one frame in.
    static void enterBattle(engine::World& world, const char* scene) {
        world.scenes().loadNow(0);
        world.scenes().load(scene);
        world.step(1.0f / 60);
    }
};
