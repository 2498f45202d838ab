// Values that should never occur (NaN from a faulty pad, a broken script, a bad sum) must not
// take the game down.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/Scenes.h"
#include "platform/backend/sdl/OffscreenRenderer.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/ui/Joystick.h"
#include "platform/device/Storage.h"
#include "support/HeadlessGame.h"

TEST(BrokenValues, AStickReadingNaNIsAStickAtRestAndInfinityIsFullTilt) {
    engine::Input::setStick(NAN, -NAN);
    EXPECT_EQ(engine::Input::stickHorizontal(), 0.0f);
    EXPECT_EQ(engine::Input::stickVertical(), 0.0f);
    engine::Input::setStick(INFINITY, -INFINITY);
    EXPECT_EQ(engine::Input::stickHorizontal(), 1.0f);
    EXPECT_EQ(engine::Input::stickVertical(), -1.0f);
    engine::Input::reset();
}

// A NaN that reached the ship (here through a drag of the on-screen stick) turned its
// sprites by NaN, and SDL crashed drawing them.
TEST(BrokenValues, TheRendererSkipsSpritesAtANaNPlaceOrTurn) {
    testing_support::HeadlessGame game;
    registerGameScenes(game.world().scenes());
    engine::Storage::setFolder(game.dataDir().string());
    game.loadScene(2);
    game.stepFrames(2);
    auto sticks = game.world().findComponents<engine::Joystick>();
    ASSERT_FALSE(sticks.empty());
    sticks.front()->setDrag(NAN, NAN);
    game.stepFrames(120);
    const std::string png = (game.dataDir() / "frame.png").string();
    EXPECT_TRUE(engine::renderFrameToPng(game.world(), png));
    EXPECT_GT(std::filesystem::file_size(png), 0u);
}

TEST(BrokenValues, TheDebugLogIsRotatedAtItsLimit) {
    testing_support::HeadlessGame game;
    const std::string log = (game.dataDir() / "debug.log").string();
    { std::ofstream(log) << std::string(300, 'o') << "\n"; }  // a full log from the last run
    engine::Log::setFile(log, 200);
    EXPECT_TRUE(std::filesystem::exists(log + ".1")) << "the last run's full log moved aside at start";
    for (int i = 0; i < 100; ++i) engine::Log::info("line " + std::to_string(i) + " of a long run");
    engine::Log::setFile("");
    EXPECT_LE(std::filesystem::file_size(log), 200u + 40u);
    EXPECT_LE(std::filesystem::file_size(log + ".1"), 200u + 40u);
    std::ifstream in(log);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(all.find("line 99 of a long run"), std::string::npos) << "the newest lines are kept";
}
