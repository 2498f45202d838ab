#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class fullScreenAdHook;
class adServiceStarter;

// Everything that outlives a scene: the kill-point wallet, campaign progress and
// difficulty, the kill-mode record, upgrades, ships, powers, settings and a few flags of
// this run. Almost all of it is static. The first gameManager created survives scene
// loads; later copies destroy themselves.
class gameManager : public engine::Behaviour {
public:
    // Scene-set references to the advertisement hooks, used by the battle HUD.
    engine::Ref<fullScreenAdHook> _fullScreenAdHook;
    engine::Ref<adServiceStarter> _adServiceStarter;
    // The ship chosen in the menu (0..3): a scene-set start value, then the saved one.
    std::int32_t _playerIndex = 0;

    std::int32_t playerIndex() const { return _playerIndex; }
    void setPlayerIndex(std::int32_t index) { _playerIndex = index; }

    void onCreate() override;

    // Fills the statics and instance's playerIndex from the save store, which must be open.
    static void loadGameAllData();
    // Puts every static back to its start value (a new run of the app, for tools and tests).
    static void resetStatics();

    // The surviving instance (empty once its object is gone).
    static inline engine::Ref<gameManager> instance;

    // The global state. Its start values, save keys, load defaults and ranges are in one
    // table (state/StateTable.cpp) that starting the app, resetStatics, loadGameAllData and
    // the report follow.
    static std::int32_t killPointGameManager;
    static std::int32_t currentLevel;
    static std::int32_t maxLevelReach;
    static std::int32_t killModScore;
    static bool easyMod;
    static bool hardMod;
    static bool godMod;
    static std::int32_t playerLevelHealth;
    static std::int32_t currentNoOfBattery;
    static bool shildUnlock;
    static bool boomUnlock;
    static bool lazerUnlock;
    static std::int32_t noOfDropPowerUnlock;
    static bool meteorUnlock;
    static std::int32_t _meteorUnlock;
    static bool firstTimeOpenInLife;
    static std::int32_t currentPlayerIndex;
    static std::int32_t savePlayerIndex;
    static bool Player1Unlock;
    static bool Player2Unlock;
    static bool Player3Unlock;
    static std::int32_t fireRateGM;
    static float slowForHowMuchSec;
    static std::int32_t currentLevelOfFire;
    static std::int32_t currentLevelOfSlowMo;
    static bool luckUnlock;
    static std::int32_t luck;
    static float playerSpeedIncrease;
    static std::int32_t currentLevelOfSpeed;
    static std::int32_t fps;
    static float musicVolume;
    static float sfxVolume;
    static std::int32_t mateorNumber;
    static float GMLazerTime;
    static float GMPowerShildTime;
    static bool firstTimeAppOpen;
    static bool adsIsShown;
    static bool giveOfflineAlert;
    static bool giveInternetIssueAlert;
    static bool giveSaveDataAlert;

private:
    std::vector<engine::Ref<engine::GameObject>> players;
};
