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

    static inline std::int32_t killPointGameManager = 0;
    static inline std::int32_t currentLevel = 0;
    static inline std::int32_t maxLevelReach = 0;
    static inline std::int32_t killModScore = 0;
    static inline bool easyMod = true;
    static inline bool hardMod = false;
    static inline bool godMod = false;
    static inline std::int32_t playerLevelHealth = 0;
    static inline std::int32_t currentNoOfBattery = 2;
    static inline bool shildUnlock = false;
    static inline bool boomUnlock = false;
    static inline bool lazerUnlock = false;
    static inline std::int32_t noOfDropPowerUnlock = 1;
    static inline bool meteorUnlock = false;
    static inline std::int32_t _meteorUnlock = 0;
    static inline bool firstTimeOpenInLife = true;
    static inline std::int32_t currentPlayerIndex = 0;
    static inline std::int32_t savePlayerIndex = 0;
    static inline bool Player1Unlock = false;
    static inline bool Player2Unlock = false;
    static inline bool Player3Unlock = false;
    static inline std::int32_t fireRateGM = 2;
    static inline float slowForHowMuchSec = 1.5f;
    static inline std::int32_t currentLevelOfFire = 0;
    static inline std::int32_t currentLevelOfSlowMo = 0;
    static inline bool luckUnlock = false;
    static inline std::int32_t luck = 0;
    static inline float playerSpeedIncrease = 0;
    static inline std::int32_t currentLevelOfSpeed = 0;
    static inline std::int32_t fps = 60;
    static inline float musicVolume = 11;
    static inline float sfxVolume = 100;
    static inline std::int32_t mateorNumber = 8;
    static inline float GMLazerTime = 3;
    static inline float GMPowerShildTime = 8;
    static inline bool firstTimeAppOpen = true;
    static inline bool adsIsShown = false;
    static inline bool giveOfflineAlert = false;
    static inline bool giveInternetIssueAlert = false;
    static inline bool giveSaveDataAlert = false;

private:
    std::vector<engine::Ref<engine::GameObject>> players;
};
