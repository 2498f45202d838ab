/*
 * Steps an endless wave mode once per frame, with the GC as the state it shares with the rest of
 * the battle. onCreate resets the screen and onStart leaves play stopped until killModStartButton
 * raises nowBirdSpone. onFrame then chooses by that flag: whilePlaying fills the bar and calls
 * nextWave, while afterDeath pays the wave bonus and counts it up on the labels. oneTimeBoneAdd
 * passes between the two, so a death pays once and resumed play arms the payment again.
 * showKillPoint is just the displayed amount and trails the real wallet.
 */
#include "modes/killMod.h"

#include <cmath>
#include <string>

#include "battle/GC.h"
#include "platform/core/Report.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/soundManger.h"
#include "state/SaveSystem.h"
#include "state/gameManager.h"
#include "wiring/Names.h"

using K = BirdKind;

namespace {

constexpr std::int32_t kBonusPerWave = 50;
// whilePlaying adds the fixed step once per frame. A step of 0.02 adds 0.001, so 1000 frames fill
// the bar.
constexpr float kWavePace = 0.05f;      // bar per second of physics step
constexpr float kSpeedStep = 0.05f;     // per wave
constexpr float kRangeStep = 0.05f;     // every tenth wave
constexpr std::int32_t kRangeWaves = 10;
constexpr float kBonusDelay = 1.2f;     // scaled seconds before the count-up
constexpr float kBannerTime = 4.0f;     // scaled seconds the wave banner shows
constexpr std::int32_t kTrianglesFrom = 5;
// A session can run for hours: the store reaches the disk at least this often while playing
// (in real seconds), so a crash or a power cut never loses more.
constexpr double kSaveEvery = 60;

// The whole number a value rounds to, halves to even, as the game compares it.
long roundedWallet(double v) { return std::lrint(v); }

void setText(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (t) t->setText(s);
}

}  // namespace

killMod::killMod() {
    expose(ops::killModStartButton, [this] { killModStartButton(); });
}

std::string killMod::walletText(double value) { return "$ " + std::to_string(roundedWallet(value)); }

void killMod::onCreate() {
    noOfCircleIncrease = kRangeWaves;
    waveBonesPervesAdded = 0;
    oneTimeBoneAdd = true;
    setActive(waveLevelBackAnimtionGO, false);
    engine::GameObject& self = gameObject();
    if (self.childCount() > 0) kills = self.child(0).getComponent<engine::Text>();
    if (self.childCount() > 1) waveTimer = &self.child(1);
    // Starts level with the wallet, so the labels do not count up from zero when the mode opens.
    showKillPoint = static_cast<double>(gameManager::killPointGameManager);
    if (engine::GameObject* c = world().find(names::gameController)) gameControler = c->getComponent<GC>();
    setText(kills, walletText(showKillPoint));
    setText(startKillText, walletText(showKillPoint));
    setActive(scorePanel, false);
    if (gameControler) gameControler->startTrangleAttack = false;
    // A restart: what the last session earned goes to disk before the next one begins.
    SaveSystem::SaveToDisk();
}

void killMod::onStart() {
    setActive(KillModStartPanel, true);
    // The bar must start empty: onFrame takes a bar above zero with play stopped as a death, and
    // would pay a bonus behind the start panel.
    if (waveFiller) waveFiller->setFillAmount(0);
    setActive(waveTimer, false);
    if (gameControler) gameControler->nowBirdSpone = false;
    setActive(healthBar, false);
    if (gameControler) gameControler->birds = birdsOf(_birds, {K::E1, K::E2});
}

void killMod::killModStartButton() {
    soundManger::muffleMusic(false);
    setActive(healthBar, true);
    setActive(scorePanel, true);
    setActive(KillModStartPanel, false);
    if (gameControler) gameControler->nowBirdSpone = true;
    setActive(waveTimer, true);
}

void killMod::onFrame() {
    // The methods called from here use these two without checking them again.
    if (!gameControler || !waveFiller) return;
    if (!gameControler->nowBirdSpone && waveFiller->fillAmount() > 0) afterDeath();
    if (gameControler->nowBirdSpone) {
        whilePlaying();
        saveNowAndThen();
    }
}

void killMod::saveNowAndThen() {
    // Unscaled time keeps the interval in real seconds during slow motion.
    playSinceSaved += world().clock().unscaledDeltaTime;
    if (playSinceSaved < kSaveEvery) return;
    playSinceSaved = 0;
    SaveSystem::SaveToDisk();
}

void killMod::afterDeath() {
    GC& gc = *gameControler;
    // The body runs once per death. At wave 7 it adds 7 * 50 = 350 points to killPoint.
    if (oneTimeBoneAdd) {
        oneTimeBoneAdd = false;
        setText(BonenusText, std::to_string(waveLevel) + "x Bones");
        gc.startTrangleAttack = false;
        // Holds the count-up back for 1.2 seconds, until stopToAddBones clears it.
        stopToAddImedatelyBones = true;
        callLater(&killMod::stopToAddBones, kBonusDelay);
        gc.killPoint += waveLevel * kBonusPerWave;
        bonusPaid += waveLevel * kBonusPerWave;
    }
    // Both sides are whole numbers, so the easing ends: a shown 999.6 already rounds to 1000 and
    // matches.
    if (gc.killPoint != roundedWallet(showKillPoint) && !stopToAddImedatelyBones) {
        // A 0.02 second frame closes a tenth of the gap. The clamp keeps a frame longer than 0.2
        // seconds from shooting past the wallet.
        const float t = engine::clamp01(engine::Time::deltaTime() * 5);
        showKillPoint += (static_cast<double>(gc.killPoint) - showKillPoint) * t;
        soundManger::play(soundManger::bonusIncrese);
        showWallet();
    }
}

