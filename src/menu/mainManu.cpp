/*
 * Runs the menu by switching panels on and off, playing animator states and writing labels, with
 * gameManager's static fields as the shared state and SaveSystem as the store behind them. The
 * constructor binds the handlers to operation names, onCreate loads the save and finds the
 * widgets, and onStart then pushes the saved volumes, frame cap and theme into them. After that,
 * control comes in through the bound operations. Closing the upgrade screen and quitting both ask
 * the store to write to disk.
 */
#include "menu/mainManu.h"

#include <algorithm>

#include "menu/MenuWidgets.h"
#include "platform/ads/AdService.h"
#include "platform/core/World.h"
#include "platform/device/Application.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleEffect.h"
#include "platform/ui/Slider.h"
#include "services/adServiceStarter.h"
#include "services/ReplayViewer.h"
#include "services/rewardedAdHook.h"
#include "state/NumberText.h"
#include "state/SaveSystem.h"
#include "state/gameManager.h"
#include "wiring/Names.h"

using menu::click;
using engine::setActive;
using menu::setText;

namespace {

// Unity-style progress of a scene load: 0.9 means ready to switch.
constexpr float kLoadReady = 0.9f;
constexpr int kFirstPage = 1, kLastPage = 4;

// A missing object gives an empty reference, which the helpers that use it later skip.
template <class T>
engine::Ref<T> componentOf(const engine::Ref<engine::GameObject>& o) {
    return o ? engine::Ref<T>(o->getComponent<T>()) : engine::Ref<T>();
}

// Only the upper bound is checked, so the index must not be negative; too high an index gives an
// empty reference.
template <class T>
engine::Ref<T> childComponent(const engine::Ref<engine::GameObject>& o, int index) {
    if (!o || index >= o->childCount()) return {};
    return engine::Ref<T>(o->child(index).getComponent<T>());
}

void restart(const engine::Ref<engine::Animator>& a, const std::string& state) {
    if (a) a->play(state);
}

// For the page slides: a state that is already running is left to go on, where restart() asks for
// it afresh.
void playUnlessRunning(const engine::Ref<engine::Animator>& a, const std::string& state) {
    if (a) a->playIfNotRunning(state);
}

void whoosh() { soundManger::play(soundManger::whoosh); }

}  // namespace

mainManu::mainManu() { exposeOperations(); }

// Each lambda adapts what a button passes to its handler's parameter: intArg cuts a float to a
// whole number and reads a bool as 1 or 0, and boolArg takes any nonzero number as true. A handler
// without a parameter ignores the argument.
void mainManu::exposeOperations() {
    using engine::OpArg;
    expose(ops::loadGame, [this] { loadGame(); });
    expose(ops::loadKillerMod, [this] { loadKillerMod(); });
    expose(ops::loadings, [this](const OpArg& a) { loadings(menu::intArg(a)); });
    expose(ops::clickOnPlay, [this] { clickOnPlay(); });
    expose(ops::clickOnPlayBack, [this] { clickOnPlayBack(); });
    expose(ops::aboutSection, [this](const OpArg& a) { aboutSection(menu::intArg(a)); });
    expose(ops::settingSection, [this](const OpArg& a) { settingSection(menu::intArg(a)); });
    expose(ops::fpsSelection, [this](const OpArg& a) { fpsSelection(menu::intArg(a)); });
    expose(ops::stats, [this](const OpArg& a) { stats(menu::boolArg(a)); });
    expose(ops::replays, [this](const OpArg& a) { replays(menu::boolArg(a)); });
    expose(ops::watchReplay, [this](const OpArg& a) { watchReplay(menu::intArg(a)); });
    expose(ops::upgrade, [this] { upgrade(); });
    expose(ops::upgradeBack, [this] { upgradeBack(); });
    expose(ops::upgradePageNextAnimation, [this] { upgradePageNextAnimation(); });
    expose(ops::upgradePagePreAnimation, [this] { upgradePagePreAnimation(); });
    expose(ops::killShow, [this] { killShow(); });
    expose(ops::tutorialNextButton, [this](const OpArg& a) { tutorialNextButton(menu::intArg(a)); });
    expose(ops::appClose, [this] { appClose(); });
    expose(ops::musicSliderChanged, [this] { musicSliderChanged(); });
    expose(ops::sfxSliderChanged, [this] { sfxSliderChanged(); });

    expose(ops::batteryBuyButton, [this](const OpArg& a) { batteryBuyButton(menu::intArg(a)); });
    expose(ops::fireRateUpgradeButton, [this] { fireRateUpgradeButton(); });
    expose(ops::slowMoUpgradeButton, [this] { slowMoUpgradeButton(); });
    expose(ops::speed, [this] { speed(); });
    expose(ops::meteorUnlock, [this] { meteorUnlock(); });
    expose(ops::luck, [this] { luck(); });
    expose(ops::threePowerCondition, [this](const OpArg& a) { threePowerCondition(menu::intArg(a)); });
    expose(ops::playerSelection, [this](const OpArg& a) { playerSelection(menu::intArg(a)); });
}

