// What an input script may click is known before the run, without running any scene.
#include <gtest/gtest.h>

#include "app/GameSetup.h"
#include "services/soundManger.h"
#include "state/SaveFixture.h"

using ButtonOperations = SaveFixture;

TEST_F(ButtonOperations, EveryScenesButtonsAreFoundAndNoSceneRuns) {
    const auto operations = buttonOperations();
    for (const char* op : {"loadKillerMod", "upgrade", "playerSelection", "tutorialNextButton", "killModStartButton",
                           "slowButtonDown", "batteryUseButton"})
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
