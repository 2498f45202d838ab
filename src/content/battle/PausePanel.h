#pragma once

#include <vector>

namespace engine {
class Behaviour;
class GameObject;
class World;
}  // namespace engine

class PauseMenu;

namespace battle {

// The HUD's ways out that lose something, each asked first: the operation that yes runs and
// the HUD's buttons that ask from now on. Kill mode has no restart to ask about.
struct Questions {
    const char* leaveOperation = nullptr;
    std::vector<engine::GameObject*> leaveButtons;
    const char* restartOperation = nullptr;
    std::vector<engine::GameObject*> restartButtons;
};

// The pause button, the pause panel (resume, menu) and the questions ("leave the battle?",
// "start again?", yes/no, with what is lost) on top of the battle's HUD.
PauseMenu& buildPausePanel(engine::World& w, engine::GameObject& canvas, engine::Behaviour& hud,
                           const Questions& questions, bool killMode);

}  // namespace battle
