/*
 * Stops and resumes the battle and puts a yes/no question in front of leaving or restarting it.
 * Keys and named operations meet in pauseGame, resumeGame and ask, which set the panels and pass
 * the time change to holdTime. The paused state is read from the world and the open question from
 * the panels themselves; pausedBeforeAsking_ alone remembers where a "no" leads back to.
 */
#include "battle/PauseMenu.h"

#include "platform/audio/AudioDevice.h"
#include "platform/core/Input.h"
#include "platform/core/World.h"
#include "wiring/Names.h"

namespace {
void show(engine::GameObject* o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

PauseMenu::PauseMenu() {
    // The panel must hear its keys while the rest of the battle stands still.
    setRunsWhilePaused(true);
    expose(ops::pauseGame, [this] { pauseGame(); });
    expose(ops::resumeGame, [this] { resumeGame(); });
    expose(ops::askLeave, [this] { askLeave(); });
    expose(ops::leaveYes, [this] { leaveYes(); });
    expose(ops::leaveNo, [this] { leaveNo(); });
    expose(ops::askRestart, [this] { askRestart(); });
    expose(ops::restartYes, [this] { restartYes(); });
    expose(ops::restartNo, [this] { restartNo(); });
}

void PauseMenu::onStart() {
    show(pausePannel.get(), false);
    show(leavePannel.get(), false);
    show(restartPannel.get(), false);
}

void PauseMenu::onFrame() {
    if (!pauseKeyPressed()) return;
    // A question also holds the world paused, so it is tested first; otherwise the key would
    // resume the battle even when the question was opened from the pause panel.
    if (asking())
        answerNo();
    else if (isPaused())
        resumeGame();
    else
        pauseGame();
}

// One pressed key is enough; an empty list leaves pausing to the operations.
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

bool PauseMenu::asking() const {
    return (leavePannel && leavePannel->activeSelf()) || (restartPannel && restartPannel->activeSelf());
}

void PauseMenu::pauseGame() {
    holdTime(true);
    show(leavePannel.get(), false);
    show(restartPannel.get(), false);
    show(pausePannel.get(), true);
}

void PauseMenu::resumeGame() {
    show(pausePannel.get(), false);
    show(leavePannel.get(), false);
    show(restartPannel.get(), false);
    holdTime(false);
}

void PauseMenu::ask(engine::GameObject* question) {
    // Read before the panel is hidden below, and only for the first question: going straight from
    // one question to the other would find the panel already hidden and turn a stored true into
    // false.
    if (!asking()) pausedBeforeAsking_ = pausePannel && pausePannel->activeSelf();
    holdTime(true);
    show(pausePannel.get(), false);
    show(leavePannel.get(), question == leavePannel.get());
    show(restartPannel.get(), question == restartPannel.get());
}

void PauseMenu::answerNo() {
    if (pausedBeforeAsking_)
        pauseGame();
    else
        resumeGame();
}

void PauseMenu::answerYes(const std::string& operation) {
    // The way out loads its scene through the running game, so time runs again first.
    resumeGame();
    // Runs the HUD's operation by its exposed name; with no HUD set, yes does no more than resume.
    if (hud) hud->callOperation(operation);
}

void PauseMenu::askLeave() { ask(leavePannel.get()); }
void PauseMenu::leaveNo() { answerNo(); }
void PauseMenu::leaveYes() { answerYes(leaveOperation); }
void PauseMenu::askRestart() { ask(restartPannel.get()); }
void PauseMenu::restartNo() { answerNo(); }
void PauseMenu::restartYes() { answerYes(restartOperation); }
