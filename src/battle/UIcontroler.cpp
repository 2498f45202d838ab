/*
 * Runs the battle HUD: button operations act on the ship, the controller and the saved state,
 * while onFrame advances the drop countdown, the overlay, the stick and the slow motion charge.
 * onCreate finds the controller and onStart the ship, and most later uses check for null. The flag
 * check links the slow motion button, its timed sequence and the charge indicator, and the
 * indicator in turn sets the flags that fade the overlay. Powers pass through holdPower until
 * powerUse releases them. The exits update the state they need before loading another scene.
 */
#include "battle/UIcontroler.h"

#include <cmath>

#include "battle/BattleStats.h"
#include "battle/GC.h"
#include "battle/health.h"
#include "battle/playerMove.h"
#include "platform/ads/AdService.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/device/NetworkReachability.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "services/ReplayViewer.h"
#include "platform/ui/Mask.h"
#include "powers/PowerStats.h"
#include "services/adServiceStarter.h"
#include "services/fullScreenAdHook.h"
#include "services/soundManger.h"
#include "state/SaveSystem.h"
#include "state/gameManager.h"
#include "wiring/Names.h"

namespace {

// Moves p toward t by at most d.
float moveToward(float p, float t, float d) {
    // Landing exactly on t prevents overshoot: with d = 0.56, 10 goes to 9.44 toward 0, and 0.3
    // goes straight to 0.
    if (std::fabs(t - p) <= d) return t;
    return p + (t > p ? d : -d);
}

// A whole number from `from` to `to`, both included.
int wholeFromTo(int from, int to) { return engine::Random::range(from, to + 1); }

}  // namespace

// Binds the buttons' operation names to methods. Other behaviours can start them by name too, as
// PauseMenu does through callOperation.
UIcontroler::UIcontroler() {
    expose(ops::playerFire, [this] { playerFire(); });
    expose(ops::slowButtonDown, [this] { slowButtonDown(); });
    expose(ops::powerUse, [this] { powerUse(); });
    expose(ops::batteryUseButton, [this] { batteryUseButton(); });
    expose(ops::startAgainButton, [this] { startAgainButton(); });
    expose(ops::startAgain, [this] { startAgain(); });
    expose(ops::mainManu, [this] { mainManu(); });
    expose(ops::saveGame, [this] { saveGame(); });
    expose(ops::killModHomeWithoutAd, [this] { killModHomeWithoutAd(); });
    expose(ops::startAgainKillerMod, [this] { startAgainKillerMod(); });
    // The battle as it went, up to the ship going down, in a window of its own.
    expose(ops::watchReplay, [] { ReplayViewer::watchCurrent(); });
}

void UIcontroler::onCreate() {
    PowerStats::reset();
    gameManager* gm = gameManager::instance.get();
    // An ad can be loaded only once the service is up; otherwise this battle starts the
    // initialization instead.
    if (engine::Ads::service().isInitialized()) {
        if (gm && gm->_fullScreenAdHook) gm->_fullScreenAdHook->LoadAd();
    } else if (gm && gm->_adServiceStarter) {
        gm->_adServiceStarter->InitializeAds();
    }
    setActive(loadingScene, false);
    timeStartLerPing = engine::Time::time();
    slomoBlackScreenColor.a = 0;
    if (slomoBlackScreen) slomoBlackScreen->setColor(slomoBlackScreenColor);
    if (engine::GameObject* c = world().find(names::gameController)) gameControler = c->getComponent<GC>();
}

// Luck shortens the wait: with luck 0 it is 20 to 24, with luck 5 it is 15 to 19, both ends
// included.
void UIcontroler::drawDropTime() { dropTime = static_cast<float>(wholeFromTo(20 - gameManager::luck, 24 - gameManager::luck)); }

void UIcontroler::onStart() {
    drawDropTime();
    if (MeteorFallPosition) {
        meteorX = MeteorFallPosition->transform().position().x;
        meteorY = MeteorFallPosition->transform().position().y;
    }
    // These are the values restoreTime goes back to, so they have to be taken before slow motion
    // first changes them.
    startFixedDeltaTime = engine::Time::fixedDeltaTime();
    startTimeScale = engine::Time::timeScale();
    if (engine::GameObject* ship = world().findWithTag(tags::player)) _player = ship->getComponent<playerMove>();
    // The first flag set wins, in the order easy, hard, god; with none set the backgrounds stay as
    // the scene has them.
    if (gameManager::easyMod) {
        setActive(snowBG, true), setActive(fireBG, false), setActive(magicBG, false);
    } else if (gameManager::hardMod) {
        setActive(snowBG, false), setActive(fireBG, true), setActive(magicBG, false);
    } else if (gameManager::godMod) {
        setActive(snowBG, false), setActive(fireBG, false), setActive(magicBG, true);
    }
}

