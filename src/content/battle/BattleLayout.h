#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Vec2.h"
#include "wiring/Names.h"

// The designers' values of the battle scenes: sizes, speeds, colours and the HUD layout.
namespace battle {

// Camera: a portrait 9:16 view, 10 units high.
inline constexpr float kCameraSize = 5.0f;
inline constexpr float kAspect = 9.0f / 16.0f;
inline constexpr engine::Color kSkyColor{0.07f, 0.09f, 0.16f, 1};

// The strongest camera shake, however many shakes add up: world units on each axis, degrees.
inline constexpr float kShakeMaxOffset = 0.35f;
inline constexpr float kShakeMaxTurn = 3.0f;
// Backgrounds reach past the view so that the strongest shake (the view's half width turned
// by the largest turn and moved by the largest offset) never shows their edge, and a boss's
// close-up, which the controller holds inside them, still centres close to the boss.
inline constexpr float kBackgroundOverscan = 1.55f;

// Sorting layers of the world.
inline constexpr int kBackgroundLayer = -100;
inline constexpr int kEnemyLayer = 0;
inline constexpr int kShipLayer = 10;
inline constexpr int kShotLayer = 5;
inline constexpr int kEffectLayer = 20;

// The ship stands low on the screen, clear of the thumbs on the controls below it.
inline constexpr engine::Vec3 kShipStart{0, -1.5f, 0};
inline constexpr engine::Vec3 kNozzleOffset{0, 0.18f, 0};
inline constexpr engine::Vec3 kFirePointOffset{0, 0.55f, 0};
// The ship is hurt only at its cockpit and the middle of its wings, a box smaller than its
// picture: a shot that grazes a wing tip or the nozzle's flame passes.
inline constexpr engine::Vec3 kShipBoxSize{0.5f, 0.36f, 0};
inline constexpr float kShotSpeed = 14.0f;
// At least half of what a shot flies in one physics step (14 x 0.02 = 0.28): a thinner shot
// can pass the border's line between two steps without touching it, and is never counted back.
inline constexpr float kShotRadius = 0.15f;
inline constexpr float kShieldScale = 0.9f;

// The starting enemy tuning of a battle (the directors replace it per level and wave).
inline constexpr float kEnemyBulletSpeed = 1.0f;
inline constexpr float kEnemyMinSpeed = 2.5f, kEnemyMaxSpeed = 4.0f;
inline constexpr float kEnemyLowMagnitude = 1.5f, kEnemyHighMagnitude = 3.0f;
inline constexpr float kEnemyLowAmplitude = 0.3f, kEnemyHighAmplitude = 1.0f;
inline constexpr int kBirdsOnScreen = 2;
inline constexpr int kBoss1Hits = 40, kBoss2Hits = 60, kBoss3Hits = 80;

// Where drops and meteors start: above the top of the view.
inline constexpr engine::Vec3 kMeteorStart{0, 6.5f, 0};

// The HUD, on a 1080 x 1920 canvas (origin bottom-left).
inline constexpr float kCanvasWidth = 1080, kCanvasHeight = 1920;
inline constexpr engine::Vec2 kJoystickCentre{290, 290};
inline constexpr engine::Vec2 kJoystickArea{580, 540};
inline constexpr float kJoystickBase = 300, kJoystickKnob = 130, kJoystickRadius = 150;
inline constexpr engine::Vec2 kFireCentre{900, 220};
inline constexpr float kFireSize = 270;
inline constexpr engine::Vec2 kSlowCentre{900, 465};
inline constexpr float kSlowSize = 170;
inline constexpr engine::Vec2 kHealthStart{60, 1830};
inline constexpr engine::Vec2 kHealthBar{44, 64};
inline constexpr float kHealthGap = 10;
inline constexpr int kHealthBars = 10;
inline constexpr engine::Vec2 kSaveCentre{1000, 1840};
inline constexpr engine::Vec2 kMenuCentre{870, 1840};
inline constexpr engine::Vec2 kRestartCentre{740, 1840};
inline constexpr float kCornerButton = 110;
inline constexpr engine::Color kOverlayColor{0.02f, 0.02f, 0.1f, 0};
// Panels are opaque: nothing of the battle shows through them, neither a boss nor the ship.
inline constexpr engine::Color kPanelColor{0.05f, 0.07f, 0.15f, 1};
inline constexpr engine::Color kLabelColor{1, 0.93f, 0.7f, 1};
// The game-over panel: tall enough that kill mode's bonus and wallet rows stand clear of the
// no-battery hint above the choices.
inline constexpr engine::Vec2 kPanelSize{820, 860};
inline constexpr float kPanelButton = 170;
inline constexpr float kTitleSize = 84, kLabelSize = 64, kHintSize = 34;

// The game-over panel's choices, left to right: the button's name, picture, operation and the
// word under it.
struct PanelChoice {
    const char* name;
    const char* sprite;
    const char* operation;
    const char* hint;
};
inline std::vector<PanelChoice> campaignChoices() {
    return {{"batteryButton", "buttonBattery", ops::batteryUseButton, "battery"},
            {"reviveButton", "buttonPlay", ops::startAgainButton, "revive"},
            {"restartButton", "buttonRestart", ops::startAgain, "restart"},
            {"menuButton", "buttonMenu", ops::mainManu, "menu"}};
}
inline std::vector<PanelChoice> killModeChoices() {
    return {{"batteryButton", "buttonBattery", ops::batteryUseButton, "battery"},
            {"restartButton", "buttonRestart", ops::startAgainKillerMod, "restart"},
            {"menuButton", "buttonMenu", ops::killModHomeWithoutAd, "menu"}};
}
// Centre to centre between two choices (three or four of them), their row and their words'.
inline constexpr float kPanelChoiceGap3 = 210, kPanelChoiceGap4 = 200;
inline constexpr float kPanelChoiceRow = 200, kPanelHintRow = 70;
// The battery button with no battery left: greyed, and its hint says where batteries come from.
inline constexpr engine::Color kSpentButtonColor{0.45f, 0.45f, 0.5f, 0.55f};
inline constexpr const char* kNoBatteryHint = "no battery left: the shop sells them";
inline constexpr float kNoBatteryHintY = 350;  // between the battery count and the buttons
// The game-over panel's way to watch the battle just played, right of the battery count.
inline constexpr engine::Vec2 kWatchCentre{720, 570}, kWatchSize{180, 80};
inline constexpr float kWatchFont = 32;

// Keys that press the HUD's buttons.
inline constexpr const char* kFireKey = "space";
inline constexpr const char* kSlowKey = "x";
inline constexpr const char* kPowerKey = "c";
// Keys that pause the battle and go on again; a gamepad's start button is the first of them.
inline constexpr const char* kPauseKeys[] = {"escape", "p"};

// The pause button beside the corner buttons (kill mode has only the home button there), and
// the pause and leave panels.
inline constexpr engine::Vec2 kPauseCentre{625, 1840};
inline constexpr engine::Vec2 kKillModPauseCentre{870, 1850};
// Every panel of the battle (game over, a level's, the end, kill mode's start, even the level
// panel at the top of its pop) lies inside this sheet, and the pause and the question before
// leaving fill it whole: one of them is never seen stacked half over another.
inline constexpr engine::Vec2 kSheetCentre{540, 1025};
inline constexpr engine::Vec2 kSheetSize{880, 1010};
inline constexpr engine::Vec2 kPausePanelSize = kSheetSize;
// A question's line under its title says what yes loses.
inline constexpr const char* kLeaveQuestion = "leave the battle?";
inline constexpr const char* kRestartQuestion = "start again?";
inline constexpr const char* kCampaignLoss = "you go back to level 0; the save button keeps your level";
inline constexpr const char* kKillModeLeaveLoss = "this run's waves end here";
inline constexpr engine::Color kPauseShade{0, 0, 0, 0.55f};

// Keys that press a panel's main button: the level's and kill mode's start, the end panel's
// play on.
inline constexpr const char* kPanelKey = "return";
inline constexpr const char* kPanelKey2 = "space";
// Keys that move between a panel's choices: the arrows, a gamepad's d-pad, or its left stick
// pushed over to a side (which the window reads as the keys "pad stickleft", "pad stickright").
inline const std::vector<std::string> kPanelLeftKeys{"left", "pad dpleft", "pad stickleft"};
inline const std::vector<std::string> kPanelRightKeys{"right", "pad dpright", "pad stickright"};
// Keys that take the choice in focus: return or space, a gamepad's A (which is fire too).
inline constexpr const char* kPadChoiceKey = "pad a";
inline const std::vector<std::string> kPanelChoiceKeys{kPanelKey, kPanelKey2, kPadChoiceKey};

// A gamepad's face buttons press the same buttons as the keyboard's keys: A fires, B slows
// time, X releases the power held; start pauses. Each also reads as itself ("pad a"), which
// the panels' choices take.
inline std::map<std::string, std::string> gamepadKeys() {
    return {{"pad a", kFireKey}, {"pad b", kSlowKey}, {"pad x", kPowerKey}, {"pad start", kPauseKeys[0]}};
}

}  // namespace battle
