/*
 * Plays the campaign as a state machine that onFrame steps through currentLevel: levels 0 to 11,
 * then an end screen at 12. nextLevelLoad raises oneTimeCheckBaby, and on the next frame the new
 * level sees it through setUpOnce, stops play, opens the panel and chooses its birds and target.
 * clickStartLevel lets play begin, and a short sequence then removes the panel and brings in a
 * boss, triangles or lasers where the level has them. During play the level functions watch the
 * GC's kill and boss counters or their own clock, and a met goal leads back to nextLevelLoad.
 */
#include "modes/levels.h"

#include <cmath>
#include <string>

#include "battle/GC.h"
#include "battle/UIcontroler.h"
#include "battle/health.h"
#include "battle/playerMove.h"
#include "battle/positons.h"
#include "platform/core/Random.h"
#include "platform/core/Report.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleEffect.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/soundManger.h"
#include "state/SaveSystem.h"
#include "state/gameManager.h"
#include "wiring/Names.h"

using K = BirdKind;

namespace {

// What each difficulty does to the birds, the bosses and the targets.
struct Difficulty {
    // onStart writes these over the GC's own values instead of adding to them, so easy means zero
    // in all seven fields.
    float bulletSpeed, minSpeed, maxSpeed, lowMagnitude, highMagnitude, lowAmplitude, highAmplitude;
    std::int32_t birdsOnScreen;
    std::int32_t boss1Hits, boss2Hits, boss3Hits;
    // minTarget raises the low end of a drawn target and leaves the high end alone: on hard, level
    // 0 draws from 9 instead of 4. extraSeconds lengthens the timed levels, so level 9 lasts 40
    // seconds on easy and 55 on hard.
    std::int32_t minTarget, extraSeconds;
    const char* name;
};
constexpr Difficulty kEasy{0, 0, 0, 0, 0, 0, 0, 2, 70, 100, 50, 0, 0, "easy"};
constexpr Difficulty kHard{1.0f, 0.6f, 0.6f, 0.5f, 0.5f, 0.5f, 0.5f, 3, 90, 120, 70, 5, 15, "hard"};
constexpr Difficulty kGod{1.5f, 1.2f, 1.2f, 0.5f, 0.5f, 0.5f, 0.5f, 3, 110, 140, 80, 8, 30, "god"};

// The difficulty being played; none when no flag is set.
const Difficulty* playedDifficulty() {
    // Should more than one flag be set, the first match wins: easy, then hard, then god.
    if (gameManager::easyMod) return &kEasy;
    if (gameManager::hardMod) return &kHard;
    if (gameManager::godMod) return &kGod;
    return nullptr;
}

constexpr int kLastLevel = 11;
// One past the last level, so the plain increment in nextLevelLoad leads from level 11 to the end
// screen.
constexpr int kEndScreen = 12;
constexpr float kStartDelay = 0.3f;  // real seconds the panel takes to leave
constexpr float kCrackerTimes[] = {0.5f, 0.8f, 1.0f};
constexpr float kNoEscapeFont = 70, kCounterFont = 80;
constexpr float kLaserInset = 0.2f, kLaserDrop = 5;

void setText(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (t) t->setText(s);
}

void playEffect(engine::ParticleEffect* e) {
    if (e) e->play();
}

std::string killsOf(std::int32_t done, std::int32_t total) {
    return std::to_string(done) + "/" + std::to_string(total);
}

// The text with each {token} replaced by its value.
std::string fillIn(std::string text, std::initializer_list<std::pair<const char*, std::string>> values) {
    // The search goes on after the inserted value, so a value that contains its own token is not
    // replaced endlessly. The closing brace keeps {n} from matching inside {n2}.
    for (const auto& [token, value] : values)
        for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
            text.replace(at, std::string(token).size(), value);
    return text;
}

std::string timeText(float seconds) { return "TIME: " + std::to_string(static_cast<long>(std::lround(seconds))); }

}  // namespace

levels::levels() {
    expose(ops::clickStartLevel, [this] { clickStartLevel(); });
}