void UIcontroler::onFrame() {
    dropTimer();
    fadeOverlay();
    snapStick();
    chargeIndicator();
}

void UIcontroler::dropTimer() {
    // The countdown stands still while a power is held, and also while no birds spawn, so it goes
    // on from where it stopped.
    if (!(gameManager::shildUnlock || gameManager::meteorUnlock) || anyPowerDrop) return;
    if (!gameControler || !gameControler->nowBirdSpone) return;
    dropTime -= engine::Time::deltaTime();
    if (dropTime > 0) return;
    // Places are whole numbers scaled by the lane width: with a width of 0.5, -9 to 8 becomes -4.5
    // to 4.
    const float x = static_cast<float>(wholeFromTo(-9, 8)) * dropLaneWidth;
    const float y = meteorY + static_cast<float>(wholeFromTo(0, 3));
    world().instantiate(dropPower, {x, y, 0});
    drawDropTime();
}

void UIcontroler::fadeOverlay() {
    // The fixed step shrinks with slow motion. From a base of 0.02 and a factor of 0.1, the
    // overlay darkens by 2 * 0.002 = 0.004 a frame, and clears by 0.7 * 0.02 = 0.014 a frame once
    // time is restored.
    const float step = engine::Time::fixedDeltaTime();
    if (startBlackScrren) {
        if (slomoBlackScreenColor.a >= 0.2f) startBlackScrren = false;
        slomoBlackScreenColor.a += engine::clamp01(2 * step);
        if (slomoBlackScreen) slomoBlackScreen->setColor(slomoBlackScreenColor);
    }
    if (offBlackScrren) {
        if (slomoBlackScreenColor.a <= 0) {
            slomoBlackScreenColor.a = 0;
            offBlackScrren = false;
        }
        slomoBlackScreenColor.a -= engine::clamp01(0.7f * step);
        if (slomoBlackScreen) slomoBlackScreen->setColor(slomoBlackScreenColor);
    }
}

void UIcontroler::snapStick() {
    if (!_snapX) return;
    const float angle = _player ? _player->angle : 0.5f;
    // The stick snaps sideways while its vertical value is below the ship's angle, or below 0.5
    // when there is no ship.
    _snapX->setSnapHorizontal(_snapX->vertical() < angle);
}

void UIcontroler::chargeIndicator() {
    if (!slowMoMask) return;
    // The mask's top padding is the charge: 0 is fully charged, 180 is used up.
    const float p = slowMoMask->padding().top;
    float next;
    if (check) {
        // The cast drops the fraction, so anything below 1 counts as charged. slowButtonDown makes
        // the same test, so the button works again exactly when the recovery stops here.
        if (static_cast<int>(p) == 0) return;  // charged
        startBlackScrren = false;
        offBlackScrren = true;
        // Steps are per frame. A duration of 3 and a fixed step of 0.02 give 3 * 0.02 + 0.5 =
        // 0.56, so a full recovery from 180 takes about 320 frames.
        next = moveToward(p, 0, gameManager::slowForHowMuchSec * engine::Time::fixedDeltaTime() + 0.5f);
    } else {
        startBlackScrren = true;
        offBlackScrren = false;
        // A longer duration drains more slowly: 3 gives 1.5 / -2.22222 + 2, about 1.325 a frame,
        // while 1.5 gives 2.
        next = moveToward(p, 180, (gameManager::slowForHowMuchSec - 1.5f) / -2.22222f + 2);
    }
    // The mask keeps the charge between frames: what is written here is read back as the top
    // padding on the next one.
    slowMoMask->setPadding({0, 0, 0, next});
    maskPeddingNo = next;
    currentMaskPeddingNo = p;
}

void UIcontroler::playerFire() {
    if (gameControler) gameControler->smallBlastShake2();
    if (_player) {
        _player->nosalmove();
        _player->shoot();
    }
}

