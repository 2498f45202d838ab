#pragma once

#include <set>
#include <string>
#include <vector>

namespace engine {
class World;
}

// Everything a run of the game needs in a fresh world: the scenes and the report sections.
void setUpGame(engine::World& world);

// Begins the first scene of a run: its parts are then built with the world's
// scenes().buildPartNow(), and its objects woken with wakeBuilt(), each a step of the start of
// its own. A battle started on its own gets first what the menu would have made and loaded,
// so it plays with and keeps the player's saved game.
void beginStartScene(engine::World& world, int index);

// The build index of a scene given by name or by index; the first scene when empty; -1 if unknown.
int sceneIndexFor(const engine::World& world, const std::string& nameOrIndex);

// The build indices of the scenes, in order.
std::vector<int> sceneIndices(const engine::World& world);

// Every operation a button of some scene is bound to: what an input script may click.
std::set<std::string> buttonOperations();