void levels::onCreate() {
    // Resumes from the level kept in gameManager; endScreen sets that number back to 0 for the
    // next difficulty.
    currentLevel = gameManager::currentLevel;
    if (levelCompaletPanel) {
        levelCompaletAnimator = levelCompaletPanel->getComponent<engine::Animator>();
        levelCompaletPanel->setActive(true);
        if (levelCompaletPanel->childCount() > 0)
            currentLevelNo = levelCompaletPanel->child(0).getComponent<engine::Text>();
        if (levelCompaletPanel->childCount() > 3)
            killLevelComplete = levelCompaletPanel->child(3).getComponent<engine::Text>();
    }
    if (engine::GameObject* c = world().find(names::gameController)) gameControler = c->getComponent<GC>();
    if (leftEnemyNumber) leftEnemyNumber_Text = leftEnemyNumber->getComponent<engine::Text>();
    if (leftEnemyIcon) leftEnemyIcon_Image = leftEnemyIcon->getComponent<engine::Image>();
    if (two_leftEnemyNumber) two_leftEnemyNumber_Text = two_leftEnemyNumber->getComponent<engine::Text>();
    if (two_leftEnemyIcon) two_leftEnemyIcon_Image = two_leftEnemyIcon->getComponent<engine::Image>();
    if (gameControler && !_birds.empty()) {
        if (gameControler->birds.empty()) gameControler->birds.emplace_back();
        gameControler->birds[0] = _birds[0];
    }
    if (const Difficulty* d = playedDifficulty()) {
        if (gameControler) {
            gameControler->boss1DieLimit = d->boss1Hits;
            gameControler->boss2DieLimit = d->boss2Hits;
            gameControler->boss3DieLimit = d->boss3Hits;
        }
        setText(difficultyMod, d->name);
        // The end panel names the difficulty that endScreen will switch to: hard after easy, god
        // after hard.
        if (d == &kEasy) setText(EndPanelModText, "Hard");
        if (d == &kHard && EndPanelModText) {
            EndPanelModText->setColor(perpal);
            EndPanelModText->setText("god");
        }
    }
    check = true;
}

void levels::onStart() {
    const Difficulty* d = playedDifficulty();
    if (d && gameControler) {
        GC& gc = *gameControler;
        gc.globleEnemyBulletSpeed = d->bulletSpeed;
        gc.enemyMinSpeed = d->minSpeed;
        gc.enemyMaxSpeed = d->maxSpeed;
        gc.enemyLowMagnitude = d->lowMagnitude;
        gc.enemyHighMagnitude = d->highMagnitude;
        gc.enemyLowAmplitude = d->lowAmplitude;
        gc.enemyHighAmplitude = d->highAmplitude;
        gc.noOfCircleOnScreen = d->birdsOnScreen;
    }
    if (d) {
        minTargetRange = d->minTarget;
        timeRangeIncrese = d->extraSeconds;
    }
    if (engine::GameObject* ship = world().findWithTag(tags::player)) _player = ship->getComponent<playerMove>();
    if (_player && _player->_health && gameManager::playerLevelHealth >= 1)
        _player->_health->greenBar = gameManager::playerLevelHealth;
    // Taken after the difficulty has been applied, because restoreDifficulty returns to these
    // values when a level that speeds things up is won. Taken earlier, they would undo the
    // difficulty.
    if (gameControler) {
        currentCircleForCurrentDiff = gameControler->noOfCircleOnScreen;
        globleBulletSpeedForCurrentDiff = gameControler->globleEnemyBulletSpeed;
        enemMaxSpeedForCurrentDiff = gameControler->enemyMaxSpeed;
    }
}

void levels::onFrame() {
    if (!gameControler) return;
    if (!gameControler->nowBirdSpone) clearField();
    runLevel();
}

// While no level runs, nothing of the last one may linger: the field is swept every frame.
void levels::clearField() {
    engine::World& w = world();
    bullet = w.findAllWithTag(tags::bullet);
    for (engine::GameObject* b : bullet) w.destroy(b);
    enemy = w.findAllWithTag(tags::enemy);
    for (engine::GameObject* e : enemy) w.destroy(e);
}

