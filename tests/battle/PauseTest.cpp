// The pause as a player meets it: keys, the pad's start and the HUD button open the panel;
// the battle stands still under it and goes on exactly where it was.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/PauseFixture.h"
#include "battle/PauseMenu.h"
#include "content/battle/BattleLayout.h"
#include "content/battle/Enemies.h"
#include "modes/killMod.h"
#include "platform/audio/AudioDevice.h"
#include "platform/backend/sdl/OffscreenRenderer.h"
#include "platform/core/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "wiring/Names.h"

namespace {

// Counts the steps of a scaled-time sequence and of a real-time one.
class Ticker : public engine::Behaviour {
public:
    // The two counts differ only in the clock they wait on, so a test can tell which kind of wait
    // ran on during a pause.
    int scaledTicks = 0, realTicks = 0;
    void onStart() override {
        startSequence(scaled());
        startSequence(real());
    }

private:
    engine::Sequence scaled() {
        for (;;) {
            co_await engine::waitSeconds(0.1f);
            ++scaledTicks;
        }
    }
    engine::Sequence real() {
        for (;;) {
            co_await engine::waitRealSeconds(0.1f);
            ++realTicks;
        }
    }
};


}  // namespace

TEST(Pause, EachPauseKeyThePadsStartAndTheHudButtonOpenThePanel) {
    // Looked up by name, so the test follows the pad mapping; at() throws if the name is missing
    // from the map.
    const std::string padStart = battle::gamepadKeys().at("pad start");
    for (const std::string how : {"escape", "p", "pad start", "button"}) {
        SCOPED_TRACE(how);
        PauseFixture f;
        ASSERT_FALSE(f.world().paused());
        ASSERT_FALSE(f.shown("pausePannel"));
        // A button press takes effect at once, with no frame stepped before the checks below,
        // while a tap steps its own two frames: key down, then key up.
        if (how == "button")
            ASSERT_TRUE(f.game.press(ops::pauseGame));
        else
            f.tap(how == "pad start" ? padStart : how);
        EXPECT_TRUE(f.world().paused());
        EXPECT_TRUE(f.shown("pausePannel"));
        EXPECT_FALSE(f.shown("pauseButton"));
        EXPECT_TRUE(engine::AudioDevice::paused());

        // Pausing has hidden the HUD button, so the round that used it cannot press it again and
        // closes the panel with the pad's start instead.
        f.tap(how == "button" || how == "pad start" ? padStart : how);  // the same key goes on again
        EXPECT_FALSE(f.world().paused());
        EXPECT_FALSE(f.shown("pausePannel"));
        EXPECT_TRUE(f.shown("pauseButton"));
        EXPECT_FALSE(engine::AudioDevice::paused());
    }
}

// Takes a snapshot of the clock, a moving body and both tick counts under the pause, steps five
// seconds, and expects no change; then it goes on and checks that slow motion ends only after the
// rest of its real time.
TEST(Pause, TimePhysicsSequencesAndRealWaitsStandStillAndGoOnWhereTheyWere) {
    PauseFixture f("battleField");
    auto& ticker = f.world().create("ticker").addComponent<Ticker>();
    engine::GameObject& stone = f.world().create("stone");
    auto& body = stone.addComponent<engine::RigidBody>();
    // Without gravity and with a steady upward speed, the stone's height changes only when physics
    // steps, so an unchanged y means physics stood still.
    body.setGravityScale(0);
    body.setVelocity({0, 1, 0});
    f.game.stepSeconds(0.5);

    // Slow motion runs 1.5 real seconds; it is half way through when the game pauses.
    ASSERT_TRUE(f.game.press(ops::slowButtonDown));
    // Kept for comparison after the pause, since going on must keep the slowed scale and step and
    // not fall back to normal speed. The assert below makes sure slow motion really took hold.
    const float slowScale = engine::Time::timeScale(), slowStep = engine::Time::fixedDeltaTime();
    ASSERT_LT(slowScale, 1.0f);
    f.game.stepSeconds(0.75);
    ASSERT_TRUE(f.game.press(ops::pauseGame));
    // One frame passes under the pause before the snapshot, so anything that settles in that frame
    // is already in the values compared later.
    f.game.stepFrames(1);

    const float time = engine::Time::time(), y = stone.transform().position().y;
    const int scaled = ticker.scaledTicks, real = ticker.realTicks;
    // Five seconds is far more than the 0.75 s slow motion has left and the 0.1 s between ticks,
    // so a real-time wait that ran on would show up in the checks.
    f.game.stepSeconds(5);
    EXPECT_FLOAT_EQ(engine::Time::time(), time);
    EXPECT_FLOAT_EQ(stone.transform().position().y, y);
    EXPECT_EQ(ticker.scaledTicks, scaled);
    EXPECT_EQ(ticker.realTicks, real);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), slowScale) << "slow motion waits out the pause";

    f.tap("escape");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), slowScale);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), slowStep);
    // Uses 0.3 s of the remaining 0.75 s: long enough for a 0.1 s real tick, short enough that
    // slow motion must still be on.
    f.game.stepSeconds(0.3);
    EXPECT_GT(engine::Time::time(), time);
    EXPECT_GT(stone.transform().position().y, y);
    EXPECT_GT(ticker.realTicks, real);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), slowScale) << "slow motion still has its last 0.75 s";
    // 0.3 s and 0.6 s make 0.9 s since going on, past the 0.75 s that was left, so the scale must
    // be back at 1.
    f.game.stepSeconds(0.6);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_GT(ticker.scaledTicks, scaled);
}

