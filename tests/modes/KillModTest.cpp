/*
 * Plays kill mode through its director and checks the waves, the death bonus, the battery
 * continue, the saved best wave and the wallet label. KillFixture supplies the steps: start()
 * presses the button, reachWave() hurries the wave bar along, die() ends a life. A death while the
 * bar stands at 0 pays no bonus, so tests that expect one step a few frames between reachWave()
 * and die().
 */
#include <gtest/gtest.h>

#include <cctype>

#include "battle/BattleFixture.h"
#include "modes/killMod.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "wiring/Names.h"

namespace {

struct KillFixture : BattleFixture {
    killMod& director;
    // The base is built first, so world() can already be searched here; the scene must hold a
    // killMod, as the result is dereferenced at once.
    KillFixture() : BattleFixture("killMod"), director(*world().findComponent<killMod>()) {
        gameManager::currentNoOfBattery = 2;
    }
    void start() { EXPECT_TRUE(game.press(ops::killModStartButton)); }
    // Plays on until the wave bar has just turned over into `wave`.
    void reachWave(int wave) {
        // A wave fills in about a thousand frames, near 0.001 a frame, so 0.9999 tips over in the
        // next one. The loop ends in that very frame, with the bar back at 0, and does nothing if
        // the wave is already reached.
        while (director.waveLevel < wave) {
            director.waveFiller->setFillAmount(0.9999f);
            game.stepFrames(1);
        }
    }
    void die() {
        ship()._health->greenBar = 1;
        hitShip();
    }
    void continueWithBattery() {
        game.stepSeconds(1.6);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(game.press(ops::batteryUseButton));
        game.stepSeconds(1.1);
    }
    // The whole kill-point total, not the bonus alone, so tests compare it with an earlier
    // reading.
    int paid() const { return director.gameControler->killPoint; }
};

}  // namespace

TEST(KillMode, WaitsForItsStartButtonWithTheEasiestPair) {
    KillFixture k;
    EXPECT_FALSE(k.gc().nowBirdSpone);
    EXPECT_TRUE(k.director.KillModStartPanel->activeSelf());
    EXPECT_FALSE(k.director.waveTimer->activeSelf());
    EXPECT_FALSE(k.director.healthBar->activeSelf());
    ASSERT_EQ(k.gc().birds.size(), 2u);
    EXPECT_EQ(k.gc().birds[0], k.director._birds[0]);
    k.game.stepFrames(5);
    EXPECT_EQ(k.world().findAllWithTag("enemy").size(), 0u);
    k.start();
    EXPECT_TRUE(k.gc().nowBirdSpone);
    EXPECT_FALSE(k.director.KillModStartPanel->activeSelf());
    k.gc().ShildOn = true;  // nothing may end this life early
    k.game.stepFrames(995);  // a wave lasts a thousand frames at a 0.02 s physics step
    EXPECT_EQ(k.director.waveLevel, 1);
    // Still wave 1 after 995 frames and wave 2 after 1005, which pins the turnover to a ten-frame
    // window.
    k.game.stepFrames(10);
    EXPECT_EQ(k.director.waveLevel, 2);
    EXPECT_EQ(k.gc().birds.size(), 4u);
}

TEST(KillMode, DeathAtWaveThreePaysOneHundredFiftyAndCountsUpLater) {
    KillFixture k;
    k.start();
    k.reachWave(3);
    // Moves the bar off 0, or the death would pay nothing; then 3 * 50 = 150 is due.
    k.game.stepFrames(5);
    const int before = k.paid();
    const std::string shown = k.director.kills->text();
    k.die();
    EXPECT_EQ(k.paid(), before + 150);
    EXPECT_EQ(k.director.BonenusText->text(), "3x Bones");
    k.game.stepSeconds(2.3);
    EXPECT_EQ(k.director.afterDiekillShow->text(), "$ 0");  // held back until 1.2 scaled seconds
    k.game.stepSeconds(0.5);
    EXPECT_NE(k.director.afterDiekillShow->text(), "$ 0");
    k.game.stepSeconds(5);
    EXPECT_EQ(k.director.afterDiekillShow->text(), "$ " + std::to_string(before + 150));
    (void)shown;
}

