#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "state/ReplayShelf.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class ParticleEffect;
class Slider;
class Text;
struct AsyncLoad;
}  // namespace engine

class rewardedAdHook;

// The main menu, hub between battles: start-up of the run (the save store and the saved
// game), the home page, settings, statistics, the about panel, the first-launch tutorial,
// the upgrade screen with its shop and ship selection, and the loading of the battles.
// Its operations are bound by name to the menu's buttons and sliders.
class mainManu : public engine::Behaviour {
public:
    using Object = engine::Ref<engine::GameObject>;
    using Label = engine::Ref<engine::Text>;
    using Picture = engine::Ref<engine::Image>;
    using AnimatorRef = engine::Ref<engine::Animator>;

    // Set on the scene object unless said otherwise.
    Object playerChoose;
    Object killNeedPanel;
    AnimatorRef killNeedAnimator;     // found at creation on killNeedPanel
    Object statsPanel;
    Label killNeedText;               // found at creation: killNeedPanel's child 0
    Label batteryNo;
    engine::Ref<engine::ParticleEffect> snowRain, fireRain, magicRain;
    Label kill;
    std::array<Label, 4> playerSelectionText;
    std::vector<Label> powerUpgradeText;   // [0] battery, [1] fire rate, [2] slow motion
    engine::Color yelloColor, redColor, greenColor, lightBlueColor, lightGreenColor;
    std::array<Picture, 6> fireRate_PB_Image;
    std::array<Picture, 6> SlowMo_PB_Image;
    AnimatorRef UIShakeAnimtor;
    AnimatorRef homePageButtonEnter;
    bool shakeTrue = false;
    std::vector<Picture> statsLevelImage;
    Label statsKillPoints;
    Object aboutPanel;
    Label statsDifficultyModText;
    Object settingPanel;
    engine::Ref<engine::Slider> musicSlider, sfxSlider;   // found at creation: settingPanel's children 3 and 4
    Label musicVolumeText, sfxVolumeText;
    std::array<Picture, 4> settingFpsImage;   // 30, 45, 60, 90
    Label killModScore;
    bool check2 = false;
    Object nextArrow, preArrow;
    Object loadingScreen;
    engine::Ref<engine::Slider> _loadingSlider;
    std::array<Object, 4> pageGO;
    AnimatorRef page1, page2, page3, page4;   // found at creation on pageGO[0..3]
    std::string _centerToLeft = "centerToLeft";
    std::string _leftToCenter = "leftToCenter";
    std::string _centerToRight = "centerToRight";
    std::string _rightToCenter = "rightToCenter";
    int currentPageOnScreen = 1;
    Label shildTextForUnlock, bombTextForUnlock, lazerTextForUnlock, meteorTextForUnlock, speedTextForUnlock,
        luckTextForUnlock;
    std::array<Picture, 3> playerSpeedBar;
    Object tutorial;
    std::array<Object, 3> tutorial_Step;
    Object snowBG, fireBG, magicBG;
    Object replaysPanel;
    std::vector<Label> replayRows;
    std::vector<Object> replayWatchButtons;
    Label noReplaysText;
    engine::Ref<rewardedAdHook> _rewardedAds;
    // The battles the replays page shows, row by row.
    std::vector<ReplayShelf::Listed> shownReplays;

    mainManu();

    void onCreate() override;
    void onStart() override;

    // Home page, panels and scene loading.
    void loadGame();
    void loadKillerMod();
    void loadings(int sceneIndex);
    void clickOnPlay();
    void clickOnPlayBack();
    void aboutSection(int i);
    void settingSection(int i);
    void settingVolumeText(int val, int rank);
    void fpsSelection(int fps);
    void stats(bool trueOrFalse);
    // The replays page over the statistics, and watching the battle of one of its rows.
    void replays(bool open);
    void watchReplay(int row);
    void upgrade();
    void upgradeBack();
    void upgradePageNextAnimation();
    void upgradePagePreAnimation();
    void killShow();
    // What a rewarded advertisement came to: the message, and the wallet again when it paid.
    void rewardedAdOutcome(const std::string& message, bool paid);
    void tutorialNextButton(int currentStep);
    void appClose();

    // The shop.
    void batteryBuyButton(int killNeedForBattery);
    void fireRateUpgradeButton();
    void slowMoUpgradeButton();
    void speed();
    void meteorUnlock();
    void luck();
    void threePowerCondition(int i);
    void fireRateUpgradeEntry();
    void slowMoUpgradeEntry();
    void speedEnter();
    void killNeedPanelOpen();
    void selectionShake();

    // Ship selection.
    void playerSelection(int playerIndexNo);

private:
    void exposeOperations();
    void statsUpdate();
    engine::Sequence loadingAsyn(int sceneIndex);
    void musicSliderChanged();
    void sfxSliderChanged();
    void applyBackgroundTheme();
    void showUnlockLabels();
    void restartHomeButtons();

    // One level track of the shop (fire rate, slow motion, ship speed).
    struct Track;
    void buyLevel(const Track& track);
    void enterTrack(const Track& track);
    void showShortfall(std::int32_t price);
    void showMessage(const std::string& text);
    void saveWallet();

    void playerSelectionEnter(int playerIndexNo);
    void playerChooseTextColorUpdate(int whichCase);
    void refreshShipLabels(int chosen);
};
