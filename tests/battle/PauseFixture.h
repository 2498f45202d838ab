#pragma once

#include <string>
#include <vector>

#include "battle/BattleFixture.h"
#include "battle/PauseMenu.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Input.h"

// A battle whose keys are tapped the way the window's are, with the pause panel at hand.
struct PauseFixture : BattleFixture {
    std::vector<std::string> keysToTap;

    explicit PauseFixture(const char* scene = "gameScene1") : BattleFixture(scene) {
        // Keys reach the game the way the window's do: held down in one frame, let go in the next.
        world().addInputHook([this] {
            static std::vector<std::string> held;
            for (const auto& k : held) engine::Input::setKey(k, false);
            held = keysToTap;
            for (const auto& k : held) engine::Input::setKey(k, true);
            keysToTap.clear();
        });
    }
    ~PauseFixture() { engine::AudioDevice::setPaused(false); }

    void tap(const std::string& key) {
        keysToTap.push_back(key);
        game.stepFrames(2);
    }
    PauseMenu& menu() { return *world().findComponent<PauseMenu>(); }
    bool shown(const char* name) {
        engine::GameObject* o = world().find(name);
        return o && o->activeInHierarchy();
    }
};