// ---- start-up

void mainManu::onCreate() {
    // Once per run of the app: open the save store and load the saved game.
    if (gameManager::firstTimeAppOpen) {
        // Cleared in memory, so a menu created again in the same run skips this block and keeps
        // the current globals.
        gameManager::firstTimeAppOpen = false;
        // The order matters: the store must be open before the load reads it, and the load must
        // come before the test of firstTimeOpenInLife, which decides on the tutorial.
        SaveSystem::Initialize("Profile.dat");
        gameManager::loadGameAllData();
        if (gameManager::firstTimeOpenInLife) {
            setActive(tutorial, true);
            setActive(tutorial_Step[0], true);
            // The field stays true for this run; the next launch reads false.
            SaveSystem::SetBool("firstTimeOpenInLife", false);
        } else {
            setActive(tutorial, false);
        }
    }
    setActive(loadingScreen, false);

    page1 = componentOf<engine::Animator>(pageGO[0]);
    page2 = componentOf<engine::Animator>(pageGO[1]);
    page3 = componentOf<engine::Animator>(pageGO[2]);
    page4 = componentOf<engine::Animator>(pageGO[3]);
    // Children are found by position, so the scene must keep the message text first in
    // killNeedPanel and the sliders at 3 and 4 in settingPanel. A missing child leaves its
    // reference empty.
    killNeedText = childComponent<engine::Text>(killNeedPanel, 0);
    killNeedAnimator = componentOf<engine::Animator>(killNeedPanel);
    musicSlider = childComponent<engine::Slider>(settingPanel, 3);
    sfxSlider = childComponent<engine::Slider>(settingPanel, 4);

    // From here the labels are filled from the globals, so the load and the lookups above must
    // come first.
    killShow();
    if (gameManager::instance) playerSelectionEnter(gameManager::instance->playerIndex());
    setText(batteryNo, std::to_string(gameManager::currentNoOfBattery) + "X");
    fireRateUpgradeEntry();
    slowMoUpgradeEntry();
    speedEnter();
    showUnlockLabels();
}

void mainManu::onStart() {
    statsUpdate();
    if (musicSlider && sfxSlider) {
        // The saved volumes, not a player's drag: the labels follow just below.
        musicSlider->setValueQuietly(gameManager::musicVolume);
        sfxSlider->setValueQuietly(gameManager::sfxVolume);
        // This sets the sound source and the global as well as the label. The cast drops the
        // fraction, so a slider at 37.6 is applied as 37.
        settingVolumeText(static_cast<int>(musicSlider->value()), 0);
        settingVolumeText(static_cast<int>(sfxSlider->value()), 1);
    }
    // Sending the saved value through the button's handler also colours the matching button.
    fpsSelection(gameManager::fps);
    applyBackgroundTheme();
    // Brings the global copy of the chosen ship in line with the instance, and writes to the store
    // only when they differ.
    if (gameManager::instance && gameManager::currentPlayerIndex != gameManager::instance->playerIndex()) {
        gameManager::currentPlayerIndex = gameManager::instance->playerIndex();
        SaveSystem::SetInt("currentPlayerIndex", gameManager::currentPlayerIndex);
    }
}