TEST(KillMode, EachLifePaysItsOwnBonusAndTrianglesFollowTheLives) {
    KillFixture k;
    k.start();
    k.reachWave(5);
    EXPECT_TRUE(k.gc().startTrangleAttack);
    k.game.stepFrames(5);
    k.die();
    EXPECT_FALSE(k.gc().startTrangleAttack);
    const int afterFirst = k.paid();
    k.continueWithBattery();
    EXPECT_TRUE(k.gc().startTrangleAttack);
    EXPECT_EQ(k.director.waveLevel, 5);  // a continue keeps the wave
    k.game.stepFrames(5);
    k.die();
    // The second death at wave 5 pays a full 250 again on top of the first.
    EXPECT_EQ(k.paid(), afterFirst + 5 * 50);
    k.game.stepSeconds(2);
    EXPECT_EQ(k.paid(), afterFirst + 5 * 50);  // once per death
}

TEST(KillMode, DeathInTheFrameAWaveCompletedPaysNothing) {
    KillFixture k;
    k.start();
    k.reachWave(3);  // the bar has just turned over to 0
    ASSERT_EQ(k.director.waveFiller->fillAmount(), 0.0f);
    const int before = k.paid();
    k.ship()._health->greenBar = 1;
    k.hitShip();
    k.game.stepSeconds(4);
    EXPECT_EQ(k.paid(), before);
}

TEST(KillMode, WaveTenWidensTheMotionRangesForTheFirstTime) {
    KillFixture k;
    k.start();
    GC& gc = k.gc();
    const float low = gc.enemyLowMagnitude, speed = gc.enemyMinSpeed;
    k.reachWave(9);
    EXPECT_FLOAT_EQ(gc.enemyLowMagnitude, low);
    EXPECT_EQ(k.director.noOfCircleIncrease, 10);
    k.reachWave(10);
    EXPECT_NEAR(gc.enemyLowMagnitude, low + 0.05f, 1e-5);
    // Nine turnovers lead from wave 1 to wave 10, and the speed is up by 9 * 0.05 = 0.45, the low
    // magnitude by a single 0.05.
    EXPECT_NEAR(gc.enemyMinSpeed, speed + 9 * 0.05f, 1e-4);
    EXPECT_EQ(k.director.noOfCircleIncrease, 20);
    EXPECT_EQ(gc.birds.size(), 7u);
    EXPECT_EQ(gc.noOfCircleOnScreen, 3);  // one more since wave 7
    EXPECT_EQ(k.director.waveLevelText->text(), "10x");
}

TEST(KillMode, BestWaveIsWrittenAtOnceAndNeverLowered) {
    {
        KillFixture k;
        gameManager::killModScore = 3;
        k.start();
        // Reaching the best of 3 only equals it, so nothing is written; wave 4 is the first to
        // beat it.
        k.reachWave(3);
        EXPECT_FALSE(SaveSystem::HasKey("killModScore"));
        k.reachWave(4);
        EXPECT_EQ(gameManager::killModScore, 4);
        EXPECT_EQ(SaveSystem::GetInt("killModScore", -1), 4);
    }
    KillFixture k;
    gameManager::killModScore = 9;
    k.start();
    k.reachWave(4);
    EXPECT_EQ(gameManager::killModScore, 9);
    EXPECT_FALSE(SaveSystem::HasKey("killModScore"));
}

TEST(KillMode, WalletLabelShowsWholeNumbersAndSettles) {
    // A small win, and the largest wallet the save holds: ten digits.
    for (std::int32_t amount : {137, 2147483647}) {
        SCOPED_TRACE(amount);
        KillFixture k;
        k.start();
        k.gc().killPoint += amount;
        // Leaves out any earlier balance, so the wallet has to start at 0.
        const std::string settled = "$ " + std::to_string(amount);
        std::string last;
        int changes = 0;
        for (int i = 0; i < 400; ++i) {
            k.game.stepFrames(1);
            const std::string t = k.director.kills->text();
            ASSERT_EQ(t.rfind("$ ", 0), 0u) << t;
            for (char c : t.substr(2)) ASSERT_TRUE(std::isdigit(static_cast<unsigned char>(c))) << t;
            // The first label counts as a change too, since last starts empty; more than three
            // means the amount is counted up rather than set at once.
            if (t != last) ++changes;
            last = t;
        }
        EXPECT_EQ(last, settled);
        EXPECT_GT(changes, 3);
        const float size = k.director.kills->fontSize();
        k.game.stepFrames(120);
        EXPECT_EQ(k.director.kills->text(), settled);
        EXPECT_NEAR(k.director.kills->fontSize(), 50, 0.5f) << "the pop has calmed down";
        EXPECT_LE(k.director.kills->fontSize(), size);
    }
    EXPECT_EQ(killMod::walletText(149.5), "$ 150");  // halves go to even, like the comparison
    // Rounding halves up would give 151 here; 149.5 gives 150 either way.
    EXPECT_EQ(killMod::walletText(150.5), "$ 150");
}
