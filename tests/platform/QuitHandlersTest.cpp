// A page that goes out of sight may be the app's end, so the handlers that run at quit (the
// save) run then too, as often as it happens, and quitting still runs them once more.
#include <gtest/gtest.h>

#include "platform/Recorder.h"
#include "support/HeadlessGame.h"

using engine::GameObject;
using testing_support::HeadlessGame;

TEST(QuitHandlers, RunEachTimeTheAppMayEndAndOnceMoreAtQuit) {
    HeadlessGame game;
    std::vector<std::string> journal;
    game.loadScene([&](engine::World& world) { world.create("a").addComponent<Recorder>().journal = &journal; });
    game.stepFrames(1);

    game.world().runQuitHandlers();
    game.stepFrames(1);  // the game goes on after it
    game.world().runQuitHandlers();
    EXPECT_EQ(countOf(journal, "r.quit"), 2);
    EXPECT_FALSE(game.world().quitRequested());

    game.world().quit();
    game.world().quit();
    EXPECT_EQ(countOf(journal, "r.quit"), 3);
}

TEST(QuitHandlers, SkipABehaviourWhoseObjectIsGone) {
    HeadlessGame game;
    std::vector<std::string> journal;
    GameObject* gone = nullptr;
    game.loadScene([&](engine::World& world) {
        world.create("stays").addComponent<Recorder>().journal = &journal;
        gone = &world.create("gone");
        auto& r = gone->addComponent<Recorder>();
        r.journal = &journal;
        r.label = std::string("g");
    });
    game.stepFrames(1);
    game.world().destroy(gone);
    game.stepFrames(1);
    game.world().runQuitHandlers();
    EXPECT_EQ(countOf(journal, "r.quit"), 1);
    EXPECT_EQ(countOf(journal, "g.quit"), 0);
}
