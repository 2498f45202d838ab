/*
 * Gives the global game values their start values, loads them from the save store and checks
 * stored texts against their ranges. One table drives all of this: a row points at a static and
 * carries its start value, load default and range, and std::visit picks the code for the row's
 * type. Start values are set once during static initialization; a later load replaces them, row by
 * row, with values read through SaveSystem and brought into range. The ship choice under the key
 * playerIndex has no row, so it borrows the same range rules through a slot of its own.
 */
#include "state/StateTable.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "state/NumberText.h"
#include "state/SaveSystem.h"
#include "state/gameManager.h"

// The statics start zeroed; the table gives them their start values before main runs.
std::int32_t gameManager::killPointGameManager;
std::int32_t gameManager::currentLevel;
std::int32_t gameManager::maxLevelReach;
std::int32_t gameManager::killModScore;
bool gameManager::easyMod;
bool gameManager::hardMod;
bool gameManager::godMod;
std::int32_t gameManager::playerLevelHealth;
std::int32_t gameManager::currentNoOfBattery;
bool gameManager::shildUnlock;
bool gameManager::boomUnlock;
bool gameManager::lazerUnlock;
std::int32_t gameManager::noOfDropPowerUnlock;
bool gameManager::meteorUnlock;
std::int32_t gameManager::_meteorUnlock;
bool gameManager::firstTimeOpenInLife;
std::int32_t gameManager::currentPlayerIndex;
std::int32_t gameManager::savePlayerIndex;
bool gameManager::Player1Unlock;
bool gameManager::Player2Unlock;
bool gameManager::Player3Unlock;
std::int32_t gameManager::fireRateGM;
float gameManager::slowForHowMuchSec;
std::int32_t gameManager::currentLevelOfFire;
std::int32_t gameManager::currentLevelOfSlowMo;
bool gameManager::luckUnlock;
std::int32_t gameManager::luck;
float gameManager::playerSpeedIncrease;
std::int32_t gameManager::currentLevelOfSpeed;
std::int32_t gameManager::fps;
float gameManager::musicVolume;
float gameManager::sfxVolume;
std::int32_t gameManager::mateorNumber;
float gameManager::GMLazerTime;
float gameManager::GMPowerShildTime;
bool gameManager::firstTimeAppOpen;
bool gameManager::adsIsShown;
bool gameManager::giveOfflineAlert;
bool gameManager::giveInternetIssueAlert;
bool gameManager::giveSaveDataAlert;

