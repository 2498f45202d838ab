#include <gtest/gtest.h>

#include <string>

#include "platform/core/StartSteps.h"

namespace {

TEST(StartSteps, RunInTheOrderAddedOneAtATimeWithAStepsOwnBehindTheRest) {
    engine::StartSteps start;
    std::string ran;
    start.add([&] { ran += 'a'; });
    start.add([&] {
        ran += 'b';
        start.add([&] { ran += 'd'; });  // as a window's step adds its renderer's
    });
    start.addCheck([&] {
        ran += 'c';
        return true;
    });
    EXPECT_TRUE(start.runNext());
    EXPECT_EQ(ran, "a") << "a page runs one step a task";
    EXPECT_TRUE(start.runAll());
    EXPECT_EQ(ran, "abcd");
    EXPECT_TRUE(start.done());
    EXPECT_FALSE(start.failed());
    EXPECT_FALSE(start.runNext()) << "nothing is left";
}

TEST(StartSteps, AFailedStepEndsTheStartAndTheStepsAfterItNeverRun) {
    engine::StartSteps start;
    std::string ran;
    start.add([&] { ran += "scene "; });
    start.addCheck([&] {
        ran += "window ";
        return false;
    });
    start.add([&] { ran += "attach "; });
    EXPECT_FALSE(start.runAll());
    EXPECT_EQ(ran, "scene window ");
    EXPECT_TRUE(start.failed());
    EXPECT_TRUE(start.done());
    EXPECT_FALSE(start.runAll()) << "a run that falls back after the failure still knows of it";
    EXPECT_EQ(ran, "scene window ");
}

}  // namespace