void killMod::whilePlaying() {
    GC& gc = *gameControler;
    const float step = engine::Time::fixedDeltaTime();
    waveFiller->setFillAmount(waveFiller->fillAmount() + step * kWavePace);
    if (waveFiller->fillAmount() >= 1) nextWave();

    // The size eases back here while a changing wallet adds a point below, which makes the label
    // swell as points come in and settle afterwards.
    if (kills && kills->fontSize() != static_cast<float>(origanlKillPointSize)) {
        const float size = kills->fontSize();
        kills->setFontSize(size + (static_cast<float>(origanlKillPointSize) - size) * engine::clamp01(step * 5));
    }
    if (gameManager::killPointGameManager != roundedWallet(showKillPoint)) {
        const float t = engine::clamp01(engine::Time::deltaTime() * 5);
        showKillPoint += (static_cast<double>(gameManager::killPointGameManager) - showKillPoint) * t;
        if (kills) kills->setFontSize(kills->fontSize() + 1);
        showWallet();
    }
    // True when play resumes after a death: the payment is armed for the next one, and from wave 5
    // the triangle attack that afterDeath stopped comes back.
    if (!oneTimeBoneAdd) {
        if (waveLevel >= kTrianglesFrom && !gc.startTrangleAttack) gc.startTrangleAttack = true;
        oneTimeBoneAdd = true;
        stopToAddImedatelyBones = true;
    }
}

void killMod::nextWave() {
    GC& gc = *gameControler;
    waveFiller->setFillAmount(0);
    ++waveLevel;
    soundManger::play(soundManger::counterDecrease);
    // The best wave is stored as soon as it is beaten, so it does not depend on the run ending in
    // a death.
    if (gameManager::killModScore < waveLevel) {
        gameManager::killModScore = waveLevel;
        SaveSystem::SetInt("killModScore", waveLevel);
    }
    const std::string label = std::to_string(waveLevel) + "x";
    setText(waveLevelBackAnimtionText, label);
    setActive(waveLevelBackAnimtionGO, true);
    callLater(&killMod::waveNumberAnimtionDesable, kBannerTime);
    setText(waveLevelText, label);
    gc.globleEnemyBulletSpeed += kSpeedStep;
    gc.enemyMinSpeed += kSpeedStep;
    gc.enemyMaxSpeed += kSpeedStep;
    // Met at wave 10; the limit then moves to 20, 30 and so on.
    if (waveLevel >= noOfCircleIncrease) {
        gc.enemyLowMagnitude += kRangeStep;
        gc.enemyHighMagnitude += kRangeStep;
        gc.enemyLowAmplitude += kRangeStep;
        gc.enemyHighAmplitude += kRangeStep;
        noOfCircleIncrease += kRangeWaves;
    }
    applyWaveMix();
}

void killMod::applyWaveMix() {
    GC& gc = *gameControler;
    // Relies on the wave rising by one, since a skipped number would skip its change. Waves
    // without a case keep the previous mix, so wave 3 plays wave 2's birds and the mix of wave 14
    // lasts from there on.
    switch (waveLevel) {
        case 2: gc.birds = birdsOf(_birds, {K::E1, K::E2, K::E1V1, K::E2V1}); break;
        case 4: gc.birds = birdsOf(_birds, {K::E1, K::E2, K::E1V1, K::E2V1, K::E3, K::E4}); break;
        case 5:
            gc.startTrangleAttack = true;
            gc.birds = birdsOf(_birds, {K::E1V1, K::E2V1, K::E3, K::E4});
            break;
        case 7: gc.noOfCircleOnScreen += 1; break;
        case 8: gc.birds = birdsOf(_birds, {K::E3, K::E4, K::E5, K::E6, K::E7}); break;
        case 10: gc.birds = birdsOf(_birds, {K::E3, K::E4, K::E5, K::E6, K::E7, K::E8, K::E9}); break;
        case 14: gc.birds = birdsOf(_birds, {K::E3, K::E4, K::E5, K::E6, K::E7, K::E8, K::E9, K::E10}); break;
        default: break;
    }
}


void killMod::showWallet() {
    const std::string text = walletText(showKillPoint);
    setText(kills, text);
    setText(afterDiekillShow, text);
}

void killMod::waveNumberAnimtionDesable() { setActive(waveLevelBackAnimtionGO, false); }

// The game over's bonus has reached the wallet and the store by now.
void killMod::stopToAddBones() {
    stopToAddImedatelyBones = false;
    SaveSystem::SaveToDisk();
    playSinceSaved = 0;
}

void killMod::registerReport() {
    engine::Report::addSection("killMode", [](engine::World& w) -> engine::Json {
        killMod* k = w.findComponent<killMod>();
        if (!k) return nullptr;
        engine::Json out = engine::Json::object();
        out.set("wave", k->waveLevel);
        out.set("bestWave", gameManager::killModScore);
        out.set("bonusPaid", k->bonusPaid);
        return out;
    });
}
