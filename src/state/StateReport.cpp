#include "state/StateReport.h"

#include "platform/core/GameObject.h"
#include "platform/core/Report.h"
#include "platform/serialization/Utf16.h"
#include "state/SaveSystem.h"
#include "state/gameManager.h"

namespace {

engine::Json gameManagerSection() {
    using G = gameManager;
    engine::Json j = engine::Json::object();
    j.set("instance", G::instance ? engine::Json(G::instance->gameObject().name()) : engine::Json());
    j.set("instance.playerIndex", G::instance ? engine::Json(G::instance->playerIndex()) : engine::Json());
    j.set("killPointGameManager", G::killPointGameManager);
    j.set("currentLevel", G::currentLevel);
    j.set("maxLevelReach", G::maxLevelReach);
    j.set("killModScore", G::killModScore);
    j.set("easyMod", G::easyMod);
    j.set("hardMod", G::hardMod);
    j.set("godMod", G::godMod);
    j.set("playerLevelHealth", G::playerLevelHealth);
    j.set("currentNoOfBattery", G::currentNoOfBattery);
    j.set("shildUnlock", G::shildUnlock);
    j.set("boomUnlock", G::boomUnlock);
    j.set("lazerUnlock", G::lazerUnlock);
    j.set("noOfDropPowerUnlock", G::noOfDropPowerUnlock);
    j.set("meteorUnlock", G::meteorUnlock);
    j.set("_meteorUnlock", G::_meteorUnlock);
    j.set("firstTimeOpenInLife", G::firstTimeOpenInLife);
    j.set("currentPlayerIndex", G::currentPlayerIndex);
    j.set("savePlayerIndex", G::savePlayerIndex);
    j.set("Player1Unlock", G::Player1Unlock);
    j.set("Player2Unlock", G::Player2Unlock);
    j.set("Player3Unlock", G::Player3Unlock);
    j.set("fireRateGM", G::fireRateGM);
    j.set("slowForHowMuchSec", G::slowForHowMuchSec);
    j.set("currentLevelOfFire", G::currentLevelOfFire);
    j.set("currentLevelOfSlowMo", G::currentLevelOfSlowMo);
    j.set("luckUnlock", G::luckUnlock);
    j.set("luck", G::luck);
    j.set("playerSpeedIncrease", G::playerSpeedIncrease);
    j.set("currentLevelOfSpeed", G::currentLevelOfSpeed);
    j.set("fps", G::fps);
    j.set("musicVolume", G::musicVolume);
    j.set("sfxVolume", G::sfxVolume);
    j.set("mateorNumber", G::mateorNumber);
    j.set("GMLazerTime", G::GMLazerTime);
    j.set("GMPowerShildTime", G::GMPowerShildTime);
    j.set("firstTimeAppOpen", G::firstTimeAppOpen);
    j.set("adsIsShown", G::adsIsShown);
    j.set("giveOfflineAlert", G::giveOfflineAlert);
    j.set("giveInternetIssueAlert", G::giveInternetIssueAlert);
    j.set("giveSaveDataAlert", G::giveSaveDataAlert);
    return j;
}

// Key to unscrambled value. Where a file holds a key twice, the first pair is the one the
// store reads, so it is the one shown.
engine::Json storeSection() {
    engine::Json j = engine::Json::object();
    if (!SaveSystem::data) return j;
    for (const SaveData& d : SaveSystem::data->items) {
        const std::string key = engine::validUtf8(d.Key);
        if (!j.find(key)) j.set(key, SaveSystem::Crypt(d.Value));
    }
    return j;
}

}  // namespace

void registerStateReport() {
    engine::Report::addSection("gameManager", [](engine::World&) { return gameManagerSection(); });
    engine::Report::addSection("store", [](engine::World&) { return storeSection(); });
}
