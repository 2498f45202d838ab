#pragma once

namespace engine {
class World;
}

// Scene 0 "mainManu": the objects that live for the whole run (global state with the save
// store and the advertisement hooks, the sound manager), then the menu: home page, choice
// of mode, upgrade screen, settings, statistics, about, tutorial, loading screen, alerts.
void buildMainMenuScene(engine::World& world);

// The objects that live for the whole run, as the menu's first scene makes them; a battle
// started on its own makes the same ones.
void buildLastingObjects(engine::World& world);
