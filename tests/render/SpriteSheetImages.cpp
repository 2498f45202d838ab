#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/DocsScratchDir.h"
#include "content/Scenes.h"
#include "content/art/GameArt.h"
#include "platform/backend/sdl/OffscreenRenderer.h"
#include "platform/backend/sdl/SpriteSheet.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRegistry.h"
#include "render/PngFile.h"

// Draws the pictures of docs/images: into the folder named by FEATHERSTORM_DOCS_IMAGES
// (the docs_images target sets it), else into the build's own folder, where they are checked.
TEST(DocsImages, SpriteSheetAndTestFrame) {
    const char* env = std::getenv("FEATHERSTORM_DOCS_IMAGES");
    const std::filesystem::path dir = env ? std::filesystem::path(env) : testing_support::docsScratchDir();
    std::filesystem::create_directories(dir);

    registerGameArt();
    const std::string sheet = (dir / "sprites.png").string();
    ASSERT_TRUE(engine::renderSpriteSheetToPng(sheet));
    PngFile png(sheet);
    ASSERT_TRUE(png.ok());
    const int rows = (static_cast<int>(engine::SpriteRegistry::all().size()) + 7) / 8;
    EXPECT_EQ(png.height(), rows * (150 + 25));

    engine::World w;
    engine::Random::seed(7);
    registerGameScenes(w.scenes());
    w.scenes().loadNow(w.scenes().indexOf("renderTest"));
    for (int i = 0; i < 20; ++i) w.step(1.0f / 60);
    ASSERT_TRUE(engine::renderFrameToPng(w, (dir / "test-frame.png").string()));
}
