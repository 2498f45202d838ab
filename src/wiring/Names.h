#pragma once

#include "platform/render/Camera.h"

// The names and tags by which the game's objects find each other. The content gives them to
// the objects it builds and the behaviours look them up, both through these constants, so a
// lookup cannot drift from the object it means. The spellings are the designers' own.

namespace names {

inline constexpr const char* gameController = "gameController";
inline constexpr const char* position = "position";
inline constexpr const char* levels = "levels";
inline constexpr const char* health = "health";
inline constexpr const char* nosal = "nosal";
inline constexpr const char* loadingScreen = "loadingScreen";

// Every name above, for the wiring check.
inline constexpr const char* all[] = {
    gameController, position, levels, health, nosal, loadingScreen,
};

}  // namespace names

namespace tags {

inline constexpr const char* player = "player";
inline constexpr const char* enemy = "enemy";
inline constexpr const char* boss = "boss";
inline constexpr const char* bullet = "bullet";
inline constexpr const char* playerBullet = "playerBullet";
inline constexpr const char* trangle = "trangle";
inline constexpr const char* bombBiredKiller = "bombBiredKiller";
inline constexpr const char* powerDrop = "powerDrop";
inline constexpr const char* cameraBorder = "cameraBorder";
inline constexpr const char* joyStick = "joyStick";
inline constexpr const char* UIControler = "UIControler";
inline constexpr const char* dot = "dot";
// The engine looks through the camera with this tag.
inline constexpr const char* MainCamera = engine::Camera::mainTag;

// Every tag above, for the wiring check.
inline constexpr const char* all[] = {
    player, enemy, boss, bullet, playerBullet, trangle, bombBiredKiller,
    powerDrop, cameraBorder, joyStick, UIControler, dot, MainCamera,
};

}  // namespace tags

namespace ops {

// The operations the game's behaviours expose to buttons, sliders and input scripts. Each
// behaviour exposes its own under these names and every binding names them here, so a
// misspelt binding does not compile. Recordings and input scripts use the same spellings.

// The menu's buttons and sliders (mainManu).
inline constexpr const char* loadGame = "loadGame";
inline constexpr const char* loadKillerMod = "loadKillerMod";
inline constexpr const char* loadings = "loadings";
inline constexpr const char* clickOnPlay = "clickOnPlay";
inline constexpr const char* clickOnPlayBack = "clickOnPlayBack";
inline constexpr const char* aboutSection = "aboutSection";
inline constexpr const char* settingSection = "settingSection";
inline constexpr const char* fpsSelection = "fpsSelection";
inline constexpr const char* stats = "stats";
inline constexpr const char* replays = "replays";
inline constexpr const char* watchReplay = "watchReplay";
inline constexpr const char* upgrade = "upgrade";
inline constexpr const char* upgradeBack = "upgradeBack";
inline constexpr const char* upgradePageNextAnimation = "upgradePageNextAnimation";
inline constexpr const char* upgradePagePreAnimation = "upgradePagePreAnimation";
inline constexpr const char* killShow = "killShow";
inline constexpr const char* tutorialNextButton = "tutorialNextButton";
inline constexpr const char* appClose = "appClose";
inline constexpr const char* musicSliderChanged = "musicSliderChanged";
inline constexpr const char* sfxSliderChanged = "sfxSliderChanged";
inline constexpr const char* batteryBuyButton = "batteryBuyButton";
inline constexpr const char* fireRateUpgradeButton = "fireRateUpgradeButton";
inline constexpr const char* slowMoUpgradeButton = "slowMoUpgradeButton";
inline constexpr const char* speed = "speed";
inline constexpr const char* meteorUnlock = "meteorUnlock";
inline constexpr const char* luck = "luck";
inline constexpr const char* threePowerCondition = "threePowerCondition";
inline constexpr const char* playerSelection = "playerSelection";

// The battle HUD's buttons (UIcontroler).
inline constexpr const char* playerFire = "playerFire";
inline constexpr const char* slowButtonDown = "slowButtonDown";
inline constexpr const char* powerUse = "powerUse";
inline constexpr const char* batteryUseButton = "batteryUseButton";
inline constexpr const char* startAgainButton = "startAgainButton";
inline constexpr const char* startAgain = "startAgain";
inline constexpr const char* mainManu = "mainManu";
inline constexpr const char* saveGame = "saveGame";
inline constexpr const char* killModHomeWithoutAd = "killModHomeWithoutAd";
inline constexpr const char* startAgainKillerMod = "startAgainKillerMod";

// The pause panel and its questions (PauseMenu).
inline constexpr const char* pauseGame = "pauseGame";
inline constexpr const char* resumeGame = "resumeGame";
inline constexpr const char* askLeave = "askLeave";
inline constexpr const char* leaveYes = "leaveYes";
inline constexpr const char* leaveNo = "leaveNo";
inline constexpr const char* askRestart = "askRestart";
inline constexpr const char* restartYes = "restartYes";
inline constexpr const char* restartNo = "restartNo";

// The directors' start buttons (levels, killMod).
inline constexpr const char* clickStartLevel = "clickStartLevel";
inline constexpr const char* killModStartButton = "killModStartButton";

// The services: ads, the store link, the screen lock.
inline constexpr const char* InitializeAds = "InitializeAds";
inline constexpr const char* LoadAd = "LoadAd";
inline constexpr const char* ShowAd = "ShowAd";
inline constexpr const char* openPlayStoreLink = "openPlayStoreLink";
inline constexpr const char* clickOn = "clickOn";
inline constexpr const char* clickOff = "clickOff";

// Every operation above, for the wiring check.
inline constexpr const char* all[] = {
    loadGame, loadKillerMod, loadings, clickOnPlay, clickOnPlayBack, aboutSection, settingSection,
    fpsSelection, stats, replays, watchReplay, upgrade, upgradeBack, upgradePageNextAnimation, upgradePagePreAnimation,
    killShow, tutorialNextButton, appClose, musicSliderChanged, sfxSliderChanged, batteryBuyButton,
    fireRateUpgradeButton, slowMoUpgradeButton, speed, meteorUnlock, luck, threePowerCondition,
    playerSelection, playerFire, slowButtonDown, powerUse, batteryUseButton, startAgainButton,
    startAgain, mainManu, saveGame, killModHomeWithoutAd, startAgainKillerMod, pauseGame,
    resumeGame, askLeave, leaveYes, leaveNo, askRestart, restartYes, restartNo, clickStartLevel,
    killModStartButton, InitializeAds, LoadAd, ShowAd, openPlayStoreLink, clickOn, clickOff,
};

}  // namespace ops
