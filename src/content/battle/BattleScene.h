#pragma once

namespace engine {
class World;
}

// The two battle scenes: the campaign's ("gameScene1") and kill mode's ("killMod").
void buildGameScene1(engine::World& world);
void buildKillModScene(engine::World& world);
// The campaign's battle without its director: every bird kind comes from the start.
void buildBattleField(engine::World& world);
