#pragma once

#include "platform/core/Math.h"
#include "platform/render/Vec2.h"

// The designers' values of the main menu, on a 1080 x 1920 portrait canvas (origin at the
// bottom-left corner, positions are centres).
namespace menu_layout {

using engine::Color;
using engine::Vec2;

inline constexpr float kCanvasWidth = 1080, kCanvasHeight = 1920;
inline constexpr Vec2 kCanvasCentre{kCanvasWidth / 2, kCanvasHeight / 2};

// The palette the menu's behaviour paints with.
inline constexpr Color kYellow{1.0f, 0.84f, 0.26f, 1};
inline constexpr Color kRed{0.96f, 0.33f, 0.27f, 1};
inline constexpr Color kGreen{0.36f, 0.86f, 0.42f, 1};
inline constexpr Color kLightBlue{0.45f, 0.82f, 1.0f, 1};
inline constexpr Color kLightGreen{0.62f, 1.0f, 0.58f, 1};

// Colours of the scene itself.
inline constexpr Color kTitleColor{1, 0.93f, 0.7f, 1};
inline constexpr Color kTextColor{1, 1, 1, 1};
inline constexpr Color kDimText{0.78f, 0.84f, 0.96f, 1};
inline constexpr Color kGold{1.0f, 0.8f, 0.3f, 1};
inline constexpr Color kShade{0.03f, 0.04f, 0.12f, 0.72f};       // behind a panel's card
inline constexpr Color kScreenColor{0.06f, 0.08f, 0.18f, 1};  // the upgrade and loading screens
inline constexpr Color kChipTint{1, 1, 1, 0.8f};
inline constexpr Color kEmptyCell{0.3f, 0.34f, 0.46f, 1};        // a level not bought yet
inline constexpr Color kLevelNotReached{0.42f, 0.46f, 0.58f, 1};
inline constexpr Color kLockedPrice{1.0f, 0.8f, 0.3f, 1};

// Font sizes (the height of a line, in canvas units).
inline constexpr float kTitleFont = 136, kSubtitleFont = 46, kBigButtonFont = 84, kButtonFont = 60;
inline constexpr float kHeadingFont = 76, kCardTitleFont = 50, kBodyFont = 40, kSmallFont = 34, kCaptionFont = 32;

// Home page.
inline constexpr Vec2 kFeatherCentre{540, 1610};
inline constexpr float kFeatherSize = 190;
inline constexpr Vec2 kTitleCentre{540, 1440};
inline constexpr Vec2 kSubtitleCentre{540, 1330};
inline constexpr Vec2 kTitleBandCentre{540, 1480}, kTitleBandSize{1080, 420};
inline constexpr Vec2 kPlayCentre{540, 1030}, kPlaySize{720, 180};
inline constexpr Vec2 kUpgradesCentre{540, 820}, kStatsCentre{540, 640}, kWideButton{600, 150};
inline constexpr float kRoundRowY = 420, kRoundCaptionY = 318, kRoundButton = 160;
inline constexpr float kRoundRowX[3] = {300, 540, 780};   // settings, about, quit
inline constexpr float kRoundRowTouchX[2] = {420, 660};    // settings, about: a phone's page has no quit
inline constexpr Vec2 kCaptionChip{190, 56}, kHintChip{640, 64};

// Choice of mode.
inline constexpr Vec2 kModeCaptionCentre{540, 1200};
inline constexpr Vec2 kCampaignCentre{540, 1030}, kKillModeCentre{540, 760};
inline constexpr float kModeHintDrop = 128;   // the line under each mode's button
inline constexpr Vec2 kModeBackCentre{540, 450};
inline constexpr float kBackButton = 150;

// Panels over the home page: a card, its title, a close button.
inline constexpr Vec2 kCardCentre{540, 1000}, kCardSize{940, 1260};
inline constexpr float kCardTitleY = 1540, kCloseY = 520;

// Settings.
inline constexpr float kMusicCaptionY = 1410, kMusicSliderY = 1320, kEffectsCaptionY = 1180, kEffectsSliderY = 1090;
inline constexpr float kCaptionLeftX = 150, kVolumeRightX = 930;
inline constexpr Vec2 kSliderSize{740, 56};
inline constexpr float kSliderKnob = 92;
inline constexpr float kMusicMax = 50, kEffectsMax = 100;
inline constexpr float kFpsCaptionY = 930, kFpsY = 820;
inline constexpr float kFpsX[4] = {240, 440, 640, 840};
inline constexpr Vec2 kFpsChip{200, 80};

// Statistics.
inline constexpr float kDifficultyY = 1420;
inline constexpr float kLevelDotsFirstX = 190, kLevelDotsStep = 140, kLevelDotsRowY[2] = {1290, 1150};
inline constexpr float kLevelDot = 104;
inline constexpr int kCampaignLevels = 12;
inline constexpr float kKillPointsCaptionY = 1000, kKillPointsY = 915, kBestWaveCaptionY = 800, kBestWaveY = 715;

// The replays page, opened from the statistics: the newest battles kept, one a row, each
// with its watch button.
inline constexpr Vec2 kReplaysButtonCentre{820, 520}, kReplaysButton{260, 90};
inline constexpr int kReplayRows = 5;
inline constexpr float kReplayFirstRowY = 1400, kReplayRowStep = 170;
inline constexpr float kReplayTextX = 420, kReplayWatchX = 850;
inline constexpr Vec2 kReplayTextSize{620, 130}, kReplayWatch{220, 90};
inline constexpr float kNoReplaysY = 1100;

// About.
inline constexpr Vec2 kAboutFeatherCentre{540, 1380};
inline constexpr Vec2 kAboutTextCentre{540, 1040}, kAboutTextSize{800, 560};
inline constexpr Vec2 kRateCentre{540, 680}, kRateSize{420, 110};  // the store page's button

// The controls, in one line under the home page's buttons.
inline constexpr Vec2 kControlsHelpCentre{540, 110}, kControlsHelpChip{1000, 70};
inline constexpr const char* kControlsHelp = "arrows: fly   space: fire   X: slow-mo   C: power";
// With touch and no keyboard the line is not shown: the stick and the buttons explain themselves.

// Tutorial.
inline constexpr Vec2 kTutorialCardSize{900, 1060};
inline constexpr float kTutorialStepY = 1440, kTutorialTitleY = 1350, kTutorialIconY = 1130, kTutorialTextY = 850;
inline constexpr Vec2 kTutorialTextSize{760, 280};
inline constexpr float kTutorialIcon = 250;
inline constexpr Vec2 kTutorialNextCentre{540, 600}, kTutorialNext{480, 120};

// Loading screen.
inline constexpr Vec2 kLoadingTextCentre{540, 1010};
inline constexpr Vec2 kLoadingBarCentre{540, 890}, kLoadingBar{740, 48};

// Upgrade screen: header, pages between the arrows, ship selection below.
inline constexpr Vec2 kUpgradeBackCentre{100, 1805};   // under the frame-rate counter
inline constexpr float kHeaderButton = 130;
inline constexpr Vec2 kUpgradeTitleCentre{540, 1820}, kWalletCentre{540, 1725};
inline constexpr Vec2 kAdButtonCentre{980, 1820};
inline constexpr Vec2 kAdCaptionCentre{980, 1730};
inline constexpr Vec2 kPagesCentre{540, 1100}, kPagesSize{1080, 1070};
inline constexpr float kPageSlide = 1080;   // a page off to the side
inline constexpr float kArrowY = 1100, kArrowX[2] = {52, 1028}, kArrowSize = 96;
inline constexpr float kPageTitleY = 1025;   // inside the page
inline constexpr Vec2 kShopCard{860, 270};
inline constexpr float kCardRowY2[2] = {765, 395}, kCardRowY3[3] = {825, 535, 245};
inline constexpr Vec2 kShopIconCentre{110, 135};
inline constexpr float kShopIcon = 140;
// A card's title and line end short of its buy button; the line takes two rows of small text.
inline constexpr Vec2 kShopTitleCentre{412, 195}, kShopTitleSize{424, 70};
inline constexpr Vec2 kShopLineCentre{412, 92}, kShopLineSize{424, 84};
inline constexpr Vec2 kBuyCentre{735, 135}, kBuyChip{190, 90};
inline constexpr float kShopTitleFont = 46;
inline constexpr float kCellsFirstX = 232, kCellsStep = 66;
inline constexpr Vec2 kCell{58, 30};
inline constexpr Vec2 kMessageCentre{540, 1560}, kMessageSize{820, 140};

// Ship selection.
inline constexpr Vec2 kShipsCaptionCentre{540, 455};
inline constexpr float kShipX[4] = {165, 415, 665, 915}, kShipY = 320, kShipLabelY = 195;
inline constexpr float kShipFrame = 176, kShipPicture = 120;

// Alerts after a battle, and the frame-rate counter.
inline constexpr Vec2 kAlertCentre{540, 1790}, kAlertSize{820, 130};
inline constexpr Vec2 kFpsCounterCentre{90, 1890}, kFpsCounterSize{150, 50};
inline constexpr engine::Color kFpsCounterChip{0.04f, 0.06f, 0.14f, 0.6f};
inline constexpr engine::Color kFpsCounterText{1, 1, 1, 0.95f};

// The shop's battery price (the argument of the battery button).
inline constexpr int kBatteryPrice = 1999;

// Animation timing, in seconds.
inline constexpr float kPopIn = 0.45f, kPopStagger = 0.05f;
inline constexpr float kSlideAway = 0.38f;
inline constexpr float kPageTurn = 0.34f;
inline constexpr float kMessageIn = 0.18f, kMessageHold = 1.9f, kMessageOut = 0.35f;
inline constexpr float kShake = 0.3f;

}  // namespace menu_layout
