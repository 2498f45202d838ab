// Starting, resetting, loading and the report all follow the state table row by row: each
// test runs on the game's own table, and again with one saved field a test adds as a
// single row, as a new field of the game would be.
#include <gtest/gtest.h>

#include <limits>

#include "platform/core/Report.h"
#include "platform/core/World.h"
#include "state/SaveFixture.h"
#include "state/StateReport.h"
#include "state/StateTable.h"

namespace {

// The row's 5 and 7 differ on purpose of the checks: a start value taken for a load default, or
// the reverse, fails for this field.
std::int32_t bossRushBest = 0;   // the field a test adds: not part of the game

class StateTableTest : public SaveFixture, public testing::WithParamInterface<bool> {
protected:
    // The row goes in before the base set-up and comes out after the base tear-down, so the whole
    // life of the fixture sees the same table.
    void SetUp() override {
        if (withAddedField()) stateTable().push_back(savedField("bossRushBest", &bossRushBest, "bossRushBest", 5, 7, clampTo<std::int32_t>(0, 9)));
        SaveFixture::SetUp();
    }
    // Removing the last row is right only while the added one is still last, so a test must not
    // append rows of its own. The table is shared by the whole process: a row left behind would
    // break the key list and the count of 40 checked at the end of the file.
    void TearDown() override {
        SaveFixture::TearDown();
        if (withAddedField()) stateTable().pop_back();
    }
    static bool withAddedField() { return GetParam(); }
};

// A value of the field's type other than the given one.
std::int32_t other(std::int32_t v) { return v == 0 ? 3 : -v; }
// The step of 0.75 is exact in binary, so 1.5 becomes 2.25 with no rounding. It would vanish in a
// very large float, so start values and defaults have to stay small.
float other(float v) { return v + 0.75f; }
bool other(bool v) { return !v; }

TEST_P(StateTableTest, ResetPutsEveryFieldBackToItsStartValue) {
    // Every field is first moved off its start value; otherwise a reset that did nothing would
    // pass.
    for (const StateField& f : stateTable())
        std::visit([](const auto& s) { *s.member = other(s.initial); }, f.slot);
    gameManager::resetStatics();
    for (const StateField& f : stateTable())
        std::visit([&](const auto& s) { EXPECT_EQ(*s.member, s.initial) << f.name; }, f.slot);
}

TEST_P(StateTableTest, AFirstStartLoadsEverySavedFieldsDefaultAndKeepsTheRest) {
    // Fields that are not saved are moved off their load default here but compared with
    // other(initial) below, so such a row has to carry the same value in both places.
    for (const StateField& f : stateTable())
        std::visit([](const auto& s) { *s.member = other(s.loadDefault); }, f.slot);
    SaveSystem::Initialize("Profile.dat");
    gameManager::loadGameAllData();
    for (const StateField& f : stateTable())
        std::visit(
            [&](const auto& s) {
                if (f.saved())
                    EXPECT_EQ(*s.member, s.loadDefault) << f.name;
                else
                    EXPECT_EQ(*s.member, other(s.initial)) << f.name << " lasts one run and is never loaded";
            },
            f.slot);
}

// Each ranged field read from its own key, one past each end of its range.
TEST_P(StateTableTest, EveryRangedFieldIsBroughtIntoItsRangeFromItsOwnKey) {
    // The store is opened once; the lambda below then swaps its contents for each value tried.
    SaveSystem::Initialize("Profile.dat");
    int checked = 0;
    for (const StateField& f : stateTable()) {
        std::visit(
            [&](const auto& s) {
                using T = std::remove_pointer_t<decltype(s.member)>;
                // A bool has no values outside its range, and the arithmetic below would make no
                // sense for it, so the branch is dropped at compile time.
                if constexpr (!std::is_same_v<T, bool>) {
                    if (!f.saved() || s.range.rule == LoadRule::AsStored) return;
                    const auto tryStored = [&](T stored, T expected) {
                        // An empty store for each try leaves the tested key as the only one
                        // present. A row that reads another field's key then gets its default and
                        // fails.
                        SaveSystem::data = DataState{};
                        if constexpr (std::is_same_v<T, float>) SaveSystem::SetFloat(f.key, stored);
                        else SaveSystem::SetInt(f.key, stored);
                        gameManager::loadGameAllData();
                        EXPECT_EQ(*s.member, expected) << f.name << " stored as " << stored;
                        ++checked;
                    };
                    // A rejected value gives the load default, any other ranged one the nearest
                    // end. For the added field, 10 loads as 9 and -1 as 0.
                    const bool rejects = s.range.rule == LoadRule::Reject;
                    // When the range reaches the type's largest value there is nothing beyond it
                    // to store, and adding one to the largest integer would overflow.
                    if (s.range.hi < std::numeric_limits<T>::max())
                        tryStored(s.range.hi + 1, rejects ? s.loadDefault : s.range.hi);
                    // lowest() is needed rather than min(), which for a float is the smallest
                    // positive normal number and not the most negative one.
                    if (s.range.lo > std::numeric_limits<T>::lowest())
                        tryStored(s.range.lo - 1, rejects ? s.loadDefault : s.range.lo);
                    // The upper end itself is a legal value and must come through unchanged under
                    // either rule, which catches a limit that is off by one.
                    tryStored(s.range.hi, s.range.hi);
                }
            },
            f.slot);
    }
    // Guards against an empty pass: if every row were skipped, no check above would have run.
    EXPECT_GT(checked, 0);
}

TEST_P(StateTableTest, TheReportShowsEveryFieldWithItsValue) {
    engine::World world;
    world.create("gameManager").addComponent<gameManager>();
    registerStateReport();
    // Values other than the start values show that the report reads the live fields when it is
    // built.
    for (const StateField& f : stateTable())
        std::visit([](const auto& s) { *s.member = other(s.initial); }, f.slot);

    const engine::Json report = engine::Report::build(world);
    const engine::Json* state = report.find("gameManager");
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->items().size(), 2 + stateTable().size()) << "the instance, its playerIndex and every row";
    for (const StateField& f : stateTable()) {
        const engine::Json* shown = state->find(f.name);
        ASSERT_NE(shown, nullptr) << f.name;
        // Comparing the dumped text checks the kind of value as well as its size, so a bool shown
        // as a number would fail.
        std::visit([&](const auto& s) { EXPECT_EQ(shown->dump(), engine::Json(*s.member).dump()) << f.name; }, f.slot);
    }
}