void levels::runLevel() {
    // The level function clears the flag, so its old value is kept here. Up before and down after
    // means that a level was laid out on this frame and its goal can be written. Without the reset
    // of the bird numbers, level 2 would still show level 1's second bird.
    const bool settingUp = oneTimeCheckBaby;
    if (settingUp) firstBird_ = secondBird_ = -1;
    switch (currentLevel) {
        case 0: level_0(); break;
        case 1: level_1(); break;
        case 2: level_2(); break;
        case 3: level_3(); break;
        case 4: level_4(); break;
        case 5: level_5(); break;
        case 6: level_6(); break;
        case 7: level_7(); break;
        case 8: level_8(); break;
        case 9: level_9(); break;
        case 10: level_10(); break;
        case 11: level_11(); break;
        case kEndScreen: endScreen(); break;
        default: break;
    }
    if (settingUp && !oneTimeCheckBaby) showGoal();
}

int levels::bossOfLevel() const {
    // The result indexes bosses; -1 means that the level has none. Level 7 gives 1, the second
    // boss.
    return currentLevel == 3 ? 0 : currentLevel == 7 ? 1 : currentLevel == kLastLevel ? 2 : -1;
}

bool levels::timedLevel() const { return currentLevel == 5 || currentLevel == 9; }

std::string levels::birdName(int icon) const {
    return icon >= 0 && icon < static_cast<int>(birdNames.size()) ? birdNames[static_cast<size_t>(icon)] : "";
}

// Said from the targets the level has just drawn, so the words and the counters agree.
void levels::showGoal() {
    if (!levelGoal || !gameControler) return;
    std::string line;
    // The end screen also comes through here; nothing matches there, so the text is cleared.
    if (bossOfLevel() >= 0)
        line = goalTexts.boss;
    else if (timedLevel())
        line = fillIn(goalTexts.survive, {{"{n}", std::to_string(std::lround(timer))}});
    else if (gameControler->startBirdMissCheck)
        line = fillIn(goalTexts.noEscape, {{"{n}", std::to_string(totalCounter)}});
    else if (secondBird_ >= 0)
        line = fillIn(goalTexts.twoKinds, {{"{n}", std::to_string(counter)},
                                           {"{bird}", birdName(firstBird_)},
                                           {"{n2}", std::to_string(two_Counter)},
                                           {"{bird2}", birdName(secondBird_)}});
    else if (firstBird_ >= 0)
        line = fillIn(goalTexts.kill, {{"{n}", std::to_string(counter)}, {"{bird}", birdName(firstBird_)}});
    levelGoal->setText(line);
}

// True on the one frame on which the running level lays itself out.
bool levels::setUpOnce() {
    if (!oneTimeCheckBaby) return false;
    // Cleared here and raised again by nextLevelLoad, so the block behind setUpOnce runs once per
    // level. levelcompletePanelEdit also lowers nowBirdSpone, which keeps play stopped until the
    // start button.
    oneTimeCheckBaby = false;
    levelcompletePanelEdit();
    return true;
}

void levels::level_0() {
    GC& gc = *gameControler;
    if (setUpOnce()) {
        showCounters(true, true, false, false);
        // Kills of this kind made in an earlier level would otherwise count at once towards the
        // new target.
        gc.E1Ball = 0;
        gc.birds = birdsOf(_birds, {K::E1, K::E2});
        assignValue(K::E1, minTargetRange + 4, maxTargetRange + 7);
        statsUpdate();
    }
    countDown(gc.E1Ball, counter, shinePartical.get(), leftEnemyNumber_Text.get(), false);
    // Below zero is possible: with 2 left and 3 kills in one frame the counter goes to -1, which
    // must win too.
    if (counter <= 0) nextLevelLoad();
}

void levels::level_1() {
    GC& gc = *gameControler;
    if (setUpOnce()) {
        showCounters(true, true, true, true);
        gc.E2V1Ball = 0;
        gc.E1V1Ball = 0;
        gc.birds = birdsOf(_birds, {K::E1, K::E2, K::E1V1, K::E2V1});
        assignValue(K::E2V1, minTargetRange + 3, maxTargetRange + 5);
        two_AssignValue(K::E1V1, minTargetRange + 3, maxTargetRange + 5);
        statsUpdate();
    }
    // The two targets stop separately. One that stands at 0 takes no further kills and keeps its
    // label while the other is still open.
    countDown(gc.E2V1Ball, counter, shinePartical.get(), leftEnemyNumber_Text.get(), true);
    countDown(gc.E1V1Ball, two_Counter, shinePartical2.get(), two_leftEnemyNumber_Text.get(), true);
    if (counter < 1 && two_Counter < 1) nextLevelLoad();
}

