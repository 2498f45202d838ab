#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "enemies/BirdKind.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/render/Sprite.h"

class GC;
class playerMove;
namespace engine {
class Animator;
class Image;
class ParticleEffect;
class Text;
}  // namespace engine

// The campaign director, on the object named "levels": twelve levels played one after the
// other in the same battle, then the end screen that moves the player on to the next
// difficulty. Each level shows the level panel, waits for its start button, and is won by
// killing a number of a bird kind, not letting a bird escape, surviving a countdown or
// beating a boss.
class levels : public engine::Behaviour {
public:
    std::int32_t counter = 0;
    std::int32_t two_Counter = 0;
    float timer = 0;
    engine::Ref<GC> gameControler;
    // By bird kind (BirdKind), the icon at kAnyBirdIcon standing for any bird.
    std::vector<engine::Sprite> enemyIcon;
    static constexpr size_t kAnyBirdIcon = kBirdKindCount;
    std::vector<engine::Template> _birds;  // by bird kind
    std::vector<engine::Template> bosses;
    engine::Template electricLaser;
    engine::Ref<engine::GameObject> levelCompaletPanel;
    engine::Ref<engine::Animator> levelCompaletAnimator;
    engine::Ref<engine::Text> currentLevelNo;
    engine::Ref<engine::Text> difficultyMod;
    bool electricLaserDestory = true;  // tells the electric-laser walls to remove themselves
    engine::Ref<engine::Text> killLevelComplete;
    engine::Ref<engine::GameObject> leftEnemyNumber, leftEnemyIcon;
    engine::Ref<engine::Text> leftEnemyNumber_Text;
    engine::Ref<engine::Image> leftEnemyIcon_Image;
    engine::Ref<engine::GameObject> two_leftEnemyNumber, two_leftEnemyIcon;
    engine::Ref<engine::Text> two_leftEnemyNumber_Text;
    engine::Ref<engine::Image> two_leftEnemyIcon_Image;
    std::int32_t currentLevel = 0;
    bool oneTimeCheckBaby = true;
    bool check = true;
    bool check2 = true;
    engine::RefList<engine::GameObject> enemy, bullet;
    engine::Ref<engine::GameObject> bossHealthSystem;
    engine::Ref<engine::Image> bossHealthBar;
    engine::Ref<engine::GameObject> theEndPanel;
    engine::Ref<engine::Text> EndPanelModText;
    engine::Ref<engine::GameObject> finalTheEndPanel;
    engine::Color perpal{0.6f, 0.2f, 0.9f, 1}, transparent{1, 1, 1, 0}, textOrignalColor{1, 1, 1, 1};
    engine::Ref<engine::ParticleEffect> rockRainPartical, rockRainPartical2;
    engine::Ref<engine::ParticleEffect> shinePartical, shinePartical2;
    engine::Ref<playerMove> _player;
    engine::Ref<engine::ParticleEffect> fireCraker;
    std::int32_t minTargetRange = 0, maxTargetRange = 0;
    std::int32_t timeRangeIncrese = 0;
    std::int32_t currentCircleForCurrentDiff = 0;
    float enemMaxSpeedForCurrentDiff = 0;
    float globleBulletSpeedForCurrentDiff = 0;
    std::int32_t totalCounter = 0;
    engine::Ref<engine::GameObject> slowMoButton;
    bool onlyOneTime = true;

    // The line on the level panel that says in words what wins the level: the texts below
    // with {n} and {bird} (and {n2}, {bird2} for a second kind) filled in from the level's
    // targets, the birds named by their icon's number.
    struct GoalTexts {
        std::string kill, twoKinds, survive, noEscape, boss;
    };
    engine::Ref<engine::Text> levelGoal;
    std::vector<std::string> birdNames;
    GoalTexts goalTexts;

    // What this run did, for the runner's report: levels won since the scene loaded and
    // whether the end screen came.
    std::int32_t levelsWon = 0;
    bool endScreenReached = false;

    levels();

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    void clickStartLevel();
    void fireCrackerSoundPlay();

    // Adds the "campaign" section to the runner's report.
    static void registerReport();

private:
    void clearField();
    void runLevel();
    void level_0();
    void level_1();
    void level_2();
    void level_3();
    void level_4();
    void level_5();
    void level_6();
    void level_7();
    void level_8();
    void level_9();
    void level_10();
    void level_11();
    void endScreen();

    bool setUpOnce();
    void levelcompletePanelEdit();
    void showCounters(bool first, bool firstIcon, bool second, bool secondIcon);
    void assignValue(BirdKind kind, int leftRange, int rightRange);
    void two_AssignValue(BirdKind kind, int leftRange, int rightRange);
    bool countDown(std::int32_t& kills, std::int32_t& target, engine::ParticleEffect* shine,
                   engine::Text* label, bool stopAtZero);
    void bossSetUp(std::int32_t& bossCounter);
    void bossProgress(std::int32_t& bossCounter, bool keepDisplay);
    void countdownSetUp(float seconds);
    void tickCountdown();
    void restoreDifficulty();
    void nextLevelLoad();
    void statsUpdate();
    engine::Sequence waitForAniamtioinEnd();
    int bossOfLevel() const;
    bool timedLevel() const;
    void showGoal();
    std::string birdName(int icon) const;

    int firstBird_ = -1, secondBird_ = -1;  // the icons of the kinds the level counts
};
