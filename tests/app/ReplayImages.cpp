/*
 * Steers the game to two of its screens and writes each as a PNG, so the pictures come from the
 * running game. One test plants replay files before it opens the menu, the other lets the idle
 * demo take over; both then step the game and draw the world's current frame into the folder that
 * docsImages gives. A screen that is not reached ends its test before a picture is drawn.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "wiring/Names.h"
#include "app/IdleDemo.h"
#include "menu/MenuFixture.h"
#include "platform/backend/sdl/OffscreenRenderer.h"

namespace {
std::filesystem::path docsImages() {
    const char* env = std::getenv("FEATHERSTORM_DOCS_IMAGES");
    const std::filesystem::path dir =
        env ? std::filesystem::path(env) : std::filesystem::temp_directory_path() / "featherstorm-docs";
    std::filesystem::create_directories(dir);
    return dir;
}
}  // namespace

// Draws docs/images/menu-replays.png (into the folder named by FEATHERSTORM_DOCS_IMAGES, else
// a temporary one): the replays page with a few kept battles of both modes.
TEST(DocsImages, ReplaysPage) {
    MenuFixture f;
    const auto folder = f.game.dataDir() / "replays";
    std::filesystem::create_directories(folder);
    // The second battle's note carries its first frame, 6402, one past the note's own. The last
    // number of a result fits the battle's length at 60 frames a second: (6400 - 2) / 60 gives 106
    // whole seconds.
    std::ofstream(folder / "20261225-180000-001.replay")
        << "1 version \"x\"\n1 note battle killMod 2026-12-25T18:00Z 2\n6400 note result 9 730 106\n"
           "6401 note battle gameScene1 2026-12-25T18:02Z 6402\n14000 note result 4 1320 126\n";
    std::ofstream(folder / "20261225-210000-001.replay")
        << "1 version \"x\"\n1 note battle killMod 2026-12-25T21:00Z 2\n3000 note result 5 250 49\n"
           "3001 note battle killMod 2026-12-25T21:01Z 3002\n9000 note result 12 1150 99\n";
    f.startPastTutorial();
    ASSERT_TRUE(f.press("stats", true));
    ASSERT_TRUE(f.press(ops::replays, true));
    f.game.stepSeconds(1);
    EXPECT_TRUE(engine::renderFrameToPng(f.world(), (docsImages() / "menu-replays.png").string()));
}

// Draws docs/images/menu-demo.png: the idle menu's demo, kill mode played by the autopilot
// behind its banner.
TEST(DocsImages, DemoBanner) {
    MenuFixture f;
    f.startPastTutorial();
    IdleDemo demo(f.world(), true);
    f.world().addInputHook([&demo] { demo.watch(); });
    // The hook has to be in place by now, as these steps let the idle time run out under its
    // watch.
    f.game.stepSeconds(IdleDemo::kIdleSeconds + 1);
    ASSERT_TRUE(f.game.stepUntil([&] { return f.world().scenes().activeName() == "killMod"; }, 60 * 30));
    f.game.stepSeconds(12);
    ASSERT_TRUE(demo.running());
    EXPECT_TRUE(engine::renderFrameToPng(f.world(), (docsImages() / "menu-demo.png").string()));
}
