// The idle menu's demo: it starts after 30 s without input, stops on any key, pad button,
// touch or click, and leaves the progress and the save file as they were.
#include <gtest/gtest.h>

#include "app/GameProcess.h"
#include "app/IdleDemo.h"
#include "menu/MenuFixture.h"
#include "platform/core/Input.h"

namespace {

struct DemoFixture : MenuFixture {
    std::optional<IdleDemo> demo;
    std::string saved;

    void startDemoReady() {
        startPastTutorial();
        gameManager::killPointGameManager = 500;
        SaveSystem::SetInt("killPointGameManager ", 500);
        SaveSystem::SaveToDisk();
        saved = testing_support::fileText(SaveSystem::GetPath());
        ASSERT_FALSE(saved.empty());
        demo.emplace(world(), true);
        world().addInputHook([this] { demo->watch(); });
    }
    bool inMenu() { return world().scenes().activeName() == "mainManu"; }
};

}  // namespace

TEST(IdleDemo, StartsAfterThirtySecondsAloneAndStopsAtOnceOnEveryKindOfInputWithoutTouchingTheSave) {
    struct Hand {
        const char* name;
        std::function<void()> move;
        std::function<void()> release;
    };
    const Hand hands[] = {
        {"a key", [] { engine::Input::setKey("space", true); }, [] { engine::Input::setKey("space", false); }},
        {"a pad button", [] { engine::Input::setKey("pad a", true); }, [] { engine::Input::setKey("pad a", false); }},
        // The window counts a click and a touch alike, on a control or not.
        {"a touch or a click", [] { engine::Input::noteTouch(); }, [] {}},
    };
    for (const Hand& hand : hands) {
        SCOPED_TRACE(hand.name);
        DemoFixture f;
        f.startDemoReady();
        f.game.stepSeconds(IdleDemo::kIdleSeconds - 1);
        EXPECT_FALSE(f.demo->running());
        // A hand on the menu starts the wait again.
        hand.move();
        f.game.stepFrames(1);
        hand.release();
        f.game.stepSeconds(IdleDemo::kIdleSeconds - 1);
        EXPECT_FALSE(f.demo->running());
        f.game.stepSeconds(1.5);
        ASSERT_TRUE(f.demo->running());
        EXPECT_TRUE(f.shown("demoBanner"));
        // The autopilot takes the demo into kill mode and plays it.
        ASSERT_TRUE(f.game.stepUntil([&] { return f.world().scenes().activeName() == "killMod"; }, 60 * 30));
        EXPECT_TRUE(f.shown("demoBanner"));
        f.game.stepSeconds(20);
        EXPECT_EQ(f.world().scenes().activeName(), "killMod");
        hand.move();
        f.game.stepFrames(1);
        hand.release();
        EXPECT_FALSE(f.demo->running());
        EXPECT_TRUE(f.inMenu());
        EXPECT_FALSE(f.shown("demoBanner"));
        f.game.stepFrames(1);  // the battle has gone, with what it paid
        EXPECT_EQ(gameManager::killPointGameManager, 500);
        f.game.stepSeconds(2);
        EXPECT_TRUE(f.inMenu());
        SaveSystem::SaveToDisk();  // the menu's next write: the progress as the demo found it
        EXPECT_EQ(testing_support::fileText(SaveSystem::GetPath()), f.saved);
    }
}

// While it plays, nothing reaches the file, whatever the game asks.
TEST(IdleDemo, WritesNothingWhileItPlays) {
    DemoFixture f;
    f.startDemoReady();
    f.game.stepSeconds(IdleDemo::kIdleSeconds + 1);
    ASSERT_TRUE(f.demo->running());
    ASSERT_TRUE(f.game.stepUntil([&] { return f.world().scenes().activeName() == "killMod"; }, 60 * 30));
    f.game.stepSeconds(30);
    SaveSystem::SetInt("killPointGameManager ", 1);
    SaveSystem::SaveToDisk();
    EXPECT_EQ(testing_support::fileText(SaveSystem::GetPath()), f.saved);
}
