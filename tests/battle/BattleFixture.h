#pragma once

#include <cmath>
#include <filesystem>
#include <fstream>

#include "battle/GC.h"
#include "battle/UIcontroler.h"
#include "battle/health.h"
#include "battle/playerMove.h"
#include "battle/positons.h"
#include "content/Scenes.h"
#include "platform/core/Time.h"
#include "platform/device/NetworkReachability.h"
#include "platform/device/Storage.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "state/SaveSystem.h"
#include "state/gameManager.h"
#include "support/HeadlessGame.h"

// A battle as the game starts it: the first scene (global state, sound, save store), then
// a battle scene, with the save file in a fresh folder.
struct BattleFixture {
    testing_support::HeadlessGame game;

    explicit BattleFixture(const char* scene = "battleField", bool online = true) {
        gameManager::resetStatics();
        SaveSystem::reset();
        engine::NetworkReachability::setOverride(online);
        engine::Storage::setFolder(game.dataDir().string());
        registerGameScenes(game.world().scenes());
        game.loadScene(0);
        game.stepFrames(1);
        game.world().scenes().load(scene);
        game.stepFrames(1);
        // The free battle sends every bird kind; a test starts with none and brings its own.
        if (GC* gc = world().findComponent<GC>()) gc->birds = {engine::Template{}};
        game.stepFrames(1);
    }
    ~BattleFixture() {
        engine::NetworkReachability::setOverride(std::nullopt);
        engine::Time::setTimeScale(1);
    }

    engine::World& world() { return game.world(); }
    GC& gc() { return *world().findComponent<GC>(); }
    UIcontroler& ui() { return *world().findComponent<UIcontroler>(); }
    playerMove& ship() { return *world().findWithTag("player")->getComponent<playerMove>(); }
    float shipX() { return world().findWithTag("player")->transform().position().x; }
    std::filesystem::path saveFile() { return game.dataDir() / "Profile.dat"; }

    // An enemy shot right on the ship, gone again after it touched.
    void hitShip() {
        engine::GameObject& shot = world().create("testShot");
        shot.setTag("bullet");
        shot.transform().setPosition(world().findWithTag("player")->transform().position());
        shot.addComponent<engine::CircleCollider>(0.1f);
        engine::Ref<engine::GameObject> ref = &shot;
        game.stepFrames(2);
        if (ref) world().destroy(ref.get());  // a death sweeps every enemy shot itself
        game.stepFrames(1);
    }

    // The ship, left with its last health bar, takes one shot and goes down; then the battle
    // runs on for `seconds` (the game-over panel shows about 1.5 s after the death).
    void downShip(double seconds) {
        ship()._health->greenBar = 1;
        hitShip();
        game.stepSeconds(seconds);
    }

    // A bird stand-in for the spawner: an "enemy" that does nothing.
    static engine::Template dummyBird() {
        return engine::Template("dummyBird", [](engine::World& w) -> engine::GameObject& {
            engine::GameObject& b = w.create("dummyBird");
            b.setTag("enemy");
            b.addComponent<engine::CircleCollider>(0.3f);
            return b;
        });
    }
};
