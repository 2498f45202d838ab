#pragma once

#include <set>
#include <string>

#include "platform/core/Input.h"
#include "platform/core/World.h"
#include "platform/ui/UiInput.h"

// A keyboard as the window reads it: a key tapped goes down in one frame's input and up in
// the next; a key held stays down until let go. The UI takes its shortcuts at the end of the
// input, as the window does.
struct TestKeyboard {
    engine::UiInput ui;
    std::string down, up, flick;
    std::set<std::string> held, letGo;
    explicit TestKeyboard(engine::World& w) : ui(w) {
        w.addInputHook([this] {
            if (!up.empty()) engine::Input::setKey(up, false);
            up.clear();
            for (const std::string& k : letGo) engine::Input::setKey(k, false);
            letGo.clear();
            for (const std::string& k : held) engine::Input::setKey(k, true);
            if (!down.empty()) engine::Input::setKey(down, true);
            up = down;
            down.clear();
            // A quick tap: down and up again before the next frame looks.
            if (!flick.empty()) {
                engine::Input::setKey(flick, true);
                engine::Input::setKey(flick, false);
            }
            flick.clear();
            ui.endOfInput();
        });
    }
    void hold(const std::string& key) { held.insert(key); }
    void release(const std::string& key) {
        held.erase(key);
        letGo.insert(key);
    }
};
