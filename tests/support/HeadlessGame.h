#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/World.h"

namespace testing_support {

// A whole game world without a window: build or load a scene, step frames, move the stick,
// press buttons by the operation they call, read the debug log.
class HeadlessGame {
public:
    explicit HeadlessGame(unsigned seed = 1, float frameTime = 1.0f / 60.0f);
    ~HeadlessGame();

    engine::World& world() { return world_; }
    float frameTime() const { return frameTime_; }

    // Registers a scene built by `builder` and loads it now.
    void loadScene(engine::SceneManager::Builder builder, const std::string& name = "test", int index = 50);
    void loadScene(int index) { world_.scenes().loadNow(index); }

    void stepFrames(int n = 1);
    // Steps whole frames until at least `seconds` of real time have passed.
    void stepSeconds(double seconds);
    // Steps until the condition holds, at most `maxFrames`; true when it held.
    template <class F>
    bool stepUntil(F condition, int maxFrames = 100000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            stepFrames(1);
        }
        return condition();
    }

    void setStick(float horizontal, float vertical);
    // Clicks the clickable button bound to `operation` with `argument`, as a tap would.
    bool press(const std::string& operation, const engine::OpArg& argument = {});

    std::vector<std::string> log() const;
    bool logContains(const std::string& fragment) const;

    // A fresh folder for save files, removed with the fixture.
    const std::filesystem::path& dataDir();

private:
    engine::World world_;
    // A test reaches into the game between frames (presses, hits, the time scale), as the
    // game's own code does inside them: the fixture's world is current while it lives.
    engine::World::Scope current_{world_};
    float frameTime_;
    std::filesystem::path dataDir_;
};

}  // namespace testing_support
