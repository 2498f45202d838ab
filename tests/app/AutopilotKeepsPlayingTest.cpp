// A long autopilot run plays on: down with a battery it revives, without one it starts again,
// so the game time goes to battles and not to a game-over panel.
#include <gtest/gtest.h>

#include "app/GameProcess.h"

using namespace testing_support;

namespace {

double numberAfter(const std::string& text, const std::string& head) {
    const auto at = text.find(head);
    return at == std::string::npos ? -1 : std::stod(text.substr(at + head.size()));
}

}  // namespace

// Twenty minutes: long enough for the waves to down the ship at least once.
TEST(AutopilotKeepsPlaying, TwentyMinutesOfKillModeAreSpentPlayingAcrossSeveralBattles) {
    constexpr double kSeconds = 1200;
    TempFolder dir;
    const GameRun r = runGame("--headless --autoplay --scene killMod --seconds 1200 --seed 1 --data-dir " +
                              dir.path().string() + " --report -");
    ASSERT_EQ(r.status, 0) << r.out;
    const double inPlay = numberAfter(r.out, "\"secondsInPlay\": ");
    const double down = numberAfter(r.out, "\"secondsShipDown\": ");
    EXPECT_GE(numberAfter(r.out, "\"battles\": "), 2) << "the autopilot started again: " << r.out;
    EXPECT_GT(inPlay, 0.95 * kSeconds) << r.out;
    EXPECT_LT(down, 0.05 * kSeconds) << r.out;
}
