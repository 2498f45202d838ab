#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

// The battle's pause: the pause keys and the HUD's pause button open a panel (resume, menu)
// and stop the game's time, sequences and sound; resuming lets everything go on where it
// stood. Leaving the battle and starting it again are asked first (a question with yes and
// no that says what is lost), from the HUD's buttons as from the panel; yes runs the HUD's own
// way out.
class PauseMenu : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> pausePannel;
    engine::Ref<engine::GameObject> leavePannel;
    engine::Ref<engine::GameObject> restartPannel;
    engine::Ref<engine::GameObject> pauseButton;
    // The HUD behaviour and its operation that leaves the battle (the menu button's own).
    engine::Ref<engine::Behaviour> hud;
    std::string leaveOperation;
    std::string restartOperation;
    std::vector<std::string> pauseKeys;

    PauseMenu();
    void onStart() override;
    void onFrame() override;

    void pauseGame();
    void resumeGame();
    void askLeave();
    void leaveYes();
    void leaveNo();
    void askRestart();
    void restartYes();
    void restartNo();

    bool isPaused() const;

private:
    bool pauseKeyPressed() const;
    void holdTime(bool on);
    void ask(engine::GameObject* question);
    void answerNo();
    bool asking() const;
    void answerYes(const std::string& operation);
    bool pausedBeforeAsking_ = false;
};
