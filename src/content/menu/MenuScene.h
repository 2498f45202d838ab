#pragma once

#include <vector>

#include "platform/core/SceneManager.h"

// Scene 0 "mainManu", in three parts: the objects that live for the whole run (global state
// with the save store and the advertisement hooks, the sound manager) and the menu's world;
// the menu's home page and choice of mode; its other pages (statistics, replays, settings,
// about, tutorial), loading screen and alerts.
std::vector<engine::SceneManager::Builder> mainMenuSceneParts();

// The objects that live for the whole run, as the menu's first scene makes them; a battle
// started on its own makes the same ones.
void buildLastingObjects(engine::World& world);
