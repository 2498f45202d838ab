// The runner's report shows the global state and the store as the game sees them.
#include <gtest/gtest.h>

#include "platform/core/Report.h"
#include "platform/core/World.h"
#include "state/SaveFixture.h"
#include "state/StateReport.h"
#include "state/StateTable.h"

namespace {

using StateReportTest = SaveFixture;

// The two sections are told apart by giving them different data: the store gets a wallet of 77 and
// a volume, while fireRateGM is set straight on the static. Nothing is loaded in between, so each
// expected value can come from one place only.
TEST_F(StateReportTest, ShowsEveryStaticAndTheStoreUnscrambled) {
    engine::World world;
    auto& gm = world.create("gameManager").addComponent<gameManager>();
    gm._playerIndex = 2;
    SaveSystem::Initialize("Profile.dat");
    SaveSystem::SetInt("killPointGameManager ", 77);
    SaveSystem::SetFloat("musicVolume", 12.5f);
    gameManager::fireRateGM = 6;
    registerStateReport();

    const engine::Json report = engine::Report::build(world);
    const engine::Json* state = report.find("gameManager");
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->find("fireRateGM")->number(), 6);
    EXPECT_EQ(state->find("instance.playerIndex")->number(), 2);
    // Nothing in this test sets this field, so the 1.5 is what it held when the test began.
    EXPECT_EQ(state->find("slowForHowMuchSec")->number(), 1.5);
    EXPECT_EQ(state->items().size(), 2 + stateTable().size()) << "the instance, its playerIndex and every static";
    for (const char* field : {"killPointGameManager", "_meteorUnlock", "Player3Unlock", "GMPowerShildTime",
                              "giveInternetIssueAlert", "savePlayerIndex", "mateorNumber"})
        EXPECT_NE(state->find(field), nullptr) << field;

    const engine::Json* store = report.find("store");
    ASSERT_NE(store, nullptr);
    // The key keeps its trailing blank in the report, and the value comes out as plain text, "77",
    // not in the scrambled form the store holds.
    EXPECT_EQ(store->find("killPointGameManager ")->string(), "77");
    EXPECT_EQ(store->find("musicVolume")->string(), "12.5");
    EXPECT_EQ(store->items().size(), 2u);
}

}  // namespace
