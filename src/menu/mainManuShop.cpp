// The upgrade shop: kill points buy batteries, level tracks (fire rate, slow motion, ship
// speed) and the meteor shower; luck is granted to a rich player; every press answers in
// the message panel.
#include <span>

#include "menu/MenuWidgets.h"
#include "menu/mainManu.h"
#include "platform/core/Log.h"
#include "platform/render/Animator.h"
#include "state/SaveSystem.h"
#include "state/gameManager.h"

using menu::click;
using menu::setText;

namespace {

// The index is the level already owned, so 499 takes level 0 to 1 and 9999 takes level 5 to 6. The
// number of entries is also the cap: a seventh price would add a level and would need a seventh
// picture in the bar.
constexpr std::int32_t kFireAndSlowMoPrices[] = {499, 999, 2999, 5999, 7999, 9999};
constexpr std::int32_t kSpeedPrices[] = {2999, 3999, 4999};
constexpr std::int32_t kMostBatteries = 2;
constexpr std::int32_t kMeteorPrice = 19999;
constexpr std::int32_t kLuckThreshold = 29999;   // shown, never charged
constexpr std::int32_t kLuckSeconds = 10;
constexpr float kSlowMoStep = 0.5f;
constexpr float kSpeedStep = 1.0f;

// The space at the end belongs to the key. levels::nextLevelLoad stores the wallet under the same
// spelling, so dropping it here would split the wallet into two entries.
const char* const kWalletKey = "killPointGameManager ";

}  // namespace

// A level track: its level, prices by level (their count is the cap), price label, progress
// bar and what one level buys. Fire rate writes a level it brings back to the cap; the
// other two tracks write the level when a press finds it at the cap.
struct mainManu::Track {
    std::int32_t& level;
    const char* levelKey;
    std::span<const std::int32_t> prices;
    // Set for fire rate and slow motion. The speed track corrects a level above the cap in memory
    // and stores it at the press.
    bool writeWhenBroughtToCap;
    bool writeWhenPressedAtCap;
    Label label;
    std::span<const Picture> bar;
    void (*buyOneLevel)();

    std::int32_t cap() const { return static_cast<std::int32_t>(prices.size()); }
    bool atCap() const { return level >= cap(); }
    // The cap is tested first because the index would then be one past the last price. At level 2
    // the fire rate costs 2999; at level 6 the price is 0 and the label reads max.
    std::int32_t price() const { return atCap() ? 0 : prices[static_cast<size_t>(std::max(level, 0))]; }
    std::string priceText() const { return atCap() ? "max" : std::to_string(price()); }

    // Run before a price is read or a picture is coloured, since both index by the level. With six
    // prices a stored 9 becomes 6; a negative level becomes 0 and is not stored here. The level is
    // a reference, so a const Track can still change it.
    void bringIntoRange() const {
        if (level > cap()) {
            level = cap();
            if (writeWhenBroughtToCap) SaveSystem::SetInt(levelKey, level);
        }
        if (level < 0) level = 0;
    }
};

namespace {
void oneMoreShot() {
    gameManager::fireRateGM += 1;
    SaveSystem::SetInt("fireRateGM", gameManager::fireRateGM);
}
void longerSlowMo() {
    gameManager::slowForHowMuchSec += kSlowMoStep;
    SaveSystem::SetFloat("slowForHowMuchSec", gameManager::slowForHowMuchSec);
}
void fasterShip() {
    gameManager::playerSpeedIncrease += kSpeedStep;
    SaveSystem::SetFloat("playerSpeedIncrease", gameManager::playerSpeedIncrease);
}
}  // namespace

// ---- level tracks

