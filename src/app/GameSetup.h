#pragma once

#include <string>

namespace engine {
class World;
}

// Everything a run of the game needs in a fresh world: the scenes and the report sections.
void setUpGame(engine::World& world);

// The build index of a scene given by name or by index; the first scene when empty; -1 if unknown.
int sceneIndexFor(const engine::World& world, const std::string& nameOrIndex);