namespace {

constexpr std::int32_t kEndScreenLevel = 12;   // levels 0..11, then the campaign's end screen
constexpr std::int32_t kLastShip = 3;          // ships 0..3
constexpr std::int32_t kMostKillPoints = 1'000'000'000;   // room left for a battle's rewards
constexpr std::int32_t kMostHealthBars = 10;   // the sturdiest ship
constexpr std::int32_t kMostBatteries = 2;     // the shop's cap
constexpr std::int32_t kMostDropPowers = 4;    // all four powers
constexpr std::int32_t kTopFireAndSlowMoLevel = 6;
constexpr std::int32_t kTopSpeedLevel = 3;
// The start value 2 plus one for each level gives 8; raising the top level raises this ceiling and
// the slow-motion one with it.
constexpr std::int32_t kMostFireRate = 2 + kTopFireAndSlowMoLevel;
// 1.5 seconds at the start plus half a second for each of 6 levels gives 4.5.
constexpr float kLongestSlowMo = 1.5f + 0.5f * kTopFireAndSlowMoLevel;
constexpr float kMostSpeedBonus = 1.0f * kTopSpeedLevel;
constexpr std::int32_t kLuckBonus = 10;
constexpr float kLoudest = 100;

using G = gameManager;
using I = std::int32_t;

// A static without a row here keeps its zero at startup and is skipped by loading and by the
// report. The key of killPointGameManager ends with a space that belongs to it: trimming it would
// look up a different pair.
std::vector<StateField> gameManagerFields() {
    // Each row: the member's name and the member, its save key, start value, load default
    // and how a loaded value is brought into range.
    return {
        savedField("killPointGameManager", &G::killPointGameManager, "killPointGameManager ", 0, 0, clampTo<I>(0, kMostKillPoints)),
        savedField("currentLevel", &G::currentLevel, "currentLevel", 0, 0, onlyWithin<I>(0, kEndScreenLevel)),
        savedField("maxLevelReach", &G::maxLevelReach, "maxLevelReach", 0, 0, clampTo<I>(0, kEndScreenLevel)),
        savedField("killModScore", &G::killModScore, "killModScore", 0, 0, clampTo<I>(0, INT32_MAX)),
        savedField("easyMod", &G::easyMod, "easyMod", true, true),
        savedField("hardMod", &G::hardMod, "hardMod", false, false),
        savedField("godMod", &G::godMod, "godMod", false, false),
        savedField("playerLevelHealth", &G::playerLevelHealth, "playerLevelHealth", 0, 0, clampTo<I>(0, kMostHealthBars)),
        // A new player starts with one battery, though a run before any load holds two.
        savedField("currentNoOfBattery", &G::currentNoOfBattery, "currentNoOfBattery", 2, 1, clampTo<I>(0, kMostBatteries)),
        savedField("shildUnlock", &G::shildUnlock, "shildUnlock", false, false),
        savedField("boomUnlock", &G::boomUnlock, "boomUnlock", false, false),
        savedField("lazerUnlock", &G::lazerUnlock, "lazerUnlock", false, false),
        savedField("noOfDropPowerUnlock", &G::noOfDropPowerUnlock, "noOfDropPowerUnlock", 1, 1, clampTo<I>(1, kMostDropPowers)),
        savedField("meteorUnlock", &G::meteorUnlock, "meteorUnlock", false, false),
        savedField("_meteorUnlock", &G::_meteorUnlock, "_meteorUnlock", 0, 0, clampTo<I>(0, 1)),
        savedField("firstTimeOpenInLife", &G::firstTimeOpenInLife, "firstTimeOpenInLife", true, true),
        savedField("currentPlayerIndex", &G::currentPlayerIndex, "currentPlayerIndex", 0, 0, onlyWithin<I>(0, kLastShip)),
        runField("savePlayerIndex", &G::savePlayerIndex, 0),
        savedField("Player1Unlock", &G::Player1Unlock, "Player1Unlock", false, false),
        savedField("Player2Unlock", &G::Player2Unlock, "Player2Unlock", false, false),
        savedField("Player3Unlock", &G::Player3Unlock, "Player3Unlock", false, false),
        savedField("fireRateGM", &G::fireRateGM, "fireRateGM", 2, 2, clampTo<I>(0, kMostFireRate)),
        savedField("slowForHowMuchSec", &G::slowForHowMuchSec, "slowForHowMuchSec", 1.5f, 1.5f, clampTo<float>(0, kLongestSlowMo)),
        savedField("currentLevelOfFire", &G::currentLevelOfFire, "currentLevelOfFire", 0, 0, clampTo<I>(0, kTopFireAndSlowMoLevel)),
        savedField("currentLevelOfSlowMo", &G::currentLevelOfSlowMo, "currentLevelOfSlowMo", 0, 0, clampTo<I>(0, kTopFireAndSlowMoLevel)),
        savedField("luckUnlock", &G::luckUnlock, "luckUnlock", false, false),
        savedField("luck", &G::luck, "luck", 0, 0, clampTo<I>(0, kLuckBonus)),
        savedField("playerSpeedIncrease", &G::playerSpeedIncrease, "playerSpeedIncrease", 0.0f, 0.0f, clampTo<float>(0, kMostSpeedBonus)),
        savedField("currentLevelOfSpeed", &G::currentLevelOfSpeed, "currentLevelOfSpeed", 0, 0, clampTo<I>(0, kTopSpeedLevel)),
        // Any frame-rate value is harmless: the menu applies no cap for one it does not know.
        savedField("fps", &G::fps, "fps", 60, 60),
        savedField("musicVolume", &G::musicVolume, "musicVolume", 11.0f, 11.0f, clampTo<float>(0, kLoudest)),
        savedField("sfxVolume", &G::sfxVolume, "sfxVolume", 100.0f, 100.0f, clampTo<float>(0, kLoudest)),
        runField("mateorNumber", &G::mateorNumber, 8),
        runField("GMLazerTime", &G::GMLazerTime, 3.0f),
        runField("GMPowerShildTime", &G::GMPowerShildTime, 8.0f),
        runField("firstTimeAppOpen", &G::firstTimeAppOpen, true),
        runField("adsIsShown", &G::adsIsShown, false),
        runField("giveOfflineAlert", &G::giveOfflineAlert, false),
        runField("giveInternetIssueAlert", &G::giveInternetIssueAlert, false),
        runField("giveSaveDataAlert", &G::giveSaveDataAlert, false),
    };
}

// These three overloads let the loaded template choose the store's getter by the type of the load
// default, so a slot of a new type needs its own overload here.
std::int32_t stored(const char* key, std::int32_t loadDefault) { return SaveSystem::GetInt(key, loadDefault); }
float stored(const char* key, float loadDefault) { return SaveSystem::GetFloat(key, loadDefault); }
bool stored(const char* key, bool loadDefault) { return SaveSystem::GetBool(key, loadDefault); }

// With a range of 0 to 12 and a load default of 0, a stored 13 becomes 12 under Clamp but 0 under
// Reject. Clamp suits amounts, where the nearest limit is still meaningful; Reject suits an index,
// where the nearest one would be an arbitrary choice.
template <class T>
T inRange(T value, const StateSlot<T>& s) {
    switch (s.range.rule) {
        case LoadRule::Clamp: return std::clamp(value, s.range.lo, s.range.hi);
        case LoadRule::Reject: return value < s.range.lo || value > s.range.hi ? s.loadDefault : value;
        case LoadRule::AsStored: break;
    }
    return value;
}

template <class T>
T loaded(const char* key, const StateSlot<T>& s) {
    // A missing key gives the load default, but a text that does not parse comes back as 0 and
    // still goes through the range: with a range of 1 to 4, Clamp lifts it to 1.
    const T value = stored(key, s.loadDefault);
    // This has to come before the range check: NaN compares false with both limits, so Reject
    // would let it through, and an infinity would be clamped to a limit instead of giving the load
    // default.
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value)) return s.loadDefault;
    return inRange(value, s);
}

