#pragma once

namespace engine {
class SceneManager;
}

// Registers every scene of the game with its build index and name.
void registerGameScenes(engine::SceneManager& scenes);
