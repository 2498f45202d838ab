#pragma once

namespace engine {
class World;
}

// A scene of drifting dots that touch each other: the engine at work before the game's own
// scenes exist, and a steady load for the runner.
void buildPlaygroundScene(engine::World& world);