void levels::level_2() {
    GC& gc = *gameControler;
    if (setUpOnce()) {
        showCounters(true, true, false, false);
        gc.E3Ball = 0;
        gc.birds = birdsOf(_birds, {K::E3, K::E4, K::E1V1, K::E2V1});
        assignValue(K::E3, minTargetRange + 5, maxTargetRange + 10);
        statsUpdate();
    }
    countDown(gc.E3Ball, counter, shinePartical.get(), leftEnemyNumber_Text.get(), true);
    if (counter < 1) nextLevelLoad();
}

void levels::level_3() {
    if (setUpOnce()) bossSetUp(gameControler->boss1Ball);
    bossProgress(gameControler->boss1Ball, false);
}

void levels::level_4() {
    GC& gc = *gameControler;
    if (setUpOnce()) {
        showCounters(true, true, false, false);
        gc.E7Ball = 0;
        gc.E4Ball = 0;
        gc.birds = birdsOf(_birds, {K::E5, K::E6, K::E7});
        assignValue(K::E7, minTargetRange + 6, maxTargetRange + 10);
        setActive(bossHealthSystem, false);
        // These raises last for this level. restoreDifficulty takes them back at the win, before
        // the next level is set up from the same fields.
        gc.noOfCircleOnScreen += 1;
        gc.enemyMaxSpeed += 0.3f;
        gc.globleEnemyBulletSpeed += 0.3f;
        statsUpdate();
    }
    countDown(gc.E7Ball, counter, shinePartical.get(), leftEnemyNumber_Text.get(), true);
    if (counter < 1) {
        restoreDifficulty();
        if (bossHealthBar) bossHealthBar->setFillAmount(1);
        nextLevelLoad();
    }
}

void levels::level_5() {
    GC& gc = *gameControler;
    if (setUpOnce()) {
        gc.birds = birdsOf(_birds, {K::E1, K::E2, K::E3, K::E4, K::E5, K::E6, K::E7, K::E1V1, K::E2V1});
        countdownSetUp(static_cast<float>(engine::Random::range(timeRangeIncrese + 25, timeRangeIncrese + 33)));
        statsUpdate();
    }
    tickCountdown();
    // check2 lets the faster ten seconds begin once; without it the speeds would grow by 0.5 on
    // each frame. The win raises it again for level 9.
    if (timer < 10 && check2) {
        check2 = false;
        gc.enemyMaxSpeed += 0.5f;
        gc.globleEnemyBulletSpeed += 0.5f;
    }
    if (timer <= 0) {
        check2 = true;
        restoreDifficulty();
        // waitForAniamtioinEnd turned this attack on when the level began; a timed level has to
        // end it itself.
        gc.startTrangleAttack = false;
        nextLevelLoad();
    }
}

void levels::level_6() {
    GC& gc = *gameControler;
    if (setUpOnce()) {
        showCounters(true, true, false, false);
        gc.E5Ball = 0;
        gc.birds = birdsOf(_birds, {K::E3, K::E4, K::E5, K::E6, K::E7, K::E1V1, K::E2V1});
        assignValue(K::E5, minTargetRange + 5, maxTargetRange + 7);
        statsUpdate();
    }
    countDown(gc.E5Ball, counter, shinePartical.get(), leftEnemyNumber_Text.get(), false);
    if (counter < 1) {
        electricLaserDestory = true;
        nextLevelLoad();
    }
}

void levels::level_7() {
    if (setUpOnce()) bossSetUp(gameControler->boss2Ball);
    bossProgress(gameControler->boss2Ball, false);
}