void mainManu::buyLevel(const Track& track) {
    selectionShake();
    click();
    // The level must be in range before the label and the price use it. With 1000 points and fire
    // rate at level 1, the price is 999: the wallet drops to 1, the level becomes 2, the second
    // picture turns red and the label moves on to 2999.
    track.bringIntoRange();
    setText(track.label, track.priceText());
    const std::int32_t price = track.price();
    if (gameManager::killPointGameManager < price && !track.atCap()) {
        showShortfall(price);
    } else if (track.atCap()) {
        track.level = track.cap();
        if (track.writeWhenPressedAtCap) SaveSystem::SetInt(track.levelKey, track.level);
        showMessage("---max---");
    } else {
        gameManager::killPointGameManager -= price;
        track.buyOneLevel();
        track.level += 1;
        SaveSystem::SetInt(track.levelKey, track.level);
        showMessage("---Wow!---");
        setText(track.label, track.priceText());
        // The level has already gone up, so reaching level 1 colours picture 0. The bar must hold
        // at least as many pictures as the track has prices.
        menu::setColor(track.bar[static_cast<size_t>(track.level - 1)], redColor);
        killShow();
    }
    // Runs for a refused press too, so the store matches the wallet in memory after any outcome.
    saveWallet();
}

void mainManu::enterTrack(const Track& track) {
    track.bringIntoRange();
    setText(track.label, track.priceText());
    // Colours the levels bought earlier, since buyLevel paints just the newest one. bringIntoRange
    // has removed negative levels, which the cast would turn into a huge count.
    for (size_t k = 0; k < static_cast<size_t>(track.level) && k < track.bar.size(); ++k)
        menu::setColor(track.bar[k], redColor);
}

namespace {
// Returns an empty Label when the list is too short, so a missing entry is not read. Entry 0 is
// the battery price, 1 the fire rate and 2 the slow motion.
mainManu::Label entryOf(const std::vector<mainManu::Label>& labels, size_t k) {
    return k < labels.size() ? labels[k] : mainManu::Label();
}
}  // namespace

void mainManu::fireRateUpgradeButton() {
    buyLevel({gameManager::currentLevelOfFire, "currentLevelOfFire", kFireAndSlowMoPrices, true, false,
              entryOf(powerUpgradeText, 1), fireRate_PB_Image, oneMoreShot});
}

void mainManu::slowMoUpgradeButton() {
    buyLevel({gameManager::currentLevelOfSlowMo, "currentLevelOfSlowMo", kFireAndSlowMoPrices, true, true,
              entryOf(powerUpgradeText, 2), SlowMo_PB_Image, longerSlowMo});
}

void mainManu::speed() {
    buyLevel({gameManager::currentLevelOfSpeed, "currentLevelOfSpeed", kSpeedPrices, false, true, speedTextForUnlock,
              playerSpeedBar, fasterShip});
}

void mainManu::fireRateUpgradeEntry() {
    // Must describe the same track as fireRateUpgradeButton, or the screen would open with a price
    // or bar that the button does not use. enterTrack does not call the purchase function.
    enterTrack({gameManager::currentLevelOfFire, "currentLevelOfFire", kFireAndSlowMoPrices, true, false,
                entryOf(powerUpgradeText, 1), fireRate_PB_Image, oneMoreShot});
}

void mainManu::slowMoUpgradeEntry() {
    enterTrack({gameManager::currentLevelOfSlowMo, "currentLevelOfSlowMo", kFireAndSlowMoPrices, true, true,
                entryOf(powerUpgradeText, 2), SlowMo_PB_Image, longerSlowMo});
}

void mainManu::speedEnter() {
    enterTrack({gameManager::currentLevelOfSpeed, "currentLevelOfSpeed", kSpeedPrices, false, true, speedTextForUnlock,
                playerSpeedBar, fasterShip});
}

void mainManu::showUnlockLabels() {
    if (gameManager::shildUnlock) setText(shildTextForUnlock, "unlock", lightGreenColor);
    if (gameManager::boomUnlock) setText(bombTextForUnlock, "unlock", lightGreenColor);
    if (gameManager::lazerUnlock) setText(lazerTextForUnlock, "unlock", lightGreenColor);
    if (gameManager::luckUnlock) setText(luckTextForUnlock, "unlock", lightGreenColor);
    if (gameManager::meteorUnlock) setText(meteorTextForUnlock, "Unlock", lightGreenColor);
}

// ---- batteries, the meteor shower, luck and the boss powers