// Stricter than loading, because it judges a value without repairing it: with a range of 0 to 2, a
// 3 fails here although Clamp would load it as 2. An empty optional, meaning text that did not
// parse, fails as well.
template <class T>
bool within(const std::optional<T>& value, const StateSlot<T>& s) {
    if (!value) return false;
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(*value)) return false;
    return s.range.rule == LoadRule::AsStored || (*value >= s.range.lo && *value <= s.range.hi);
}

bool textFits(const std::string& text, const StateSlot<std::int32_t>& s) { return within(NumberText::parseInt(text), s); }
bool textFits(const std::string& text, const StateSlot<float>& s) { return within(NumberText::parseFloat(text), s); }
// Only the exact texts 0 and 1 fit, so an empty text, a word such as true or a padded digit does
// not.
bool textFits(const std::string& text, const StateSlot<bool>&) { return text == "0" || text == "1"; }

// The member pointer is null because no static backs this slot. It may be used for its range and
// load default only; resetting or loading through it would write to a null pointer.
const StateSlot<std::int32_t> kShipChoice{nullptr, 0, 0, onlyWithin<I>(0, kLastShip)};

}  // namespace

bool StateField::fits(const std::string& text) const {
    return std::visit([&text](const auto& s) { return textFits(text, s); }, slot);
}

bool shipChoiceFits(const std::string& text) { return textFits(text, kShipChoice); }

// Uses the start value, not the load default, and the two can differ: currentNoOfBattery resets to
// 2 but loads as 1 when its key is missing.
void StateField::reset() const {
    std::visit([](const auto& s) { *s.member = s.initial; }, slot);
}

// Rows that are not saved return early and keep whatever value they hold now, so loading does not
// bring them back to their start values.
void StateField::load() const {
    if (!saved()) return;
    std::visit([this](const auto& s) { *s.member = loaded(key, s); }, slot);
}

// Reads the key playerIndex, which is separate from the table's currentPlayerIndex. A missing or
// unparsable value gives 0, and the result stays within 0 to 3.
std::int32_t storedShipChoice() {
    return inRange(stored("playerIndex", 0), kShipChoice);
}

// The table is built on the first call, so it is ready even when another file's static initializer
// asks for it first. Callers share this one table by reference, and a change to a row is seen by
// all of them.
std::vector<StateField>& stateTable() {
    static std::vector<StateField> table = gameManagerFields();
    return table;
}

namespace {
// Defined in this file with the statics, so it runs in every program that uses one of them.
const bool g_startValuesSet = [] {
    // The statics have no initializers of their own, so nothing in their definitions undoes these
    // writes. A value that another file's static initializer put in a static before this loop runs
    // is overwritten.
    for (const StateField& field : stateTable()) field.reset();
    return true;
}();
}  // namespace
