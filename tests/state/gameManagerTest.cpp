// The global state: the single instance, and loading every saved value with its load
// default and the game's ranges.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "platform/core/World.h"
#include "state/SaveFixture.h"
#include "state/SaveSystem.h"
#include "state/gameManager.h"

namespace {

// Adds a world to the save fixture, because a manager is a component and needs an object to live
// on. Tests that check only statics or the store leave the world empty.
class GameManagerTest : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        world_ = std::make_unique<engine::World>();
    }
    // The world goes first, and the manager with it, so that gameManager::instance is already
    // cleared when the base fixture tears down.
    void TearDown() override {
        world_.reset();
        SaveFixture::TearDown();
    }

    // A manager with its scene-set ship index, created as a scene load creates it.
    gameManager& makeManager(int scenePlayerIndex = 0) {
        auto& object = world_->create("gameManager");
        // The object stays inactive until the index is set, because the manager copies the index
        // into currentPlayerIndex when it becomes active. Added to an active object, it would
        // start before the index below was assigned.
        object.setActive(false);
        auto& gm = object.addComponent<gameManager>();
        gm._playerIndex = scenePlayerIndex;
        object.setActive(true);
        return gm;
    }

    // The menu's order: the manager exists, then the store opens and loads.
    void openAndLoad() {
        // The load reads from the open store. Call makeManager first if the ship choice matters,
        // since the load hands "playerIndex" to the instance and skips it when there is none.
        SaveSystem::Initialize("Profile.dat");
        gameManager::loadGameAllData();
    }

    // Owns the objects, so references returned by makeManager are dead once this is reset.
    std::unique_ptr<engine::World> world_;
};

// Every field's default is checked row by row with the state table; what is left here is where
// a first start must differ from what the scene or the initialisers hold.
TEST_F(GameManagerTest, FirstStartGivesANewPlayersGame) {
    // The scene index is 2 so that its replacement by the default 0 can be seen.
    makeManager(2);
    openAndLoad();
    using G = gameManager;
    EXPECT_EQ(G::currentNoOfBattery, 1) << "a new player starts with one battery, not the initialiser's 2";
    EXPECT_EQ(G::instance->playerIndex(), 0) << "the scene value 2 is replaced by the load default";
    EXPECT_TRUE(G::firstTimeOpenInLife) << "the tutorial is shown";
    EXPECT_TRUE(G::easyMod && !G::hardMod && !G::godMod) << "the campaign starts easy";
}

// No manager is made and no store is opened, so these are the values before any load. The battery
// count shows the difference: 2 here, 1 after a first start.
TEST_F(GameManagerTest, StaticsStartAtTheInitialisersValues) {
    using G = gameManager;
    EXPECT_EQ(G::currentNoOfBattery, 2);
    EXPECT_EQ(G::mateorNumber, 8);
    EXPECT_EQ(G::GMLazerTime, 3.0f);
    EXPECT_EQ(G::GMPowerShildTime, 8.0f);
    EXPECT_TRUE(G::firstTimeAppOpen);
    EXPECT_FALSE(G::adsIsShown || G::giveOfflineAlert || G::giveInternetIssueAlert || G::giveSaveDataAlert);
    EXPECT_EQ(G::savePlayerIndex, 0);
    EXPECT_FALSE(G::instance);
}