// Works as a toggle: the first press starts slow motion if it is charged, and a press while it
// runs ends it early.
void UIcontroler::slowButtonDown() {
    if (check) {
        if (slowMoMask && static_cast<int>(slowMoMask->padding().top) != 0) return;  // still recovering
        soundManger::muffleMusic(true);
        check = false;
        engine::Time::setTimeScale(slowDownFactor);
        // The physics step shrinks by the same factor as time, so physics keeps its number of
        // steps per real second: at 0.1, a step of 0.02 becomes 0.002.
        engine::Time::setFixedDeltaTime(startFixedDeltaTime * slowDownFactor);
        slowSequence_ = startSequence(slowForSec());
        return;
    }
    if (gameControler && gameControler->nowBirdSpone) soundManger::muffleMusic(false);
    // Without this the old wait would run on and could cut short a slow motion started later.
    stopSequence(slowSequence_);
    restoreTime();
    check = true;
}

engine::Sequence UIcontroler::slowForSec() {
    // Real seconds, because scaled time would stretch the wait: at a factor of 0.1, 3 seconds
    // would last 30.
    co_await engine::waitRealSeconds(gameManager::slowForHowMuchSec);
    restoreTime();
    if (gameControler && gameControler->nowBirdSpone) soundManger::muffleMusic(false);
    check = true;
}

void UIcontroler::restoreTime() {
    engine::Time::setTimeScale(startTimeScale);
    engine::Time::setFixedDeltaTime(startFixedDeltaTime);
}

// The power goes on the button with its own number: a drop caught after a boss put its power
// there (or the other way round) releases what the button shows.
void UIcontroler::holdPower(int power) {
    // The number also indexes the four button sprites, unchecked, so it has to be 0 to 3.
    whatPowerUse = power;
    // Holds back the drop countdown until the power is used.
    anyPowerDrop = true;
    if (powerButtonImage) powerButtonImage->setSprite(powerSpriteForButton[static_cast<size_t>(power)]);
    setActive(slomoButton, false);
    setActive(powerButton, true);
}

// These numbers are shared by the sprite array, the cases in powerUse and the counters in
// PowerStats::used, so a change of order has to be made in all of them.
void UIcontroler::materoEnable() { holdPower(0); }
void UIcontroler::powerShildEnable() { holdPower(1); }
void UIcontroler::bombEnable() { holdPower(2); }
void UIcontroler::lazerEnable() { holdPower(3); }

void UIcontroler::powerUse() {
    // The bomb would be taken away at once (a boss's death, a level's end): it stays held.
    if (whatPowerUse == 2 && gameControler && gameControler->bombDisable) return;
    // Frees the button for slow motion again and lets the drop countdown go on.
    anyPowerDrop = false;
    setActive(slomoButton, true);
    setActive(powerButton, false);
    if (whatPowerUse >= 0 && whatPowerUse < 4) ++PowerStats::used[static_cast<size_t>(whatPowerUse)];
    switch (whatPowerUse) {
        case 0: meteorShower(); break;
        case 1:
            if (gameControler) gameControler->ShildOn = true;
            if (_player) _player->powerShildUse();
            break;
        case 2: setActive(bomb, true); break;
        case 3:
            if (gameControler) gameControler->lazerOn = true;
            if (_player) _player->lazerUse();
            break;
        default: break;
    }
}

void UIcontroler::meteorShower() {
    engine::World& w = world();
    // Slot 0 falls exactly once, in the middle; the loop below draws from slots 1 to 3 only.
    w.instantiate(meteorGameObject[0], {0, meteorY + static_cast<float>(wholeFromTo(0, 3)), 0});
    for (int i = 0; i < gameManager::mateorNumber; ++i) {
        const int slot = wholeFromTo(1, 3);
        const float x = static_cast<float>(wholeFromTo(-12, 11)) * meteorLaneWidth;
        // The start height rises with i, so the meteors arrive spread out: the first starts 0 to 3
        // above meteorY, the fifth 4 to 7.
        const float y = meteorY + static_cast<float>(wholeFromTo(i, i + 3));
        w.instantiate(meteorGameObject[static_cast<size_t>(slot)], {x, y, 0});
    }
}

