#pragma once

namespace engine {
class Behaviour;
class GameObject;
class World;
}  // namespace engine

class PauseMenu;

namespace battle {

// The pause button, the pause panel (resume, menu) and the leave question ("leave the
// battle?" yes/no) on top of the battle's HUD. `leaveOperation` is the HUD's way out that yes
// runs; the HUD's own menu button `menuButton` (when given) asks first from now on.
PauseMenu& buildPausePanel(engine::World& w, engine::GameObject& canvas, engine::Behaviour& hud,
                           const char* leaveOperation, engine::GameObject* menuButton, bool killMode);

}  // namespace battle
