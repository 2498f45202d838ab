#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace battle {

// Kill mode's director with its start panel, wave bar, wave banner and the death-bonus
// labels on the game-over panel. The twelve birds of the mode are indexed as the campaign's
// (BirdOrder.h):
//   0 E1, 1 E2, 2 E3, 3 E4, 4 E5, 5 E6, 6 E7, 7 E8, 8 E9, 9 E10, 10 E1V1, 11 E2V1
// so the waves open with the single-hit birds, bring in the electric pair at wave 2 and then
// climb through the heavier kinds in the order of their hit counts.
void buildKillModDirector(engine::World& w, engine::GameObject& canvas, engine::GameObject& gameOverPanel,
                          engine::GameObject& healthBar);

}  // namespace battle