TEST(Pause, KillModesWaveBarStandsStillWhilePaused) {
    PauseFixture f("killMod");
    killMod& director = *f.world().findComponent<killMod>();
    ASSERT_TRUE(f.game.press(ops::killModStartButton));
    f.game.stepSeconds(1);
    const float filled = director.waveFiller->fillAmount();
    // The bar must already be filling, or its standing still later would prove nothing.
    ASSERT_GT(filled, 0.0f);
    f.tap("p");
    // Read again after the tap, because the bar may still fill during the tap's frames before the
    // pause takes hold; the earlier value would be too low to compare with.
    const float atPause = director.waveFiller->fillAmount();
    f.game.stepSeconds(10);
    EXPECT_FLOAT_EQ(director.waveFiller->fillAmount(), atPause);
    f.tap("p");
    f.game.stepSeconds(1);
    EXPECT_GT(director.waveFiller->fillAmount(), atPause);
}

TEST(Pause, TheBattlesControlsWaitForTheGameToGoOn) {
    PauseFixture f("battleField");
    f.game.stepSeconds(0.5);
    ASSERT_TRUE(f.game.press(ops::pauseGame));
    // Counted under the pause, so shots already in flight are part of the baseline and only a new
    // one changes the number.
    const size_t before = f.world().findAllWithTag(tags::playerBullet).size();
    f.tap(battle::kFireKey);
    f.tap(battle::kSlowKey);
    f.game.setStick(1, 0);
    // The stick is already pushed over, but no frame has run since, so this is the ship's place
    // before the stick could move it.
    const float x = f.shipX();
    f.game.stepSeconds(1);
    EXPECT_EQ(f.world().findAllWithTag(tags::playerBullet).size(), before);
    // The pause leaves the time scale at 1, so a lower value here would mean the slow key had
    // started slow motion.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(f.shipX(), x);
    f.game.setStick(0, 0);
}

TEST(Pause, TheMenuButtonAsksAndNoKeepsTheBattle) {
    for (const char* scene : {"gameScene1", "killMod"}) {
        SCOPED_TRACE(scene);
        PauseFixture f(scene);
        // Asked straight from the battle, with no pause panel open: the question itself pauses the
        // game, and no must therefore end the pause as well.
        ASSERT_TRUE(f.game.press(ops::askLeave));
        EXPECT_TRUE(f.shown("leavePannel"));
        EXPECT_TRUE(f.world().paused()) << "the battle waits for the answer";
        ASSERT_TRUE(f.game.press(ops::leaveNo));
        f.game.stepFrames(2);
        EXPECT_FALSE(f.shown("leavePannel"));
        EXPECT_FALSE(f.world().paused());
        EXPECT_EQ(f.world().scenes().activeName(), scene);

        // From the pause panel, no goes back to it.
        f.tap("escape");
        ASSERT_TRUE(f.game.press(ops::askLeave));
        ASSERT_TRUE(f.game.press(ops::leaveNo));
        EXPECT_TRUE(f.shown("pausePannel"));
        EXPECT_TRUE(f.world().paused());

        ASSERT_TRUE(f.game.press(ops::askLeave));
        ASSERT_TRUE(f.game.press(ops::leaveYes));
        // Gives the scene change time to happen before the active scene is read.
        f.game.stepFrames(2);
        EXPECT_EQ(f.world().scenes().activeName(), "mainManu");
        EXPECT_FALSE(f.world().paused());
        EXPECT_FALSE(engine::AudioDevice::paused());
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    }
}