void mainManu::applyBackgroundTheme() {
    // The argument must be one of the three background fields: the loop switches on the one equal
    // to it and switches the other two off.
    auto theme = [this](const Object& shown, const engine::Ref<engine::ParticleEffect>& rain) {
        for (const Object* bg : {&snowBG, &fireBG, &magicBG}) setActive(*bg, *bg == shown);
        if (rain) rain->play();
    };
    // Tested in order, so easy wins if several flags are set; with none set the backgrounds stay
    // as the scene has them.
    if (gameManager::easyMod)
        theme(snowBG, snowRain);
    else if (gameManager::hardMod)
        theme(fireBG, fireRain);
    else if (gameManager::godMod)
        theme(magicBG, magicRain);
}

// ---- home page

void mainManu::restartHomeButtons() { restart(homePageButtonEnter, "manuButton"); }

void mainManu::clickOnPlay() {
    click();
    restart(homePageButtonEnter, "clickOnPlay");
}

void mainManu::clickOnPlayBack() {
    restart(homePageButtonEnter, "clickOnPlayBack");
    click();
}

void mainManu::aboutSection(int i) {
    click();
    if (i == 0) {
        setActive(aboutPanel, false);
        restartHomeButtons();
    } else if (i == 1) {
        setActive(aboutPanel, true);
    }
}

void mainManu::killShow() { setText(kill, menu::money(gameManager::killPointGameManager)); }

void mainManu::rewardedAdOutcome(const std::string& message, bool paid) {
    // killShow only reads the global total again, so the caller must have credited the points
    // before it reports a paid advertisement.
    if (paid) killShow();
    setText(killNeedText, message);
    killNeedPanelOpen();
}

void mainManu::tutorialNextButton(int currentStep) {
    click();
    // Steps count from 1 but the array from 0: a press on step 1 hides entry 0 and shows entry 1.
    // Step 3 closes the whole tutorial, and other values only click.
    if (currentStep == 1) {
        setActive(tutorial_Step[0], false);
        setActive(tutorial_Step[1], true);
    } else if (currentStep == 2) {
        setActive(tutorial_Step[1], false);
        setActive(tutorial_Step[2], true);
    } else if (currentStep == 3) {
        setActive(tutorial, false);
    }
}

void mainManu::appClose() {
    // The save is asked for before the quit, so the latest values are handed over while the
    // application still runs.
    SaveSystem::SaveToDisk();
    engine::Application::quit();
}

// ---- settings

void mainManu::settingSection(int i) {
    click();
    if (i == 0) {
        setActive(settingPanel, false);
        restartHomeButtons();
    } else if (i == 1) {
        setActive(settingPanel, true);
    }
    // What follows runs on opening as well as on closing, so both store the current slider values.
    if (!musicSlider || !sfxSlider) return;
    // The inner cast drops the fraction before the value is kept as a float: 42.7 is stored as 42.
    gameManager::musicVolume = static_cast<float>(static_cast<int>(musicSlider->value()));
    gameManager::sfxVolume = static_cast<float>(static_cast<int>(sfxSlider->value()));
    SaveSystem::SetFloat("musicVolume", gameManager::musicVolume);
    SaveSystem::SetFloat("sfxVolume", gameManager::sfxVolume);
    settingVolumeText(static_cast<int>(musicSlider->value()), 0);
    settingVolumeText(static_cast<int>(sfxSlider->value()), 1);
    // These are the names exposeOperations registered in the constructor; through them a drag
    // comes back to this object.
    musicSlider->bind(this, ops::musicSliderChanged);
    sfxSlider->bind(this, ops::sfxSliderChanged);
}

