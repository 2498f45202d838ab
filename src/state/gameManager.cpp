#include "state/gameManager.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"
#include "state/SaveSystem.h"

namespace {

// What the rest of the game copes with, for values read back from the save file. The
// store takes any number, and a file edited by hand or by a faulty build can hold one
// that would index past a table or overflow in a battle; such a value is brought into
// range here, where it enters the game. The file itself is left as it is.
constexpr std::int32_t kEndScreenLevel = 12;   // levels 0..11, then the campaign's end screen
constexpr std::int32_t kLastShip = 3;          // ships 0..3
constexpr std::int32_t kMostKillPoints = 1'000'000'000;   // room left for a battle's rewards
constexpr std::int32_t kMostHealthBars = 10;   // the sturdiest ship
constexpr std::int32_t kMostBatteries = 2;     // the shop's cap
constexpr std::int32_t kMostDropPowers = 4;    // all four powers
constexpr std::int32_t kTopFireAndSlowMoLevel = 6;
constexpr std::int32_t kTopSpeedLevel = 3;
constexpr std::int32_t kMostFireRate = 2 + kTopFireAndSlowMoLevel;
constexpr float kLongestSlowMo = 1.5f + 0.5f * kTopFireAndSlowMoLevel;
constexpr float kMostSpeedBonus = 1.0f * kTopSpeedLevel;
constexpr std::int32_t kLuckBonus = 10;
constexpr float kLoudest = 100;

// An amount: clamped into its range.
std::int32_t loadAmount(const char* key, std::int32_t loadDefault, std::int32_t lo, std::int32_t hi) {
    return std::clamp(SaveSystem::GetInt(key, loadDefault), lo, hi);
}

// A choice or an index: a value outside the range is not trusted at all.
std::int32_t loadIndex(const char* key, std::int32_t loadDefault, std::int32_t lo, std::int32_t hi) {
    const std::int32_t v = SaveSystem::GetInt(key, loadDefault);
    return v < lo || v > hi ? loadDefault : v;
}

float loadAmount(const char* key, float loadDefault, float lo, float hi) {
    const float v = SaveSystem::GetFloat(key, loadDefault);
    return std::isfinite(v) ? std::clamp(v, lo, hi) : loadDefault;
}

bool loadBool(const char* key, bool loadDefault) { return SaveSystem::GetBool(key, loadDefault); }

}  // namespace

void gameManager::onCreate() {
    currentPlayerIndex = _playerIndex;
    if (instance) {
        world().destroy(&gameObject());
        return;
    }
    instance = engine::Ref<gameManager>(this);
    world().keepAcrossScenes(gameObject());
}

void gameManager::loadGameAllData() {
    killPointGameManager = loadAmount("killPointGameManager ", 0, 0, kMostKillPoints);
    currentLevel = loadIndex("currentLevel", 0, 0, kEndScreenLevel);
    maxLevelReach = loadAmount("maxLevelReach", 0, 0, kEndScreenLevel);
    killModScore = loadAmount("killModScore", 0, 0, INT32_MAX);
    easyMod = loadBool("easyMod", true);
    hardMod = loadBool("hardMod", false);
    godMod = loadBool("godMod", false);
    // Exactly one difficulty holds: the hardest one reached wins, none set means easy.
    if (godMod) easyMod = hardMod = false;
    if (hardMod) easyMod = false;
    if (!hardMod && !godMod) easyMod = true;
    playerLevelHealth = loadAmount("playerLevelHealth", 0, 0, kMostHealthBars);
    currentNoOfBattery = loadAmount("currentNoOfBattery", 1, 0, kMostBatteries);
    shildUnlock = loadBool("shildUnlock", false);
    boomUnlock = loadBool("boomUnlock", false);
    lazerUnlock = loadBool("lazerUnlock", false);
    noOfDropPowerUnlock = loadAmount("noOfDropPowerUnlock", 1, 1, kMostDropPowers);
    meteorUnlock = loadBool("meteorUnlock", false);
    _meteorUnlock = loadAmount("_meteorUnlock", 0, 0, 1);
    firstTimeOpenInLife = loadBool("firstTimeOpenInLife", true);
    currentPlayerIndex = loadIndex("currentPlayerIndex", 0, 0, kLastShip);
    const std::int32_t chosenShip = loadIndex("playerIndex", 0, 0, kLastShip);
    if (instance) instance->setPlayerIndex(chosenShip);
    Player1Unlock = loadBool("Player1Unlock", false);
    Player2Unlock = loadBool("Player2Unlock", false);
    Player3Unlock = loadBool("Player3Unlock", false);
    fireRateGM = loadAmount("fireRateGM", 2, 0, kMostFireRate);
    slowForHowMuchSec = loadAmount("slowForHowMuchSec", 1.5f, 0.0f, kLongestSlowMo);
    currentLevelOfFire = loadAmount("currentLevelOfFire", 0, 0, kTopFireAndSlowMoLevel);
    currentLevelOfSlowMo = loadAmount("currentLevelOfSlowMo", 0, 0, kTopFireAndSlowMoLevel);
    luckUnlock = loadBool("luckUnlock", false);
    luck = loadAmount("luck", 0, 0, kLuckBonus);
    playerSpeedIncrease = loadAmount("playerSpeedIncrease", 0.0f, 0.0f, kMostSpeedBonus);
    currentLevelOfSpeed = loadAmount("currentLevelOfSpeed", 0, 0, kTopSpeedLevel);
    // Any frame-rate value is harmless: the menu applies no cap for one it does not know.
    fps = SaveSystem::GetInt("fps", 60);
    musicVolume = loadAmount("musicVolume", 11.0f, 0.0f, kLoudest);
    sfxVolume = loadAmount("sfxVolume", 100.0f, 0.0f, kLoudest);
}

void gameManager::resetStatics() {
    instance = nullptr;
    killPointGameManager = 0;
    currentLevel = 0;
    maxLevelReach = 0;
    killModScore = 0;
    easyMod = true;
    hardMod = false;
    godMod = false;
    playerLevelHealth = 0;
    currentNoOfBattery = 2;
    shildUnlock = false;
    boomUnlock = false;
    lazerUnlock = false;
    noOfDropPowerUnlock = 1;
    meteorUnlock = false;
    _meteorUnlock = 0;
    firstTimeOpenInLife = true;
    currentPlayerIndex = 0;
    savePlayerIndex = 0;
    Player1Unlock = false;
    Player2Unlock = false;
    Player3Unlock = false;
    fireRateGM = 2;
    slowForHowMuchSec = 1.5f;
    currentLevelOfFire = 0;
    currentLevelOfSlowMo = 0;
    luckUnlock = false;
    luck = 0;
    playerSpeedIncrease = 0;
    currentLevelOfSpeed = 0;
    fps = 60;
    musicVolume = 11;
    sfxVolume = 100;
    mateorNumber = 8;
    GMLazerTime = 3;
    GMPowerShildTime = 8;
    firstTimeAppOpen = true;
    adsIsShown = false;
    giveOfflineAlert = false;
    giveInternetIssueAlert = false;
    giveSaveDataAlert = false;
}
