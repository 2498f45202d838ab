#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "content/Scenes.h"
#include "menu/mainManu.h"
#include "platform/ads/ScriptedAdProvider.h"
#include "platform/backend/headless/InputScript.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/device/NetworkReachability.h"
#include "platform/device/Storage.h"
#include "platform/render/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "services/rewardedAdHook.h"
#include "services/soundManger.h"
#include "state/SaveSystem.h"
#include "state/gameManager.h"
#include "support/HeadlessGame.h"
#include "wiring/Names.h"

// The game as it starts: a fresh run of the app (global state and save store forgotten),
// the save file in a fresh folder, a scripted advertising service, then the first scene.
// Tests press the menu's buttons by the operation they call, as a tap would.
struct MenuFixture {
    testing_support::HeadlessGame game;
    engine::ScriptedAdProvider* ads = nullptr;

    MenuFixture() {
        gameManager::resetStatics();
        SaveSystem::reset();
        auto provider = std::make_unique<engine::ScriptedAdProvider>();
        ads = provider.get();
        engine::Ads::setProvider(std::move(provider));
        engine::NetworkReachability::setOverride(true);
        engine::Storage::setFolder(game.dataDir().string());
        registerGameScenes(game.world().scenes());
    }
    ~MenuFixture() {
        engine::Ads::reset();
        engine::NetworkReachability::setOverride(std::nullopt);
        engine::Application::setTargetFrameRate(60);
        SaveSystem::reset();
    }

    // Writes a save file as an earlier run would have left it.
    void saveBeforeStart(const std::function<void()>& write) {
        SaveSystem::Initialize("Profile.dat");
        write();
        SaveSystem::SaveToDisk();
        SaveSystem::reset();
    }

    // Starts the app in the menu and runs its first frame.
    void start() {
        game.loadScene(0);
        game.stepFrames(1);
    }
    // Starts and leaves the first-launch tutorial behind, as a player would.
    void startPastTutorial() {
        start();
        for (int step = 1; step <= 3; ++step) press(ops::tutorialNextButton, step);
    }

    engine::World& world() { return game.world(); }
    mainManu& menu() { return *world().findComponent<mainManu>(); }
    // Presses as a player does: once the button has come to rest where a finger can reach it
    // (screens slide in), giving up after a second.
    bool press(const std::string& operation, const engine::OpArg& arg = {}) {
        game.stepUntil([&] { return engine::canClickButtonBoundTo(world(), operation, arg); }, 60);
        return game.press(operation, arg);
    }
    bool shown(const mainManu::Object& o) { return o && o->activeInHierarchy(); }
    bool shown(const std::string& name) { return world().find(name) != nullptr; }
    static std::string text(const mainManu::Label& l) { return l ? l->text() : "<none>"; }
    std::string message() { return shown(menu().killNeedPanel) ? text(menu().killNeedText) : "<no message>"; }
    std::filesystem::path saveFile() { return game.dataDir() / "Profile.dat"; }

    // Opens the upgrade screen on page `n` (1..4) through the arrows.
    void openUpgradePage(int n) {
        ASSERT_TRUE(press(ops::upgrade));
        for (int k = 1; k < n; ++k) ASSERT_TRUE(press(ops::upgradePageNextAnimation));
        game.stepFrames(30);   // the pages have slid into place
    }
};

inline bool sameColor(engine::Color a, engine::Color b) { return a == b; }