INSTANTIATE_TEST_SUITE_P(StateTable, StateTableTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             // The name becomes part of the test's name, where GoogleTest accepts
                             // no blanks or punctuation.
                             return info.param ? "WithAFieldATestAdds" : "TheGamesOwn";
                         });

// The game's keys, exactly as the save file holds them.
TEST(StateTable, HoldsTheGamesSaveKeysInLoadOrder) {
    std::vector<std::string> keys;
    for (const StateField& f : stateTable())
        if (f.saved()) keys.emplace_back(f.key);
    // The order counts as well as the spelling. The first key ends in a blank, and "meteorUnlock"
    // and "_meteorUnlock" are two separate entries.
    const std::vector<std::string> expected = {
        "killPointGameManager ", "currentLevel", "maxLevelReach", "killModScore", "easyMod", "hardMod", "godMod",
        "playerLevelHealth", "currentNoOfBattery", "shildUnlock", "boomUnlock", "lazerUnlock",
        "noOfDropPowerUnlock", "meteorUnlock", "_meteorUnlock", "firstTimeOpenInLife", "currentPlayerIndex",
        "Player1Unlock", "Player2Unlock", "Player3Unlock", "fireRateGM", "slowForHowMuchSec",
        "currentLevelOfFire", "currentLevelOfSlowMo", "luckUnlock", "luck", "playerSpeedIncrease",
        "currentLevelOfSpeed", "fps", "musicVolume", "sfxVolume"};
    EXPECT_EQ(keys, expected) << "with \"playerIndex\", which goes to the instance, these are every key";
    // 31 rows are saved under the keys above; the other nine last for one run only.
    EXPECT_EQ(stateTable().size(), 40u);
}

}  // namespace