void mainManu::batteryBuyButton(int killNeedForBattery) {
    selectionShake();
    click();
    int& batteries = gameManager::currentNoOfBattery;
    // The cost comes from the caller, not from a table here. With one battery, 700 points and a
    // cost of 500, the press leaves 200 points, two batteries and the count 2X.
    if (gameManager::killPointGameManager < killNeedForBattery && batteries < kMostBatteries) {
        showShortfall(killNeedForBattery);
    } else if (batteries >= kMostBatteries) {
        batteries = kMostBatteries;
        SaveSystem::SetInt("currentNoOfBattery", batteries);
        setText(entryOf(powerUpgradeText, 0), "max");
        showMessage("---max---");
    } else {
        setText(entryOf(powerUpgradeText, 0), std::to_string(killNeedForBattery));
        batteries += 1;
        SaveSystem::SetInt("currentNoOfBattery", batteries);
        gameManager::killPointGameManager -= killNeedForBattery;
        killShow();
        setText(batteryNo, std::to_string(batteries) + "X");
        showMessage("---Wow!---");
    }
    saveWallet();
}

void mainManu::meteorUnlock() {
    selectionShake();
    click();
    // Tested before the price, so a second press cannot charge again.
    if (gameManager::meteorUnlock) {
        showMessage("already unlock");
    } else if (gameManager::killPointGameManager >= kMeteorPrice) {
        setText(meteorTextForUnlock, "Unlock", lightGreenColor);
        // The unlock is kept as a flag and as a number, in memory and in the store; the four must
        // change together.
        gameManager::meteorUnlock = true;
        gameManager::_meteorUnlock = 1;
        SaveSystem::SetBool("meteorUnlock", true);
        SaveSystem::SetInt("_meteorUnlock", 1);
        gameManager::killPointGameManager -= kMeteorPrice;
        killShow();
        showMessage("new power added");
    } else {
        showShortfall(kMeteorPrice);
    }
    saveWallet();
}

// Luck is a gift to a player who has saved up 29999 kill points; they keep them.
void mainManu::luck() {
    selectionShake();
    click();
    // The unlocked case is let in whatever the wallet holds, so a player who has spent the points
    // since still reads that luck is unlocked, not the threshold.
    if (gameManager::killPointGameManager >= kLuckThreshold || gameManager::luckUnlock) {
        if (gameManager::luckUnlock) {
            showMessage("already unlock");
        } else {
            gameManager::luckUnlock = true;
            gameManager::luck = kLuckSeconds;
            SaveSystem::SetBool("luckUnlock", true);
            SaveSystem::SetInt("luck", kLuckSeconds);
            showMessage("---Wow!---");
            setText(luckTextForUnlock, "unlock", lightGreenColor);
        }
    } else {
        showMessage("---29999---");
    }
    saveWallet();
    engine::Log::info("it print");
}

void mainManu::threePowerCondition(int i) {
    selectionShake();
    click();
    struct BossPower {
        const bool& unlocked;
        const char* locked;
    };
    const BossPower powers[] = {{gameManager::shildUnlock, "KILL 1st BOSS"},
                                {gameManager::boomUnlock, "KILL 2nd BOSS"},
                                {gameManager::lazerUnlock, "KILL 3rd BOSS"}};
    // The argument counts from 1. Another number has shaken and clicked by now but opens no
    // message, and the check keeps the index below inside the table.
    if (i < 1 || i > 3) return;
    const BossPower& p = powers[i - 1];
    showMessage(p.unlocked ? "already unlock" : p.locked);
}

// ---- the message panel

void mainManu::showShortfall(std::int32_t price) {
    // The difference is negative, so 500 missing reads "----500---".
    showMessage("---" + std::to_string(gameManager::killPointGameManager - price) + "---");
}

void mainManu::showMessage(const std::string& text) {
    setText(killNeedText, text);
    killNeedPanelOpen();
}

void mainManu::killNeedPanelOpen() {
    engine::setActive(killNeedPanel, true);
    if (killNeedAnimator) killNeedAnimator->play("killNeedPanelAnimation");
}

void mainManu::selectionShake() {
    if (shakeTrue && UIShakeAnimtor) UIShakeAnimtor->play("UIShake");
}

void mainManu::saveWallet() { SaveSystem::SetInt(kWalletKey, gameManager::killPointGameManager); }
