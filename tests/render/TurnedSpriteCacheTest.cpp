#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/backend/sdl/TurnedSpriteCache.h"

namespace {

using engine::TurnedSpriteCache;

// A software renderer drawing into a surface of its own, with a test picture on it: four
// coloured quarters and a see-through notch in one corner, so that a turn the wrong way, a
// wrong mirror or a lost corner all show.
struct Frame {
    static constexpr int kSize = 200, kPicW = 64, kPicH = 48;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_Texture* picture = nullptr;

    Frame() {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        std::vector<Uint32> px(size_t(kPicW) * kPicH);
        for (int y = 0; y < kPicH; ++y)
            for (int x = 0; x < kPicW; ++x) {
                const bool right = x >= kPicW / 2, low = y >= kPicH / 2;
                Uint32 c = right ? (low ? 0xffffffffu : 0xff20c020u) : (low ? 0xff2040e0u : 0xffe02020u);
                if (x < 12 && y < 12) c = 0;  // the notch
                px[size_t(y) * kPicW + x] = c;
            }
        picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPicW, kPicH);
        SDL_UpdateTexture(picture, nullptr, px.data(), kPicW * 4);
        SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(picture, SDL_ScaleModeLinear);
        clear();
    }
    ~Frame() {
        SDL_DestroyTexture(picture);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

    void clear() {
        SDL_SetRenderDrawColor(renderer, 90, 90, 90, 255);
        SDL_RenderClear(renderer);
    }
    // The copy the renderer makes without the cache.
    void drawDirect(SDL_FPoint c, float w, float h, float degrees, bool flipX, bool flipY, Uint8 alpha) {
        const SDL_FRect dst{c.x - w / 2, c.y - h / 2, w, h};
        const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
        SDL_SetTextureColorMod(picture, 255, 200, 255);
        SDL_SetTextureAlphaMod(picture, alpha);
        SDL_RenderCopyExF(renderer, picture, nullptr, &dst, degrees, nullptr, static_cast<SDL_RendererFlip>(flip));
        SDL_RenderFlush(renderer);
    }
    Uint32 at(int x, int y) const {
        return static_cast<const Uint32*>(surface->pixels)[size_t(y) * size_t(surface->pitch / 4) + size_t(x)];
    }
};

// How far apart two frames are: the pixels with a channel off by more than a quarter, and
// the mean difference of a channel over the frame (0..255).
struct Difference {
    long long farPixels = 0;
    double meanChannel = 0;
};
Difference compare(const Frame& a, const Frame& b) {
    long long far = 0, sum = 0;
    for (int y = 0; y < Frame::kSize; ++y)
        for (int x = 0; x < Frame::kSize; ++x) {
            const Uint32 p = a.at(x, y), q = b.at(x, y);
            int worst = 0;
            for (int shift : {0, 8, 16}) {
                const int d = std::abs(int(p >> shift & 0xff) - int(q >> shift & 0xff));
                worst = std::max(worst, d);
                sum += d;
            }
            if (worst > 64) ++far;
        }
    const double n = double(Frame::kSize) * Frame::kSize;
    return {far, double(sum) / (3 * n)};
}

TEST(TurnedSpriteCache, AnglesRoundToTheNearestStepAndWrapAround) {
    struct Case {
        float degrees;
        int steps, step;
    };
    for (const Case& c : {Case{0, 36, 0}, Case{4.9f, 36, 0}, Case{5.1f, 36, 1}, Case{-4.9f, 36, 0}, Case{-5.1f, 36, 35},
                          Case{355.1f, 36, 0}, Case{360, 36, 0}, Case{-360, 36, 0}, Case{725, 36, 1}, Case{-185, 36, 17},
                          Case{180, 36, 18}, Case{0.6f, 360, 1}, Case{-0.6f, 360, 359}, Case{-1e6f, 360, 80}})
        EXPECT_EQ(TurnedSpriteCache::angleStep(c.degrees, c.steps), c.step) << c.degrees << " in " << c.steps;
}

TEST(TurnedSpriteCache, BiggerPicturesTurnInFinerStepsWithinBounds) {
    EXPECT_EQ(TurnedSpriteCache::stepsPerTurn(1, 1), 36);
    EXPECT_EQ(TurnedSpriteCache::stepsPerTurn(2000, 3000), 360);
    int last = 0;
    for (int side = 4; side <= 1200; side += 7) {
        const int steps = TurnedSpriteCache::stepsPerTurn(side, side);
        EXPECT_GE(steps, last) << side;
        last = steps;
        // Between the bounds, rounding to a step moves a corner by a pixel and a half at most.
        const double drift = std::sqrt(2.0) * side / 2 * (3.14159265358979 / steps);
        if (steps > 36 && steps < 360) {
            EXPECT_LE(drift, 1.5 + 1e-9) << side;
        }
    }
}

TEST(TurnedSpriteCache, OneTurnedPicturePerStepSizeAndMirror) {
    Frame f;
    TurnedSpriteCache cache(f.renderer);
    const int steps = TurnedSpriteCache::stepsPerTurn(60, 45);
    const float step = 360.0f / float(steps);
    const auto* a = cache.picture(f.picture, 60, 45, 10 * step, false, false);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(cache.picture(f.picture, 60, 45, 10 * step + 0.4f * step, false, false), a) << "same step";
    EXPECT_EQ(cache.picture(f.picture, 60, 45, 10 * step - 360, false, false), a) << "a turn later";
    EXPECT_EQ(cache.made(), 1);
    EXPECT_NE(cache.picture(f.picture, 60, 45, 11 * step, false, false), a);
    EXPECT_NE(cache.picture(f.picture, 61, 45, 10 * step, false, false), a);
    EXPECT_NE(cache.picture(f.picture, 60, 45, 10 * step, true, false), a);
    EXPECT_NE(cache.picture(f.picture, 60, 45, 10 * step, false, true), a);
    EXPECT_EQ(cache.made(), 5);
    EXPECT_EQ(cache.pictureCount(), 5u);

    // A turned picture has room for its corners; an unturned one is just its size.
    EXPECT_GE(a->w, 60);
    EXPECT_GE(a->h, 45);
    const auto* plain = cache.picture(f.picture, 60, 45, 0, false, false);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->w, 60);
    EXPECT_EQ(plain->h, 45);
    EXPECT_EQ(plain->insetX, 0);
    EXPECT_EQ(plain->insetY, 0);
    EXPECT_EQ(a->insetX, (a->w - 60) / 2);
    EXPECT_EQ(a->insetY, (a->h - 45) / 2);
}