void levels::level_8() {
    GC& gc = *gameControler;
    // Any of these seven kinds counts towards the single target, so the loops below go through
    // pointers to their counters.
    std::int32_t* kinds[] = {&gc.E1Ball, &gc.E2Ball, &gc.E3Ball, &gc.E4Ball, &gc.E5Ball, &gc.E6Ball, &gc.E7Ball};
    if (setUpOnce()) {
        showCounters(true, true, false, false);
        for (std::int32_t* k : kinds) *k = 0;
        gc.birds = birdsOf(_birds, {K::E1, K::E2, K::E3, K::E4, K::E5, K::E6, K::E7});
        if (leftEnemyIcon_Image && enemyIcon.size() > kAnyBirdIcon) leftEnemyIcon_Image->setSprite(enemyIcon[kAnyBirdIcon]);
        // The target is fixed, not drawn: 10 on easy, 15 on hard, 18 on god.
        counter = totalCounter = minTargetRange + 10;
        setText(leftEnemyNumber_Text, killsOf(0, totalCounter));
        // Must be set during the set-up, since showGoal runs right after it and picks the
        // no-escape sentence by this flag.
        gc.startBirdMissCheck = true;
        if (leftEnemyNumber_Text) leftEnemyNumber_Text->setFontSize(kNoEscapeFont);
        statsUpdate();
    }
    for (std::int32_t* k : kinds) {
        // No label goes to countDown because this level shows progress: with 15 to kill and 2
        // down, the text is 2/15 rather than 13.
        if (countDown(*k, counter, shinePartical.get(), nullptr, false))
            setText(leftEnemyNumber_Text, killsOf(totalCounter - counter, totalCounter));
    }
    // Handled before the win test: a bird that escapes on the frame of the last kill puts the
    // counter back to full and the level goes on.
    if (gc.birdMiss) {
        // A bird got away: the count starts over.
        gc.birdMiss = false;
        playEffect(shinePartical.get());
        counter = totalCounter = minTargetRange + 10;
        setText(leftEnemyNumber_Text, killsOf(0, totalCounter));
    }
    if (counter <= 0) {
        gc.startBirdMissCheck = false;
        gc.birdMiss = false;
        if (leftEnemyNumber_Text) leftEnemyNumber_Text->setFontSize(kCounterFont);
        nextLevelLoad();
    }
}

void levels::level_9() {
    GC& gc = *gameControler;
    if (setUpOnce()) {
        gc.birds = birdsOf(_birds, {K::E3, K::E4, K::E5, K::E6, K::E7, K::E1V1, K::E2V1, K::E8, K::E9});
        countdownSetUp(static_cast<float>(timeRangeIncrese + 40));
        statsUpdate();
    }
    // The time before the tick is kept so that a mark counts on the frame that crosses it, for
    // instance from 50.01 to 49.99. On easy the clock starts at 40 and does not cross 50, so the
    // first raise belongs to hard and god.
    const float before = timer;
    tickCountdown();
    auto passes = [&](float mark) { return before > mark && timer <= mark; };
    if (passes(50) && check2) {
        check2 = false;
        gc.enemyMaxSpeed += 0.3f;
        gc.globleEnemyBulletSpeed += 0.3f;
    }
    // Arms the second raise, which the one at 50 left disarmed. Standing between the two tests, it
    // also works when one long frame crosses both 27 and 25.
    if (passes(27)) check2 = true;
    if (passes(25) && check2) {
        check2 = false;
        gc.noOfCircleOnScreen += 1;
        gc.enemyMaxSpeed += 0.2f;
        gc.globleEnemyBulletSpeed += 0.2f;
    }
    if (timer <= 0) {
        check2 = true;
        restoreDifficulty();
        gc.startTrangleAttack = false;
        nextLevelLoad();
    }
}

void levels::level_10() {
    GC& gc = *gameControler;
    if (setUpOnce()) {
        showCounters(true, true, false, false);
        gc.E10Ball = 0;
        gc.birds = birdsOf(_birds, {K::E8, K::E9, K::E10});
        assignValue(K::E10, minTargetRange + 10, maxTargetRange + 15);
        statsUpdate();
    }
    countDown(gc.E10Ball, counter, shinePartical.get(), leftEnemyNumber_Text.get(), false);
    if (counter <= 0) nextLevelLoad();
}

void levels::level_11() {
    if (setUpOnce()) bossSetUp(gameControler->boss3Ball);
    bossProgress(gameControler->boss3Ball, true);
}

void levels::bossSetUp(std::int32_t& bossCounter) {
    GC& gc = *gameControler;
    showCounters(false, false, false, false);
    gc.birds = {engine::Template{}};  // no birds during a boss fight
    setActive(bossHealthSystem, true);
    if (bossHealthBar) bossHealthBar->setFillAmount(1);
    // Reset together with the picture, since bossProgress copies this value to the bar on the same
    // frame. The counter is cleared too, or a count left from an earlier fight would win this one
    // at once.
    gc.fillerAmount = 1;
    bossCounter = 0;
    statsUpdate();
}

