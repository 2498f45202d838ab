// What an input script may click is known before the run, without running any scene.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

#include "app/GameSetup.h"
#include "services/soundManger.h"
#include "state/SaveFixture.h"
#include "wiring/Names.h"

using ButtonOperations = SaveFixture;

TEST_F(ButtonOperations, EveryScenesButtonsAreFoundAndNoSceneRuns) {
    const auto operations = buttonOperations();
    // Every button is bound through the declared names, so a script's check and a binding agree.
    const std::set<std::string> declared(std::begin(ops::all), std::end(ops::all));
    for (const auto& op : operations) EXPECT_EQ(declared.count(op), 1u) << op << " is bound but not declared";
    for (const char* op : {ops::loadKillerMod, ops::playerSelection, ops::killModStartButton, ops::batteryUseButton})
        EXPECT_EQ(operations.count(op), 1u) << op;
    EXPECT_EQ(operations.count("fire"), 0u);
    EXPECT_FALSE(SaveSystem::loaded) << "the menu's start-up did not run";
    EXPECT_FALSE(gameManager::instance);
    EXPECT_FALSE(soundManger::instance);
    EXPECT_TRUE(otherFiles("").empty()) << "nothing was written to the save folder";
    std::string all;
    for (const auto& op : operations) all += op + " ";
    RecordProperty("operations", all);
}
