#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "battle/GC.h"
#include "battle/health.h"
#include "battle/playerMove.h"
#include "content/Scenes.h"
#include "modes/levels.h"
#include "platform/core/Time.h"
#include "platform/device/NetworkReachability.h"
#include "platform/device/Storage.h"
#include "platform/render/ParticleEffect.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/SaveSystem.h"
#include "state/gameManager.h"
#include "support/HeadlessGame.h"
#include "wiring/Names.h"

enum class Mode { easy, hard, god };

// The campaign as the game starts it: the first scene, then the campaign battle at a level
// of a difficulty, the save file in a fresh folder (or a copy of an earlier run's file, for a
// new launch). No birds or triangles come on their own: a test raises the kill counters the
// birds would raise.
struct CampaignFixture {
    testing_support::HeadlessGame game;

    explicit CampaignFixture(Mode mode = Mode::easy, int level = 0, const std::filesystem::path& earlierSave = {})
        : game(1) {
        gameManager::resetStatics();
        SaveSystem::reset();
        engine::NetworkReachability::setOverride(true);
        engine::Storage::setFolder(game.dataDir().string());
        if (!earlierSave.empty()) std::filesystem::copy_file(earlierSave, saveFile());
        registerGameScenes(game.world().scenes());
        game.loadScene(0);
        game.stepFrames(1);
        if (earlierSave.empty()) {
            gameManager::easyMod = mode == Mode::easy;
            gameManager::hardMod = mode == Mode::hard;
            gameManager::godMod = mode == Mode::god;
            gameManager::currentLevel = level;  // as a run that got there left it
            SaveSystem::SetInt("currentLevel", level);
        }
        enterCampaign();
    }
    ~CampaignFixture() {
        engine::NetworkReachability::setOverride(std::nullopt);
        engine::Time::setTimeScale(1);
    }

    void enterCampaign() {
        game.world().scenes().load("gameScene1");
        game.stepFrames(2);  // the load, then the first level's set-up
        quiet();
    }

    engine::World& world() { return game.world(); }
    levels& director() { return *world().findComponent<levels>(); }
    GC& gc() { return *world().findComponent<GC>(); }
    playerMove& ship() { return *world().findWithTag("player")->getComponent<playerMove>(); }
    std::filesystem::path saveFile() { return game.dataDir() / "Profile.dat"; }

    // The level's own birds stay away, so nothing but the test decides the level.
    void quiet() {
        gc().birds = {engine::Template{}};
        gc().trangle.clear();
    }

    // Presses the level panel's start button and waits for the panel to leave.
    void start() {
        quiet();
        ASSERT_TRUE(game.press(ops::clickStartLevel));
        game.stepSeconds(0.4);
        quiet();
    }

    // Lays the running level out again (a fresh draw of its targets).
    void setUpAgain() {
        director().oneTimeCheckBaby = true;
        game.stepFrames(1);
    }

    static std::string text(const engine::Ref<engine::Text>& t) { return t ? t->text() : "<none>"; }
    static bool shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeInHierarchy(); }
    std::string first() { return text(director().leftEnemyNumber_Text); }
    std::string second() { return text(director().two_leftEnemyNumber_Text); }
};
