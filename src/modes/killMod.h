#pragma once

#include <cstdint>
#include <vector>

#include "enemies/BirdKind.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

class GC;
namespace engine {
class Image;
class Text;
}  // namespace engine

// The kill mode's director: endless waves that a bar times while the ship survives. Each
// full bar raises the wave number, speeds the enemies up and at set waves changes their mix;
// the best wave is the mode's score, and a death pays 50 kill points per wave reached.
class killMod : public engine::Behaviour {
public:
    engine::Ref<GC> gameControler;
    std::int32_t killModDifficulty = 0;
    engine::Ref<engine::Text> kills;
    engine::Ref<engine::Text> afterDiekillShow;
    // A double: a float cannot hold every wallet of more than eight digits, and the count-up
    // would never reach them.
    double showKillPoint = 0;
    std::int32_t origanlKillPointSize = 50;
    engine::Ref<engine::GameObject> KillModStartPanel;
    engine::Ref<engine::GameObject> healthBar;
    engine::Ref<engine::GameObject> scorePanel;
    engine::Ref<engine::Text> startKillText;
    engine::Ref<engine::GameObject> waveTimer;
    engine::Ref<engine::Image> waveFiller;
    engine::Ref<engine::Text> waveLevelText;
    engine::Ref<engine::GameObject> waveLevelBackAnimtionGO;
    engine::Ref<engine::Text> waveLevelBackAnimtionText;
    std::int32_t waveLevel = 1;
    std::int32_t noOfCircleIncrease = 10;
    engine::Ref<engine::Text> BonenusText;
    std::int32_t waveBonesPervesAdded = 0;
    bool oneTimeBoneAdd = true;
    bool stopToAddImedatelyBones = true;
    std::vector<engine::Template> _birds;  // by bird kind
    // Every death bonus paid since the scene loaded (for the runner's report).
    std::int32_t bonusPaid = 0;
    // Real seconds of play since the store last went to disk.
    double playSinceSaved = 0;

    killMod();

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    void killModStartButton();

    // The wallet as the labels show it: "$ " and a whole number.
    static std::string walletText(double value);
    // Adds the "killMode" section to the runner's report.
    static void registerReport();

private:
    void afterDeath();
    void whilePlaying();
    void nextWave();
    void applyWaveMix();
    void waveNumberAnimtionDesable();
    void stopToAddBones();
    void saveNowAndThen();
    void showWallet();
};