TEST(TurnedSpriteCache, TheLeastRecentlyDrawnGoFirstOnceOverBudget) {
    Frame f;
    const std::size_t one = 40 * 40 * 4;  // an unturned 40 x 40 picture
    TurnedSpriteCache cache(f.renderer, 3 * one);
    auto get = [&](int size) { return cache.picture(f.picture, size, 40, 0, false, false); };
    // Widths 40, 39 and 38 fit three to the budget, no more.
    get(40);
    get(39);
    get(38);
    EXPECT_EQ(cache.pictureCount(), 3u);
    get(40);  // drawn again: now the newest
    get(37);  // over budget: 39 is the oldest
    EXPECT_LE(cache.bytes(), cache.budgetBytes());
    EXPECT_EQ(cache.made(), 4);
    get(40);
    get(38);
    get(37);
    EXPECT_EQ(cache.made(), 4) << "the recent ones stayed";
    get(39);
    EXPECT_EQ(cache.made(), 5) << "the oldest one went";
    EXPECT_LE(cache.bytes(), cache.budgetBytes());

    // A picture bigger than the whole budget is still made and drawn, and pushes out the rest.
    ASSERT_NE(cache.picture(f.picture, 200, 200, 0, false, false), nullptr);
    EXPECT_EQ(cache.pictureCount(), 1u);

    cache.forget(f.picture);
    EXPECT_EQ(cache.pictureCount(), 0u);
    EXPECT_EQ(cache.bytes(), 0u);
}