// The values are set in the store's memory and loaded from there, with no save to disk between.
// Each lies within its range, some at the very end (battery 2, luck 10), so the load must pass
// them on unchanged.
TEST_F(GameManagerTest, SavedValuesLoadIntoTheirFields) {
    makeManager();
    SaveSystem::Initialize("Profile.dat");
    SaveSystem::SetInt("killPointGameManager ", 31000);
    SaveSystem::SetInt("currentLevel", 7);
    SaveSystem::SetInt("maxLevelReach", 9);
    SaveSystem::SetInt("killModScore", 23);
    // Just one difficulty is left set, so the rule that settles on a single one has nothing to
    // change.
    SaveSystem::SetBool("easyMod", false);
    SaveSystem::SetBool("hardMod", true);
    SaveSystem::SetInt("playerLevelHealth", 4);
    SaveSystem::SetInt("currentNoOfBattery", 2);
    SaveSystem::SetBool("shildUnlock", true);
    SaveSystem::SetInt("noOfDropPowerUnlock", 3);
    SaveSystem::SetBool("meteorUnlock", true);
    // Differs from the key above only by the underscore, and holds a number where the other holds
    // a bool.
    SaveSystem::SetInt("_meteorUnlock", 1);
    SaveSystem::SetBool("firstTimeOpenInLife", false);
    SaveSystem::SetInt("currentPlayerIndex", 2);
    // This key goes to the instance, "currentPlayerIndex" to the static. The values 3 and 2 differ
    // so that a mix-up shows.
    SaveSystem::SetInt("playerIndex", 3);
    SaveSystem::SetBool("Player2Unlock", true);
    SaveSystem::SetInt("fireRateGM", 5);
    // 3.5 has an exact binary form, so it survives the trip through text and can be compared with
    // plain equality.
    SaveSystem::SetFloat("slowForHowMuchSec", 3.5f);
    SaveSystem::SetInt("currentLevelOfFire", 3);
    SaveSystem::SetInt("currentLevelOfSlowMo", 4);
    SaveSystem::SetBool("luckUnlock", true);
    SaveSystem::SetInt("luck", 10);
    SaveSystem::SetFloat("playerSpeedIncrease", 2);
    SaveSystem::SetInt("currentLevelOfSpeed", 2);
    SaveSystem::SetInt("fps", 30);
    SaveSystem::SetFloat("musicVolume", 40);
    SaveSystem::SetFloat("sfxVolume", 55.5f);
    gameManager::loadGameAllData();

    using G = gameManager;
    EXPECT_EQ(G::killPointGameManager, 31000);
    EXPECT_EQ(G::currentLevel, 7);
    EXPECT_EQ(G::maxLevelReach, 9);
    EXPECT_EQ(G::killModScore, 23);
    EXPECT_FALSE(G::easyMod);
    EXPECT_TRUE(G::hardMod);
    EXPECT_EQ(G::playerLevelHealth, 4);
    EXPECT_EQ(G::currentNoOfBattery, 2);
    EXPECT_TRUE(G::shildUnlock);
    EXPECT_EQ(G::noOfDropPowerUnlock, 3);
    EXPECT_TRUE(G::meteorUnlock);
    EXPECT_EQ(G::_meteorUnlock, 1);
    EXPECT_FALSE(G::firstTimeOpenInLife);
    EXPECT_EQ(G::currentPlayerIndex, 2);
    EXPECT_EQ(G::instance->playerIndex(), 3);
    EXPECT_TRUE(G::Player2Unlock);
    EXPECT_EQ(G::fireRateGM, 5);
    EXPECT_EQ(G::slowForHowMuchSec, 3.5f);
    EXPECT_EQ(G::currentLevelOfFire, 3);
    EXPECT_EQ(G::currentLevelOfSlowMo, 4);
    EXPECT_TRUE(G::luckUnlock);
    EXPECT_EQ(G::luck, 10);
    EXPECT_EQ(G::playerSpeedIncrease, 2.0f);
    EXPECT_EQ(G::currentLevelOfSpeed, 2);
    EXPECT_EQ(G::fps, 30);
    EXPECT_EQ(G::musicVolume, 40.0f);
    EXPECT_EQ(G::sfxVolume, 55.5f);
}

TEST_F(GameManagerTest, TheWalletKeyNeedsItsTrailingBlank) {
    makeManager();
    SaveSystem::Initialize("Profile.dat");
    // Keys are matched exactly. Without the blank this makes an entry the load never asks for, and
    // the wallet gets its default of 0 instead of 5000.
    SaveSystem::SetInt("killPointGameManager", 5000);
    gameManager::loadGameAllData();
    EXPECT_EQ(gameManager::killPointGameManager, 0);
}

TEST_F(GameManagerTest, ANumberThatDoesNotParseLoadsAsZeroNotTheDefault) {
    makeManager();
    SaveSystem::Initialize("Profile.dat");
    // SetString puts in text that the typed setters could not produce.
    SaveSystem::SetString("fireRateGM", "abc");
    SaveSystem::SetString("slowForHowMuchSec", "abc");
    SaveSystem::SetString("easyMod", "yes");
    gameManager::loadGameAllData();
    EXPECT_EQ(gameManager::fireRateGM, 0);
    // Text that is no number gives 0, whereas a stored "NaN" does parse and gives this field's
    // default of 1.5, as the range cases below show.
    EXPECT_EQ(gameManager::slowForHowMuchSec, 0.0f);
    EXPECT_TRUE(gameManager::easyMod) << "no difficulty set falls back to easy";
}