// The bar follows the boss's health; its death sequence raises the counter, which wins.
void levels::bossProgress(std::int32_t& bossCounter, bool keepDisplay) {
    GC& gc = *gameControler;
    if (bossHealthBar) bossHealthBar->setFillAmount(gc.fillerAmount);
    if (bossCounter <= 0) return;
    if (currentLevel == 3) bossCounter = 0;
    if (!keepDisplay) setActive(bossHealthSystem, false);
    if (currentLevel == kLastLevel && gameManager::hardMod && !gameManager::easyMod) setText(EndPanelModText, "God");
    nextLevelLoad();
}

void levels::countdownSetUp(float seconds) {
    GC& gc = *gameControler;
    showCounters(false, false, true, false);
    timer = seconds;
    setText(two_leftEnemyNumber_Text, timeText(timer));
    // One more bird than the difficulty sets; restoreDifficulty takes it back when time is up.
    gc.noOfCircleOnScreen += 1;
}

// The countdown stands still while the level panel is up or the ship is down.
void levels::tickCountdown() {
    if (!gameControler->nowBirdSpone) return;
    timer -= engine::Time::deltaTime();
    setText(two_leftEnemyNumber_Text, timeText(timer));
}

void levels::restoreDifficulty() {
    GC& gc = *gameControler;
    // These three fields are the ones that levels raise as they run, so the other settings from
    // onStart need no restoring.
    gc.noOfCircleOnScreen = currentCircleForCurrentDiff;
    gc.enemyMaxSpeed = enemMaxSpeedForCurrentDiff;
    gc.globleEnemyBulletSpeed = globleBulletSpeedForCurrentDiff;
}

void levels::showCounters(bool first, bool firstIcon, bool second, bool secondIcon) {
    setActive(leftEnemyNumber, first);
    setActive(leftEnemyIcon, firstIcon);
    setActive(two_leftEnemyNumber, second);
    setActive(two_leftEnemyIcon, secondIcon);
}

// Kills registered since the last frame come off the target all at once; the kill counter
// itself only drops by one, so a burst of kills is felt again on the next frame.
bool levels::countDown(std::int32_t& kills, std::int32_t& target, engine::ParticleEffect* shine, engine::Text* label,
                       bool stopAtZero) {
    // Three kills waiting at a target of 10 take off 3, then 2, then 1 on successive frames: 10,
    // 7, 5, 4. The effect and the sound play on each of those frames.
    if (kills <= 0) return false;
    if (stopAtZero && target == 0) return false;
    target -= kills;
    playEffect(shine);
    soundManger::play(soundManger::counterDecrease);
    if (label) label->setText(std::to_string(target));
    kills -= 1;
    return true;
}

void levels::assignValue(BirdKind kind, int leftRange, int rightRange) {
    // The number of the kind does two jobs: it picks the icon here, and firstBird_ hands it to
    // showGoal, which looks up the name.
    const int enemyIconeNo = firstBird_ = number(kind);
    if (leftEnemyIcon_Image && enemyIconeNo < static_cast<int>(enemyIcon.size()))
        leftEnemyIcon_Image->setSprite(enemyIcon[static_cast<size_t>(enemyIconeNo)]);
    counter = engine::Random::range(leftRange, rightRange);
    setText(leftEnemyNumber_Text, std::to_string(counter));
}

void levels::two_AssignValue(BirdKind kind, int leftRange, int rightRange) {
    const int enemyIconeNo = secondBird_ = number(kind);
    if (two_leftEnemyIcon_Image && enemyIconeNo < static_cast<int>(enemyIcon.size()))
        two_leftEnemyIcon_Image->setSprite(enemyIcon[static_cast<size_t>(enemyIconeNo)]);
    two_Counter = engine::Random::range(leftRange, rightRange);
    setText(two_leftEnemyNumber_Text, std::to_string(two_Counter));
}

