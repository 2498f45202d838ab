#include "battle/PauseMenu.h"

#include "platform/audio/AudioDevice.h"
#include "platform/core/Input.h"
#include "platform/core/World.h"

namespace {
void show(engine::GameObject* o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

PauseMenu::PauseMenu() {
    // The panel must hear its keys while the rest of the battle stands still.
    setRunsWhilePaused(true);
    expose("pauseGame", [this] { pauseGame(); });
    expose("resumeGame", [this] { resumeGame(); });
    expose("askLeave", [this] { askLeave(); });
    expose("leaveYes", [this] { leaveYes(); });
    expose("leaveNo", [this] { leaveNo(); });
}

void PauseMenu::onStart() {
    show(pausePannel.get(), false);
    show(leavePannel.get(), false);
}

void PauseMenu::onFrame() {
    if (!pauseKeyPressed()) return;
    if (leavePannel && leavePannel->activeSelf())
        leaveNo();
    else if (isPaused())
        resumeGame();
    else
        pauseGame();
}

bool PauseMenu::pauseKeyPressed() const {
    for (const std::string& k : pauseKeys)
        if (engine::Input::keyPressed(k)) return true;
    return false;
}

bool PauseMenu::isPaused() const { return engine::world().paused(); }

void PauseMenu::holdTime(bool on) {
    engine::world().setPaused(on);
    engine::AudioDevice::setPaused(on);
    show(pauseButton.get(), !on);
}

void PauseMenu::pauseGame() {
    holdTime(true);
    show(leavePannel.get(), false);
    show(pausePannel.get(), true);
}

void PauseMenu::resumeGame() {
    show(pausePannel.get(), false);
    show(leavePannel.get(), false);
    holdTime(false);
}

void PauseMenu::askLeave() {
    pausedBeforeAsking_ = pausePannel && pausePannel->activeSelf();
    holdTime(true);
    show(pausePannel.get(), false);
    show(leavePannel.get(), true);
}

void PauseMenu::leaveNo() {
    if (pausedBeforeAsking_)
        pauseGame();
    else
        resumeGame();
}

void PauseMenu::leaveYes() {
    // The way out loads the menu through the running game, so time runs again first.
    resumeGame();
    if (hud) hud->callOperation(leaveOperation);
}
