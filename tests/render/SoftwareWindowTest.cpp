/*
 * Opens real SDL windows and checks that sprites go through kept turned pictures exactly when SDL
 * draws in software. The fixture picks the software driver through an SDL hint before a test opens
 * its window, and drops the hint afterwards. One test then reads the drawn window back and holds
 * it to the shared known pixels, the other lets SDL choose its driver.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "content/Scenes.h"
#include "platform/backend/sdl/SceneRenderer.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "render/TestFrameChecks.h"
#include "render/XvfbDisplay.h"

namespace {

bool isSoftware(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    // SDL returns 0 on success, so a failed query counts as not software.
    return SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

engine::WindowOptions testWindow() {
    engine::WindowOptions o;
    o.width = frame_checks::kWidth;
    o.height = frame_checks::kHeight;
    o.vsync = false;
    return o;
}

// A window made to draw with SDL's software renderer, as on a machine without a GPU driver.
struct SoftwareWindow : ::testing::Test {
    void SetUp() override {
        const std::string why = testing_support::ensureDisplay();
        if (!why.empty()) GTEST_SKIP() << "no display for a window: " << why;
        // SDL reads this hint when it creates a renderer, so it has to be set before open().
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    }
    void TearDown() override { SDL_ResetHint(SDL_HINT_RENDER_DRIVER); }
};

TEST_F(SoftwareWindow, KeepsTurnedPicturesAndShowsTheSceneAtKnownPixels) {
    engine::World w;
    engine::SdlBackend sdl;
    ASSERT_TRUE(sdl.open(testWindow()));
    ASSERT_TRUE(isSoftware(sdl.renderer()));
    const engine::TurnedSpriteCache* cache = sdl.sceneRenderer()->spriteCache();
    ASSERT_NE(cache, nullptr) << "the software renderer copies through kept pictures";
    sdl.attach(w);
    engine::Random::seed(7);
    registerGameScenes(w.scenes());
    w.scenes().loadNow(w.scenes().indexOf("renderTest"));
    for (int i = 0; i < 5; ++i) w.step(1.0f / 60);
    // Nothing here draws by a call of its own: the pictures come from the frames stepped with the
    // backend attached.
    EXPECT_GT(cache->pictureCount(), 0u) << "the turned tile came from a kept picture";

    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, frame_checks::kWidth, frame_checks::kHeight, 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(SDL_RenderReadPixels(sdl.renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch), 0);
    frame_checks::expectTestScenePixels([&](int x, int y) {
        Uint8 r, g, b, a;
        // The pitch is in bytes, so a quarter of it is the row length in pixels: with a pitch of
        // 2160, pixel (10, 2) is at 2 * 540 + 10 = 1090.
        SDL_GetRGBA(static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x], s->format, &r, &g, &b, &a);
        return engine::Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    });
    SDL_FreeSurface(s);
}

TEST_F(SoftwareWindow, AnyOtherRendererCopiesDirectly) {
    // Undoes the hint from SetUp, before open() makes the renderer.
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    engine::SdlBackend sdl;
    ASSERT_TRUE(sdl.open(testWindow()));
    // Without a GPU the window falls back to the software renderer, and keeps pictures there.
    EXPECT_EQ(sdl.sceneRenderer()->spriteCache() != nullptr, isSoftware(sdl.renderer()));
}

}  // namespace