void levels::levelcompletePanelEdit() {
    GC& gc = *gameControler;
    gc.cameraOrignalPosition();
    setActive(slowMoButton, false);
    gc.bombDisable = true;
    // The stored health is given to the ship at the first set-up; later ones leave the ship with
    // the health it has left.
    if (onlyOneTime) {
        onlyOneTime = false;
        if (gameManager::playerLevelHealth >= 1 && _player && _player->_health) {
            _player->_health->greenBar = gameManager::playerLevelHealth;
            gameManager::playerLevelHealth = _player->_health->greenBar;
            SaveSystem::SetInt("playerLevelHealth", gameManager::playerLevelHealth);
        }
    }
    // Hidden by colour, because showCounters decides afterwards which of them are active.
    // clickStartLevel gives the colours back.
    if (leftEnemyNumber_Text) leftEnemyNumber_Text->setColor(transparent);
    if (two_leftEnemyNumber_Text) two_leftEnemyNumber_Text->setColor(transparent);
    if (leftEnemyIcon_Image) leftEnemyIcon_Image->setColor(transparent);
    if (two_leftEnemyIcon_Image) two_leftEnemyIcon_Image->setColor(transparent);
    // Stops play: clearField sweeps the field and tickCountdown stands still until the start
    // button.
    gc.nowBirdSpone = false;
    setActive(levelCompaletPanel, true);
    if (levelCompaletAnimator) levelCompaletAnimator->setBool("levelComplete", true);
    setText(killLevelComplete, "$ " + std::to_string(gameManager::killPointGameManager));
    setText(currentLevelNo, "LEVEL: " + std::to_string(currentLevel) + "-11");
    gc.circle = 0;
    // Level 0 follows no win, so it opens without fireworks.
    if (currentLevel != 0) {
        playEffect(fireCraker.get());
        for (float t : kCrackerTimes) callLater(&levels::fireCrackerSoundPlay, t);
        soundManger::play(soundManger::levelFinish);
    }
}

void levels::fireCrackerSoundPlay() { soundManger::play(soundManger::cracker); }

void levels::clickStartLevel() {
    // A second press is ignored until waitForAniamtioinEnd raises check again, which keeps a boss
    // or a pair of lasers from being created twice.
    if (!check || !gameControler) return;
    GC& gc = *gameControler;
    gc.bombDisable = false;
    const bool holdingPower = _player && _player->_UIcontroler && _player->_UIcontroler->anyPowerDrop;
    if (!holdingPower) setActive(slowMoButton, true);
    soundManger::muffleMusic(false);
    soundManger::play(soundManger::clickSound);
    if (leftEnemyIcon_Image) leftEnemyIcon_Image->setColor(engine::Color::white());
    if (two_leftEnemyIcon_Image) two_leftEnemyIcon_Image->setColor(engine::Color::white());
    if (leftEnemyNumber_Text) leftEnemyNumber_Text->setColor(textOrignalColor);
    if (two_leftEnemyNumber_Text) two_leftEnemyNumber_Text->setColor(textOrignalColor);
    if (two_Counter != 0) playEffect(rockRainPartical2.get());
    playEffect(rockRainPartical.get());
    gc.blastShake();
    // From here on clearField no longer sweeps, so enemies that appear after the press can stay on
    // the field.
    gc.nowBirdSpone = true;
    if (levelCompaletAnimator) levelCompaletAnimator->setBool("levelComplete", false);
    check = false;
    startSequence(waitForAniamtioinEnd());
}

engine::Sequence levels::waitForAniamtioinEnd() {
    // Real seconds, so slow motion does not hold the panel on screen longer.
    co_await engine::waitRealSeconds(kStartDelay);
    if (levelCompaletAnimator) levelCompaletAnimator->setBool("levelComplete", true);
    setActive(levelCompaletPanel, false);
    engine::World& w = world();
    const int boss = bossOfLevel();
    if (boss >= 0 && boss < static_cast<int>(bosses.size()) && !bosses[static_cast<size_t>(boss)].empty())
        w.instantiate(bosses[static_cast<size_t>(boss)]);
    if (timedLevel() && gameControler) gameControler->startTrangleAttack = true;
    if (currentLevel == 6) {
        electricLaserDestory = false;
        const positons* p = gameControler ? gameControler->_positions.get() : nullptr;
        // Both side positions and a laser template are needed; if one is missing the level runs
        // without lasers.
        if (p && p->sponPosition.size() > 3 && p->sponPosition[2] && p->sponPosition[3] && !electricLaser.empty()) {
            const engine::Vec3 right = p->sponPosition[3]->transform().position();
            const engine::Vec3 left = p->sponPosition[2]->transform().position();
            // The right position sets the height for both lasers. With positions at x 3 and -3 and
            // y 6, they stand at x 2.8 and -2.8 and y 1.
            const float y = right.y - kLaserDrop;
            w.instantiate(electricLaser, {right.x - kLaserInset, y, 0}, {});
            w.instantiate(electricLaser, {left.x + kLaserInset, y, 0}, {});
        }
    }
    check = true;
}

