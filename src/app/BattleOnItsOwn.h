#pragma once

#include <string>

namespace engine {
class World;
}

// A battle started straight from the command line (--scene killMod) is played as if the
// player had come through the menu: the objects that live for the whole run exist, the saved
// game is loaded the way the menu loads it on its first entry, and the saved settings apply.

// Whether the named start scene is a battle that needs this.
bool isBattleScene(const std::string& sceneName);

// Makes the run's lasting objects and loads the saved game, once per run.
void prepareBattleOnItsOwn(engine::World& world);
