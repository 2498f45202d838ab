#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/backend/sdl/SceneRenderer.h"

namespace {

constexpr int kWidth = 200, kHeight = 60;
constexpr std::uint64_t kNoStop = std::numeric_limits<std::uint64_t>::max();

// A renderer on a picture in memory: no display is needed.
struct Target {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    ~Target() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    std::vector<Uint32> pixels() const {
        const auto* p = static_cast<const Uint32*>(surface->pixels);
        return {p, p + kWidth * kHeight};
    }
    void clear() {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
    }
};

bool drawHello(engine::SceneRenderer& scene) {
    return scene.drawText("PLAY 1,250", 24, true, engine::Color{1, 0.9f, 0.2f, 1}, SDL_FRect{0, 0, kWidth, kHeight}, 1);
}

// The first frame of a page leaves out its texts and makes them between frames; the frame
// that then draws them shows them exactly as a frame that made them itself.
TEST(LeftOutText, ATextMadeBetweenFramesDrawsAsOneMadeInItsFrame) {
    Target made, inFrame;
    ASSERT_NE(made.renderer, nullptr);
    ASSERT_NE(inFrame.renderer, nullptr);
    engine::SceneRenderer direct(inFrame.renderer);
    inFrame.clear();
    if (!drawHello(direct)) GTEST_SKIP() << "no font on this machine";

    engine::SceneRenderer scene(made.renderer);
    scene.leaveOutUnmade(true);
    made.clear();
    EXPECT_FALSE(drawHello(scene)) << "the text is left out of the first try";
    EXPECT_FALSE(drawHello(scene));
    scene.leaveOutUnmade(false);
    EXPECT_TRUE(scene.leftOutAny());
    EXPECT_EQ(made.pixels(), std::vector<Uint32>(kWidth * kHeight, 0xff000000u)) << "nothing of it is drawn";

    EXPECT_FALSE(scene.makeLeftOut(0)) << "out of time before a text is begun";
    EXPECT_TRUE(scene.makeLeftOut(kNoStop));
    scene.leaveOutUnmade(true);
    EXPECT_TRUE(drawHello(scene)) << "made, it is drawn even while the unmade are left out";
    scene.leaveOutUnmade(false);
    EXPECT_FALSE(scene.leftOutAny());
    EXPECT_EQ(made.pixels(), inFrame.pixels());
}

TEST(LeftOutText, LaterTriesOfAWholeFirstFrameWriteTheirTexts) {
    Target target;
    ASSERT_NE(target.renderer, nullptr);
    engine::SceneRenderer scene(target.renderer);
    scene.leaveOutUnmade(true, false);
    const bool drawn = drawHello(scene);
    scene.leaveOutUnmade(false);
    EXPECT_FALSE(scene.leftOutAny()) << "drawn, or without a font nothing to wait for";
    if (drawn) {
        EXPECT_NE(target.pixels(), std::vector<Uint32>(kWidth * kHeight, 0u));
    }
}

}  // namespace
