#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "platform/core/Clock.h"
#include "wiring/Names.h"

namespace {

// Whatever speed the last battle was left at, the new one must run and slow down from normal.
void expectNormalTime(BattleFixture& b) {
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), engine::Clock::kStartFixedDeltaTime);
    EXPECT_FLOAT_EQ(b.ui().startTimeScale, 1.0f);
    EXPECT_FLOAT_EQ(b.gc().startFixedDeltaTime, engine::Clock::kStartFixedDeltaTime);
    EXPECT_FLOAT_EQ(b.ui().startFixedDeltaTime, engine::Clock::kStartFixedDeltaTime);
}

}  // namespace

TEST(RestartTime, ARestartDuringSlowMotionOrTheDeathBlastStartsAtNormalSpeed) {
    struct Case {
        const char* scene;
        const char* moment;
    };
    // The campaign's restart starts the campaign afresh, from a battle under way.
    for (const Case c : {Case{"killMod", "slow motion"}, Case{"killMod", "death blast"},
                         Case{"battleField", "slow motion"}, Case{"battleField", "death blast"}}) {
        SCOPED_TRACE(std::string(c.scene) + " restarted during " + c.moment);
        BattleFixture b(c.scene);
        if (std::string(c.moment) == "slow motion") {
            ASSERT_TRUE(b.game.press(ops::slowButtonDown));
        } else {
            b.ship()._health->greenBar = 1;
            b.hitShip();
        }
        b.game.stepFrames(2);
        ASSERT_LT(engine::Time::timeScale(), 0.5f);

        if (std::string(c.scene) == "killMod")
            b.ui().startAgainKillerMod();
        else
            b.ui().startAgain();
        b.game.stepFrames(3);
        expectNormalTime(b);

        // Slow motion in the new battle ends back at full speed, not at the old slow one.
        if (std::string(c.scene) != "killMod") {
            ASSERT_TRUE(b.game.press(ops::clickStartLevel));
            b.game.stepSeconds(0.5);
        }
        ASSERT_TRUE(b.game.press(ops::slowButtonDown));
        b.game.stepSeconds(2.0);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    }
}
