#pragma once

namespace engine {
class World;
}

// Scene 0 "mainManu": the objects that live for the whole run (global state, sound, save
// store, advertisement hooks) and the launcher with the two battles.
void buildLauncherScene(engine::World& world);
