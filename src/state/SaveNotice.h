#pragma once

#include <cstddef>

#include "platform/core/Behaviour.h"

namespace engine {
class GameObject;
class Text;
class World;
}  // namespace engine

// Shows the player, one after the other, what went wrong with the save file (SaveTrouble):
// a strip over every scene, each for a few real seconds. Lives for the whole run.
class SaveNotice : public engine::Behaviour {
public:
    // Makes the one lasting notice of the world unless there is one.
    static void ensureIn(engine::World& world);

    engine::GameObject* strip = nullptr;
    engine::Text* words = nullptr;
    std::size_t shown = 0;        // how many of SaveTrouble's entries have been on screen
    double secondsLeft = 0;       // of the one on screen now

    void onFrame() override;
};