// The campaign's restart and menu, in the corner and on the game-over panel, ask before they
// lose the level; the question says what is lost and what keeps it, no (also return alone,
// and escape) keeps the battle at its level, and yes goes back to level 0.
TEST(Pause, EveryWayBackToLevelZeroAsksFirstAndSaysSo) {
    struct Case {
        const char* question;
        const char* panel;
        const char* yes;
        const char* scene;
    };
    // Each row pairs a question with the panel it opens, the operation that confirms it and the
    // scene that yes leads to.
    const Case cases[] = {{ops::askRestart, "restartPannel", ops::restartYes, "gameScene1"},
                          {ops::askLeave, "leavePannel", ops::leaveYes, "mainManu"}};
    for (const Case& c : cases) {
        for (bool down : {false, true}) {
            SCOPED_TRACE(std::string(c.question) + (down ? " from the game-over panel" : " from the corner"));
            PauseFixture f;
            // Set above 0 so that both outcomes can be seen: no must leave it at 2, yes must bring
            // it down to 0.
            gameManager::currentLevel = 2;
            if (down) {
                gameManager::currentNoOfBattery = 0;
                f.tap("return");  // the level's start
                // With one health bar left, a single hit downs the ship; the 1.6 s after it cover
                // the death and the coming of the game-over panel.
                f.ship()._health->greenBar = 1;
                f.hitShip();
                f.game.stepSeconds(1.6);
                ASSERT_TRUE(f.shown("gameOverPannel"));
            }
            // Nothing bound to the way out itself can be pressed: only the question.
            const std::string wayOut = std::string(c.question) == ops::askRestart ? ops::startAgain : ops::mainManu;
            EXPECT_FALSE(f.game.press(wayOut));
            ASSERT_TRUE(f.game.press(c.question));
            ASSERT_TRUE(f.shown(c.panel));
            // The panel's first child is the box holding the words; the loop joins the text of its
            // direct children, so the checks below don't depend on which label carries which
            // phrase.
            engine::GameObject* box = f.world().find(c.panel)->child(0).ref().get();
            std::string words;
            for (int k = 0; k < box->childCount(); ++k)
                if (auto* t = box->child(k).getComponent<engine::Text>()) words += t->text() + " ";
            EXPECT_NE(words.find("level 0"), std::string::npos) << words;
            EXPECT_NE(words.find("save"), std::string::npos) << words;

            f.game.stepFrames(1);  // on screen before the key goes down
            f.tap("return");
            EXPECT_FALSE(f.shown(c.panel)) << "return alone answers no";
            EXPECT_EQ(gameManager::currentLevel, 2);
            ASSERT_TRUE(f.game.press(c.question));
            f.tap("escape");
            EXPECT_FALSE(f.shown(c.panel));
            EXPECT_EQ(f.world().scenes().activeName(), "gameScene1");
            // Shown only in the round where the ship is down; from the corner it was never opened
            // and must not appear.
            EXPECT_EQ(f.shown("gameOverPannel"), down) << "the game-over panel waits under the question";

            ASSERT_TRUE(f.game.press(c.question));
            ASSERT_TRUE(f.game.press(c.yes));
            f.game.stepFrames(2);
            EXPECT_EQ(gameManager::currentLevel, 0);
            EXPECT_EQ(f.world().scenes().activeName(), c.scene);
        }
    }
}

// The fixture starts in a battle scene, so the menu is loaded over it. The last check looks the
// component up directly, because the fixture's menu() dereferences the result and here there is
// none.
TEST(Pause, TheMenuHasNoPause) {
    PauseFixture f;
    f.world().scenes().load("mainManu");
    f.game.stepFrames(2);
    ASSERT_EQ(f.world().scenes().activeName(), "mainManu");
    f.tap("escape");
    f.tap("p");
    EXPECT_FALSE(f.world().paused());
    EXPECT_EQ(f.world().findComponent<PauseMenu>(), nullptr);
}
