/*
 * Renders two PNG frames from a running battle, one with the pause panel up and one after asking
 * to leave, into the folder named by FEATHERSTORM_DOCS_IMAGES or a scratch folder when that is
 * unset.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "battle/PauseFixture.h"
#include "content/battle/Enemies.h"
#include "platform/backend/sdl/OffscreenRenderer.h"
#include "support/DocsScratchDir.h"
#include "wiring/Names.h"

// Draws docs/images/pause-panel.png: a battle under its pause panel, and the leave question.
TEST(DocsImages, PausePanel) {
    const char* env = std::getenv("FEATHERSTORM_DOCS_IMAGES");
    const std::filesystem::path dir =
        env ? std::filesystem::path(env) : testing_support::docsScratchDir();
    std::filesystem::create_directories(dir);
    PauseFixture f("battleField");
    f.gc().birds = battle::birdTemplates();
    f.game.stepSeconds(3);
    // The tap steps two frames itself, so the panel is open before drawing.
    f.tap("escape");
    ASSERT_TRUE(engine::renderFrameToPng(f.world(), (dir / "pause-panel.png").string()));
    ASSERT_TRUE(f.game.press(ops::askLeave));
    ASSERT_TRUE(engine::renderFrameToPng(f.world(), (dir / "pause-leave.png").string()));
}