// The sliders' own value is what counts, whatever they pass along.
void mainManu::musicSliderChanged() {
    // A drag changes the sound, the global and the label at once, but the save store gets the
    // value only in settingSection.
    if (musicSlider) settingVolumeText(static_cast<int>(musicSlider->value()), 0);
}

void mainManu::sfxSliderChanged() {
    if (sfxSlider) settingVolumeText(static_cast<int>(sfxSlider->value()), 1);
}

// The music label reads twice the slider: its range is half the effects' range.
void mainManu::settingVolumeText(int val, int rank) {
    soundManger* sound = soundManger::instance.get();
    // Rank 0 is the music and rank 1 the effects. A music value of 50 sets the source to 0.5 and
    // reads "100%"; an effects value of 50 sets 0.5 too, but its label shows the slider's own
    // number without doubling.
    if (rank == 0) {
        if (sound && sound->music) sound->music->setVolume(static_cast<float>(val) / 100);
        gameManager::musicVolume = static_cast<float>(val);
        setText(musicVolumeText, std::to_string(val * 2) + "%");
    } else if (rank == 1) {
        if (sound && sound->sfx) sound->sfx->setVolume(static_cast<float>(val) / 100);
        gameManager::sfxVolume = static_cast<float>(val);
        if (sfxSlider) setText(sfxVolumeText, NumberText::ofFloat(sfxSlider->value()) + "%");
    }
}

void mainManu::fpsSelection(int fps) {
    gameManager::fps = fps;
    SaveSystem::SetInt("fps", fps);
    // The start-up call sets the saved cap silently.
    if (check2) click();
    // playerSelection reads this flag too and makes no click until it is set.
    check2 = true;

    struct Choice {
        int fps, target;
    };
    // A 30 cap runs a little above 30 so the game never dips under it.
    static constexpr Choice kChoices[] = {{30, 35}, {45, 45}, {60, 60}, {90, 90}};
    const auto chosen = std::find_if(std::begin(kChoices), std::end(kChoices), [fps](Choice c) { return c.fps == fps; });
    // A cap outside the table leaves the frame rate and the button colours as they were.
    if (chosen == std::end(kChoices)) return;
    engine::Application::setTargetFrameRate(chosen->target);
    // Button k stands for table entry k, so both must keep the same order: for 45 the button at
    // index 1 turns green and the others white.
    for (size_t k = 0; k < settingFpsImage.size(); ++k)
        menu::setColor(settingFpsImage[k],
                       static_cast<ptrdiff_t>(k) == chosen - std::begin(kChoices) ? lightGreenColor : engine::Color::white());
}

// ---- statistics

void mainManu::statsUpdate() {
    // The floor of 0 comes before the unsigned cast, where -1 would turn into a huge count. The
    // loop is also capped by the number of images, so a level of 7 with 5 images colours 5.
    const size_t reached = static_cast<size_t>(std::max(0, gameManager::maxLevelReach));
    for (size_t k = 0; k < std::min(reached, statsLevelImage.size()); ++k) menu::setColor(statsLevelImage[k], greenColor);
}

void mainManu::stats(bool trueOrFalse) {
    click();
    if (trueOrFalse) {
        // With no mode flag set, the label keeps the text it had.
        if (gameManager::easyMod)
            setText(statsDifficultyModText, "easy :", lightGreenColor);
        else if (gameManager::hardMod)
            setText(statsDifficultyModText, "hard :", redColor);
        else if (gameManager::godMod)
            setText(statsDifficultyModText, "god :", lightBlueColor);
    }
    // Filled in before the panel is switched on, so it opens with current figures.
    setText(statsKillPoints, menu::money(gameManager::killPointGameManager));
    setText(killModScore, std::to_string(gameManager::killModScore) + "x");
    restartHomeButtons();
    setActive(statsPanel, trueOrFalse);
}

