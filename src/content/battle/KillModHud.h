#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace battle {

// Kill mode's director with its start panel, wave bar, wave banner and the death-bonus
// labels on the game-over panel. The waves open with the single-hit birds, bring in the
// electric pair at wave 2 and then climb through the heavier kinds in the order of their hit
// counts.
void buildKillModDirector(engine::World& w, engine::GameObject& canvas, engine::GameObject& gameOverPanel,
                          engine::GameObject& healthBar);

}  // namespace battle