void levels::nextLevelLoad() {
    soundManger::muffleMusic(true);
    currentLevel += 1;
    gameManager::currentLevel = currentLevel;
    SaveSystem::SetInt("currentLevel", currentLevel);
    // The points of the level reach the wallet and the store here, before the next set-up writes
    // the wallet on the panel. The key keeps its space at the end, as in the shop.
    gameManager::killPointGameManager = gameControler->killPoint;
    SaveSystem::SetInt("killPointGameManager ", gameManager::killPointGameManager);
    oneTimeCheckBaby = true;
    ++levelsWon;
}

void levels::statsUpdate() {
    // Called at set-up, so reaching a level is enough to record it, and replaying a lower one
    // changes nothing.
    if (gameManager::maxLevelReach >= currentLevel) return;
    gameManager::maxLevelReach = currentLevel;
    SaveSystem::SetInt("maxLevelReach", currentLevel);
}

void levels::endScreen() {
    // These two lines repeat on each frame of the end screen; the flag below lets the rest run
    // once.
    setActive(bossHealthSystem, false);
    setActive(levelCompaletPanel, false);
    if (!oneTimeCheckBaby) return;
    oneTimeCheckBaby = false;
    endScreenReached = true;
    // The member currentLevel stays at 12, so the end screen remains up. The zero is picked up
    // when onCreate next runs.
    gameManager::currentLevel = 0;
    gameManager::maxLevelReach = 0;
    SaveSystem::SetInt("currentLevel", 0);
    SaveSystem::SetInt("maxLevelReach", 0);
    engine::GameObject* panel = nullptr;
    // Moves one step along easy, hard, god and back to easy, leaving one flag set. With no flag
    // set the progress is still cleared, but no panel opens.
    if (gameManager::godMod) {
        gameManager::easyMod = true, gameManager::hardMod = false, gameManager::godMod = false;
        panel = finalTheEndPanel.get();
    } else if (gameManager::hardMod) {
        gameManager::easyMod = false, gameManager::hardMod = false, gameManager::godMod = true;
        panel = theEndPanel.get();
    } else if (gameManager::easyMod) {
        gameManager::easyMod = false, gameManager::hardMod = true, gameManager::godMod = false;
        panel = theEndPanel.get();
    } else {
        return;
    }
    SaveSystem::SetBool("easyMod", gameManager::easyMod);
    SaveSystem::SetBool("hardMod", gameManager::hardMod);
    SaveSystem::SetBool("godMod", gameManager::godMod);
    if (panel) panel->setActive(true);
}


void levels::registerReport() {
    engine::Report::addSection("campaign", [](engine::World& w) -> engine::Json {
        levels* l = w.findComponent<levels>();
        if (!l) return nullptr;
        const Difficulty* d = playedDifficulty();
        engine::Json out = engine::Json::object();
        out.set("level", l->currentLevel);
        out.set("difficulty", d ? d->name : "none");
        out.set("maxLevelReach", gameManager::maxLevelReach);
        // The label of a hidden counter may still hold an older level's text, so a target is
        // reported as null unless its counter is shown.
        const bool first = l->leftEnemyNumber && l->leftEnemyNumber->activeSelf();
        const bool second = l->two_leftEnemyNumber && l->two_leftEnemyNumber->activeSelf();
        out.set("target", first && l->leftEnemyNumber_Text ? engine::Json(l->leftEnemyNumber_Text->text()) : engine::Json(nullptr));
        out.set("secondTarget", second && l->two_leftEnemyNumber_Text ? engine::Json(l->two_leftEnemyNumber_Text->text()) : engine::Json(nullptr));
        const bool timed = l->currentLevel == 5 || l->currentLevel == 9;
        out.set("countdown", timed ? engine::Json(l->timer) : engine::Json(nullptr));
        out.set("levelsWon", l->levelsWon);
        out.set("endScreen", l->endScreenReached);
        return out;
    });
}