// Values the store accepts but the game cannot use: each key's decision.
TEST_F(GameManagerTest, OutOfRangeValuesAreBroughtIntoRange) {
    // The value is stored as text so that a case can hold NaN or an infinity. The field is a
    // function because it has to be read after the load, and a double holds every 32-bit integer
    // and float exactly, so one type serves all the fields.
    struct Case {
        const char* key;
        const char* stored;
        std::function<double()> field;
        double expected;
    };
    using G = gameManager;
    // Two treatments are mixed here. An index is rejected, so level 40 becomes the default 0 and
    // not 12, while an amount is clamped, so maxLevelReach 99 becomes 12. NaN and the infinities
    // give the default even where a finite value is clamped: musicVolume "inf" loads as 11 but
    // "250" as 100, and playerSpeedIncrease "1e30", being finite, becomes 3.
    const Case cases[] = {
        {"killPointGameManager ", "-50", [] { return G::killPointGameManager; }, 0},
        {"killPointGameManager ", "2147483647", [] { return G::killPointGameManager; }, 1'000'000'000},
        {"currentLevel", "40", [] { return G::currentLevel; }, 0},
        {"currentLevel", "-1", [] { return G::currentLevel; }, 0},
        {"currentLevel", "12", [] { return G::currentLevel; }, 12},
        {"maxLevelReach", "99", [] { return G::maxLevelReach; }, 12},
        {"killModScore", "-3", [] { return G::killModScore; }, 0},
        {"playerLevelHealth", "50", [] { return G::playerLevelHealth; }, 10},
        {"playerLevelHealth", "-2", [] { return G::playerLevelHealth; }, 0},
        {"currentNoOfBattery", "9", [] { return G::currentNoOfBattery; }, 2},
        {"currentNoOfBattery", "-1", [] { return G::currentNoOfBattery; }, 0},
        {"noOfDropPowerUnlock", "9", [] { return G::noOfDropPowerUnlock; }, 4},
        {"noOfDropPowerUnlock", "0", [] { return G::noOfDropPowerUnlock; }, 1},
        {"_meteorUnlock", "5", [] { return G::_meteorUnlock; }, 1},
        {"currentPlayerIndex", "7", [] { return G::currentPlayerIndex; }, 0},
        {"currentPlayerIndex", "-1", [] { return G::currentPlayerIndex; }, 0},
        {"playerIndex", "4", [] { return G::instance->playerIndex(); }, 0},
        {"fireRateGM", "100", [] { return G::fireRateGM; }, 8},
        {"fireRateGM", "-4", [] { return G::fireRateGM; }, 0},
        {"slowForHowMuchSec", "60", [] { return G::slowForHowMuchSec; }, 4.5},
        {"slowForHowMuchSec", "NaN", [] { return G::slowForHowMuchSec; }, 1.5},
        {"slowForHowMuchSec", "-Infinity", [] { return G::slowForHowMuchSec; }, 1.5},
        {"currentLevelOfFire", "8", [] { return G::currentLevelOfFire; }, 6},
        {"currentLevelOfSlowMo", "-1", [] { return G::currentLevelOfSlowMo; }, 0},
        {"currentLevelOfSpeed", "5", [] { return G::currentLevelOfSpeed; }, 3},
        {"luck", "30", [] { return G::luck; }, 10},
        {"playerSpeedIncrease", "1e30", [] { return G::playerSpeedIncrease; }, 3},
        {"playerSpeedIncrease", "nan", [] { return G::playerSpeedIncrease; }, 0},
        {"fps", "144", [] { return G::fps; }, 144},
        {"musicVolume", "250", [] { return G::musicVolume; }, 100},
        {"musicVolume", "inf", [] { return G::musicVolume; }, 11},
        {"sfxVolume", "-5", [] { return G::sfxVolume; }, 0},
    };
    // The "playerIndex" case reads through the instance, so a manager must exist before the loop.
    makeManager();
    SaveSystem::Initialize("Profile.dat");
    for (const Case& c : cases) {
        SaveSystem::SetString(c.key, c.stored);
        gameManager::loadGameAllData();
        EXPECT_EQ(c.field(), c.expected) << c.key << " = " << c.stored;
        // The load corrects the field only. The stored text is not rewritten, so the same
        // correction is made again at the next load.
        EXPECT_EQ(SaveSystem::GetString(c.key), c.stored) << "the file keeps what it holds";
        // Emptied so that the next case starts with its own key alone and every other field at its
        // default.
        SaveSystem::data = DataState{};
    }
}

TEST_F(GameManagerTest, ExactlyOneDifficultyHolds) {
    struct Case {
        bool easy, hard, god;
        bool wantEasy, wantHard, wantGod;
    };
    // With several flags set the hardest wins, god over hard over easy, and with none set the
    // result is easy. So easy and hard together give hard.
    const Case cases[] = {
        {true, false, false, true, false, false},  {false, true, false, false, true, false},
        {false, false, true, false, false, true},  {false, false, false, true, false, false},
        {true, true, false, false, true, false},   {true, true, true, false, false, true},
        {false, true, true, false, false, true},
    };
    makeManager();
    SaveSystem::Initialize("Profile.dat");
    for (const Case& c : cases) {
        // All three keys are written on each turn, so nothing carries over from the case before
        // and the store needs no emptying.
        SaveSystem::SetBool("easyMod", c.easy);
        SaveSystem::SetBool("hardMod", c.hard);
        SaveSystem::SetBool("godMod", c.god);
        gameManager::loadGameAllData();
        EXPECT_EQ(gameManager::easyMod, c.wantEasy) << c.easy << c.hard << c.god;
        EXPECT_EQ(gameManager::hardMod, c.wantHard) << c.easy << c.hard << c.god;
        EXPECT_EQ(gameManager::godMod, c.wantGod) << c.easy << c.hard << c.god;
    }
}

TEST_F(GameManagerTest, ALaterCopySetsTheShipIndexAndDestroysItself) {
    // The first manager to become active takes the instance. Its index of 1 differs from the
    // second one's 3, so each assignment to currentPlayerIndex can be seen.
    gameManager& first = makeManager(1);
    EXPECT_EQ(gameManager::instance.get(), &first);
    EXPECT_TRUE(first.gameObject().kept()) << "the instance survives scene loads";
    EXPECT_EQ(gameManager::currentPlayerIndex, 1);

    gameManager& second = makeManager(3);
    EXPECT_EQ(gameManager::currentPlayerIndex, 3) << "every copy sets it, even one about to go";
    // The copy is only marked at this point; the object is still there to be asked. Do not use the
    // reference after the step below, which carries the removal out.
    EXPECT_TRUE(second.gameObject().destroyRequested());
    world_->step(1.0f / 60);
    EXPECT_EQ(gameManager::instance.get(), &first);
    // Both objects had the same name, so finding the first one shows that the kept manager is the
    // one still in the world.
    EXPECT_EQ(world_->find("gameManager"), &first.gameObject());
}

// No manager is made. The ship index has nowhere to go, yet "fps" must still load, so a missing
// instance may not end the load early.
TEST_F(GameManagerTest, LoadingWithoutAnInstanceSkipsOnlyTheShipChoice) {
    SaveSystem::Initialize("Profile.dat");
    SaveSystem::SetInt("playerIndex", 2);
    SaveSystem::SetInt("fps", 45);
    gameManager::loadGameAllData();
    EXPECT_EQ(gameManager::fps, 45);
}

TEST_F(GameManagerTest, TheInstanceEndsWithItsWorld) {
    makeManager();
    EXPECT_TRUE(gameManager::instance);
    // The instance is a static and outlives the world, so it has to be cleared when its manager
    // goes. If it were not, the next manager would take itself for a later copy and ask to be
    // destroyed.
    world_.reset();
    EXPECT_FALSE(gameManager::instance);
    world_ = std::make_unique<engine::World>();
    gameManager& fresh = makeManager();
    // Unlike the second copy in the test above, this one finds no instance and takes the place
    // itself.
    EXPECT_EQ(gameManager::instance.get(), &fresh);
}

}  // namespace
