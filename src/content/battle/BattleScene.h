#pragma once

namespace engine {
class World;
}

// The two battle scenes: the campaign's ("gameScene1") and kill mode's ("killMod").
void buildGameScene1(engine::World& world);
void buildKillModScene(engine::World& world);