// ---- replays

namespace {

// "2026-12-25 21:40  kill mode\nwave 7   $ 350   1:32"
std::string replayRow(const ReplayBattle& b) {
    std::string date = b.date;
    // Turns a form like "2026-12-25T21:40Z" into "2026-12-25 21:40". The empty check guards
    // back(), which must not be called on an empty string.
    std::replace(date.begin(), date.end(), 'T', ' ');
    if (!date.empty() && date.back() == 'Z') date.pop_back();
    const std::string reached = b.killMode() ? "wave " + std::to_string(b.reached) : "level " + std::to_string(b.reached);
    char length[16];
    // Seconds are padded to two digits: 92 gives "1:32" and 65 gives "1:05". snprintf stops at the
    // end of the buffer.
    std::snprintf(length, sizeof length, "%d:%02d", b.seconds / 60, b.seconds % 60);
    return date + "  " + (b.killMode() ? "kill mode" : "campaign") + "\n" + reached + "   " + menu::money(b.killPoints) +
           "   " + length;
}

}  // namespace

void mainManu::replays(bool open) {
    click();
    // The two panels trade places, so closing the replays brings the statistics back.
    setActive(statsPanel, !open);
    setActive(replaysPanel, open);
    if (!open) return;
    // Listed afresh at each opening, so battles recorded since the last one can show up.
    shownReplays = ReplayShelf::battles(ReplayViewer::folder());
    // Cut to the number of row labels, so that row k on screen is entry k of the list: with 12
    // battles and 8 rows the first 8 stay.
    if (shownReplays.size() > replayRows.size()) shownReplays.resize(replayRows.size());
    for (size_t k = 0; k < replayRows.size(); ++k) {
        const bool shown = k < shownReplays.size();
        // Rows past the end of the list are written too, which blanks what an earlier, longer list
        // left in them.
        setText(replayRows[k], shown ? replayRow(shownReplays[k].battle) : "");
        // There may be fewer buttons than rows, so the index is checked separately.
        if (k < replayWatchButtons.size()) setActive(replayWatchButtons[k], shown);
    }
    if (noReplaysText) setActive(&noReplaysText->gameObject(), shownReplays.empty());
}

void mainManu::watchReplay(int row) {
    // The row comes from a button's argument and must name a battle listed at the last opening.
    // The negative test comes first because the cast would turn -1 into a huge number.
    if (row < 0 || static_cast<size_t>(row) >= shownReplays.size()) return;
    click();
    ReplayViewer::watch(shownReplays[static_cast<size_t>(row)].path, shownReplays[static_cast<size_t>(row)].index);
}

// ---- upgrade screen

void mainManu::upgrade() {
    // An advertisement is loaded only once the service is up; until then, opening this screen
    // starts the service instead.
    if (engine::Ads::service().isInitialized()) {
        if (_rewardedAds) _rewardedAds->LoadAd();
    } else if (gameManager::instance && gameManager::instance->_adServiceStarter) {
        gameManager::instance->_adServiceStarter->InitializeAds();
    }
    setActive(pageGO[0], true);
    setActive(playerChoose, true);
    setActive(killNeedPanel, false);
    click();
    whoosh();
    setActive(preArrow, false);
    playUnlessRunning(page1, _leftToCenter);
    // The screen opens on page one whichever page was showing when it closed; upgradeBack has
    // switched the other pages off to match.
    currentPageOnScreen = kFirstPage;
    killShow();
    setActive(nextArrow, true);
    shakeTrue = true;
    // Two batteries at most: the shop's cap holds also for batteries won elsewhere.
    if (gameManager::currentNoOfBattery > 1) {
        gameManager::currentNoOfBattery = 2;
        SaveSystem::SetInt("currentNoOfBattery", gameManager::currentNoOfBattery);
        if (!powerUpgradeText.empty()) setText(powerUpgradeText[0], "max");
    }
}