TEST(TurnedSpriteCache, CopiesLookLikeTheDirectCopy) {
    struct Case {
        SDL_FPoint centre;
        float w, h, degrees;
        bool flipX, flipY;
        Uint8 alpha;
    };
    const SDL_FPoint mid{100.3f, 99.6f};
    const Case cases[] = {
        {mid, 64, 48, 0, false, false, 255},       // as it is: a plain copy
        {mid, 100, 75, 0, false, false, 255},      // larger
        {mid, 40.4f, 30.2f, 0, false, false, 255}, // smaller, at a fraction of a pixel
        {mid, 64, 48, 30, false, false, 255},
        {mid, 90, 67, 123.4f, false, false, 255},
        {mid, 64, 48, 90, false, false, 255},
        {mid, 64, 48, -71, false, false, 255},
        {mid, 64, 48, 0, true, false, 255},
        {mid, 80, 60, 200, false, true, 255},
        {mid, 70, 52, 45, true, true, 128},        // tinted and half see-through
        {{12.5f, 190.2f}, 96, 72, 33, false, false, 255},  // partly off the frame
    };
    for (const Case& c : cases) {
        Frame direct, cached;
        TurnedSpriteCache cache(cached.renderer);
        direct.drawDirect(c.centre, c.w, c.h, c.degrees, c.flipX, c.flipY, c.alpha);
        cache.draw(cached.picture, c.centre, c.w, c.h, c.degrees, c.flipX, c.flipY, {255, 200, 255, c.alpha});
        SDL_RenderFlush(cached.renderer);
        const Difference d = compare(direct, cached);
        const int steps = TurnedSpriteCache::stepsPerTurn(int(c.w), int(c.h));
        if (std::fabs(std::remainder(double(c.degrees) * steps / 360, 1.0)) < 1e-4) {
            // On a step the kept picture lands on the very pixels of the direct copy.
            EXPECT_EQ(d.farPixels, 0) << c.w << "x" << c.h << " at " << c.degrees;
            EXPECT_EQ(d.meanChannel, 0) << c.w << "x" << c.h << " at " << c.degrees;
        } else {
            // Between steps only edge pixels differ, by the angle rounded to a step.
            EXPECT_LT(double(d.farPixels), 0.1 * c.w * c.h) << c.w << "x" << c.h << " at " << c.degrees;
            EXPECT_LT(d.meanChannel, 1.5) << c.w << "x" << c.h << " at " << c.degrees;
        }
    }

    // The measure sees a turn the wrong way and a wrong mirror.
    Frame a, turnedBack, mirrored;
    a.drawDirect(mid, 64, 48, 30, false, false, 255);
    turnedBack.drawDirect(mid, 64, 48, -30, false, false, 255);
    mirrored.drawDirect(mid, 64, 48, 30, true, false, 255);
    for (const Frame* wrong : {&turnedBack, &mirrored}) {
        const Difference d = compare(a, *wrong);
        EXPECT_GT(double(d.farPixels), 0.5 * 64 * 48);
        EXPECT_GT(d.meanChannel, 5);
    }
}

TEST(TurnedSpriteCache, BigPicturesAreMadeOnlyWhenAskedForAgain) {
    Frame f;
    TurnedSpriteCache cache(f.renderer);
    // 400 x 300 is 480 KB: a size seen once (a zoom) is copied directly, not kept.
    EXPECT_EQ(cache.picture(f.picture, 400, 300, 10, false, false), nullptr);
    EXPECT_EQ(cache.picture(f.picture, 401, 300, 10, false, false), nullptr);
    EXPECT_EQ(cache.made(), 0);
    EXPECT_NE(cache.picture(f.picture, 400, 300, 10, false, false), nullptr);
    EXPECT_EQ(cache.made(), 1);
    // Small ones are kept at once.
    EXPECT_NE(cache.picture(f.picture, 100, 75, 10, false, false), nullptr);
    EXPECT_EQ(cache.made(), 2);

    // A big copy asked for once still shows, as the direct copy does.
    Frame direct, kept;
    TurnedSpriteCache fresh(kept.renderer);
    direct.drawDirect({100, 100}, 380, 290, 0, false, false, 255);
    fresh.draw(kept.picture, {100, 100}, 380, 290, 0, false, false, {255, 200, 255, 255});
    SDL_RenderFlush(kept.renderer);
    EXPECT_EQ(fresh.made(), 0);
    EXPECT_EQ(compare(direct, kept).farPixels, 0);
}

TEST(TurnedSpriteCache, CoarseTurnsSharePicturesAcrossTenDegrees) {
    Frame f;
    TurnedSpriteCache cache(f.renderer);
    using Turns = TurnedSpriteCache::Turns;
    EXPECT_EQ(TurnedSpriteCache::stepsPerTurn(200, 200, Turns::Coarse), 36);
    const auto* a = cache.picture(f.picture, 200, 200, 31, false, false, Turns::Coarse);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(cache.picture(f.picture, 200, 200, 34.9f, false, false, Turns::Coarse), a);
    // The same size turned by its size's own steps is a picture of its own.
    EXPECT_NE(cache.picture(f.picture, 200, 200, 30, false, false), a);
    EXPECT_EQ(cache.made(), 2);
}

TEST(TurnedSpriteCache, InvisibleAndEmptyCopiesDrawNothing) {
    Frame f;
    TurnedSpriteCache cache(f.renderer);
    const Uint32 before = f.at(100, 100);
    cache.draw(f.picture, {100, 100}, 64, 48, 30, false, false, {255, 255, 255, 0});
    cache.draw(f.picture, {100, 100}, 0.3f, 48, 30, false, false, {255, 255, 255, 255});
    cache.draw(nullptr, {100, 100}, 64, 48, 30, false, false, {255, 255, 255, 255});
    SDL_RenderFlush(f.renderer);
    EXPECT_EQ(f.at(100, 100), before);
    EXPECT_EQ(cache.made(), 0);
}

}  // namespace