// With withCollider the ship is back in play at once. Without it only the panel, health flag and
// colours change, and batteryUseButton2 has to do the rest.
void UIcontroler::reviveShip(bool withCollider) {
    if (!gameControler) return;
    setActive(gameControler->gameOverPannel, false);
    gameControler->nowPlayerFullHealth = true;
    if (gameControler->playerBody_SR) gameControler->playerBody_SR->setColor(gameControler->non_TransparenColor);
    if (gameControler->nosalBody_SR) gameControler->nosalBody_SR->setColor(gameControler->non_TransparenColor);
    if (withCollider) {
        setActive(gameControler->slowmoBullton, true);
        setActive(gameControler->fireButton, true);
        if (gameControler->body_BoxCollider) gameControler->body_BoxCollider->setEnabled(true);
        gameControler->nowBirdSpone = true;
        // The down state ends here as after the battery revive: the bosses fire again.
        gameControler->playerRemove = false;
    }
}

void UIcontroler::batteryUseButton() {
    soundManger::play(soundManger::clickSound);
    // With no battery left the press only clicks and the panel stays open.
    if (gameManager::currentNoOfBattery <= 0) return;
    soundManger::muffleMusic(false);
    soundManger::play(soundManger::bigBlast);
    gameManager::currentNoOfBattery -= 1;
    ++BattleStats::batteriesUsed;
    SaveSystem::SetInt("currentNoOfBattery", gameManager::currentNoOfBattery);
    reviveShip(false);
    if (gameControler && gameControler->responeEffect) gameControler->responeEffect->play();
    // The buttons, the collider and the spawning come back a second later, giving the respawn
    // effect time to play first.
    callLater(&UIcontroler::batteryUseButton2, 1.0f);
}

void UIcontroler::batteryUseButton2() {
    if (!gameControler) return;
    setActive(gameControler->slowmoBullton, true);
    setActive(gameControler->fireButton, true);
    if (gameControler->body_BoxCollider) gameControler->body_BoxCollider->setEnabled(true);
    gameControler->nowBirdSpone = true;
    gameControler->playerRemove = false;
}

void UIcontroler::startAgainButton() {
    soundManger::play(soundManger::clickSound);
    reviveShip(true);
}

void UIcontroler::saveShipHealth() {
    // Without a ship or its health, 0 is stored.
    gameManager::playerLevelHealth = _player && _player->_health ? _player->_health->greenBar : 0;
    SaveSystem::SetInt("playerLevelHealth", gameManager::playerLevelHealth);
}

void UIcontroler::startAgain() {
    soundManger::play(soundManger::clickSound);
    gameManager::currentLevel = 0;
    SaveSystem::SaveToDisk();
    world().scenes().load("gameScene1");
}

// Gives up the run: the level goes back to 0 in memory and in the save, while the ship's health is
// kept.
void UIcontroler::mainManu() {
    soundManger::play(soundManger::clickSound);
    gameManager::currentLevel = 0;
    SaveSystem::SetInt("currentLevel", 0);
    saveShipHealth();
    // Slow motion may still be running at this point, so time returns to normal before the menu
    // loads.
    restoreTime();
    setActive(loadingScene, true);
    if (!engine::NetworkReachability::internetReachable()) gameManager::giveOfflineAlert = true;
    SaveSystem::SaveToDisk();
    world().scenes().load("mainManu");
}

// Unlike mainManu it leaves currentLevel as it is. It also shows an ad and sets one of two alerts,
// depending on whether the internet is reachable.
void UIcontroler::saveGame() {
    soundManger::play(soundManger::clickSound);
    saveShipHealth();
    restoreTime();
    setActive(loadingScene, true);
    gameManager* gm = gameManager::instance.get();
    if (gm && gm->_fullScreenAdHook) gm->_fullScreenAdHook->ShowAd();
    if (engine::NetworkReachability::internetReachable())
        gameManager::giveSaveDataAlert = true;
    else
        gameManager::giveOfflineAlert = true;
    SaveSystem::SaveToDisk();
    world().scenes().load("mainManu");
}

// Leaves the level and the stored ship health untouched.
void UIcontroler::killModHomeWithoutAd() {
    soundManger::play(soundManger::clickSound);
    restoreTime();
    setActive(loadingScene, true);
    if (!engine::NetworkReachability::internetReachable()) gameManager::giveOfflineAlert = true;
    SaveSystem::SaveToDisk();
    world().scenes().load("mainManu");
}

void UIcontroler::startAgainKillerMod() {
    soundManger::play(soundManger::clickSound);
    world().scenes().load("killMod");
}