void mainManu::upgradeBack() {
    setActive(killNeedPanel, false);
    // Starts at 1, so the first page, on which the screen opens again, stays on.
    for (size_t k = 1; k < pageGO.size(); ++k) setActive(pageGO[k], false);
    click();
    setActive(playerChoose, false);
    restartHomeButtons();
    shakeTrue = false;
    // Ship choices and purchases only set values in the store while the screen is open; leaving it
    // asks for the write to disk.
    SaveSystem::SaveToDisk();
}

void mainManu::upgradePageNextAnimation() {
    setActive(killNeedPanel, false);
    click();
    whoosh();
    // The arrow is hidden on the last page; a stray press there changes nothing.
    if (currentPageOnScreen < kFirstPage || currentPageOnScreen >= kLastPage) return;
    // The old page slides out to the left as the new one comes in from the right, and the new page
    // is switched on before its slide is asked for. From page 2, for example, page 3 is switched
    // on, both slides start and the counter becomes 3.
    switch (currentPageOnScreen) {
        case 1:
            setActive(pageGO[1], true);
            setActive(preArrow, true);
            playUnlessRunning(page1, _centerToLeft);
            playUnlessRunning(page2, _rightToCenter);
            break;
        case 2:
            setActive(pageGO[2], true);
            playUnlessRunning(page2, _centerToLeft);
            playUnlessRunning(page3, _rightToCenter);
            break;
        case 3:
            setActive(pageGO[3], true);
            // Page 4 is the last, so there is nothing further to go to.
            setActive(nextArrow, false);
            playUnlessRunning(page3, _centerToLeft);
            playUnlessRunning(page4, _rightToCenter);
            break;
    }
    // Moved only after the switch, which needs the number of the page being left.
    ++currentPageOnScreen;
}

void mainManu::upgradePagePreAnimation() {
    setActive(killNeedPanel, false);
    click();
    whoosh();
    // The arrow is hidden on the first page; a stray press there changes nothing.
    if (currentPageOnScreen <= kFirstPage || currentPageOnScreen > kLastPage) return;
    // The same moves mirrored to the right. No page is switched on here, because going forward
    // left the earlier ones active.
    switch (currentPageOnScreen) {
        case 4:
            setActive(nextArrow, true);
            playUnlessRunning(page3, _leftToCenter);
            playUnlessRunning(page4, _centerToRight);
            break;
        case 3:
            playUnlessRunning(page2, _leftToCenter);
            playUnlessRunning(page3, _centerToRight);
            break;
        case 2:
            setActive(preArrow, false);
            playUnlessRunning(page1, _leftToCenter);
            playUnlessRunning(page2, _centerToRight);
            break;
    }
    --currentPageOnScreen;
}

// ---- scene loading

void mainManu::loadGame() {
    click();
    startSequence(loadingAsyn(1));
}

void mainManu::loadKillerMod() {
    click();
    startSequence(loadingAsyn(2));
}

// The index comes from the caller and there is no click, unlike in the two operations above.
void mainManu::loadings(int sceneIndex) { startSequence(loadingAsyn(sceneIndex)); }

engine::Sequence mainManu::loadingAsyn(int sceneIndex) {
    // The sequence shares ownership of the load's state, so it can go on reading it after each
    // wait.
    std::shared_ptr<engine::AsyncLoad> operation = world().scenes().loadAsync(sceneIndex);
    setActive(loadingScreen, true);
    while (!operation->isDone) {
        // Progress is stretched so that 0.9 fills the bar: 0.45 shows as half, and anything above
        // 0.9 is held at 1.
        if (_loadingSlider) _loadingSlider->setValue(engine::clamp01(operation->progress / kLoadReady));
        // Gives the frame back between looks at the progress; without it the loop would hold the
        // game up and the bar could not be seen moving.
        co_await engine::nextFrame();
    }
    // Still here: the menu was not replaced (there is no such scene), so take the screen away.
    setActive(loadingScreen, false);
}
