#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "content/RenderTestScene.h"
#include "platform/core/Math.h"

// Known pixels of the render test scene in a 540 x 960 frame (the view fills it exactly:
// 96 pixels a world unit, half a pixel a canvas unit).
namespace frame_checks {

using Pixel = std::function<engine::Color(int x, int y)>;

inline constexpr int kWidth = 540, kHeight = 960;

inline float distance(engine::Color a, engine::Color b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
}
inline engine::Color world(const Pixel& px, float x, float y) {
    return px(static_cast<int>(kWidth / 2 + x * 96), static_cast<int>(kHeight / 2 - y * 96));
}
inline engine::Color canvas(const Pixel& px, float x, float y) {
    return px(static_cast<int>(x / 2), static_cast<int>(kHeight - y / 2));
}

inline void expectTestScenePixels(const Pixel& px) {
    using namespace renderTest;
    const engine::Color black = engine::Color::black(), white = engine::Color::white();

    // Sprites: a tint multiplies the sprite's colour; a turned tile is a diamond.
    EXPECT_LT(distance(world(px, kTintedTile.x, kTintedTile.y), kTileTint), 0.1f);
    EXPECT_LT(distance(world(px, kTurnedTile.x, kTurnedTile.y + 0.6f), white), 0.1f) << "tip of the turned tile";
    EXPECT_GT(distance(world(px, kTurnedTile.x + 0.45f, kTurnedTile.y + 0.45f), white), 0.5f) << "corner cut by the turn";

    // A fill of 0.5 shows the left half of the bar.
    EXPECT_LT(distance(canvas(px, kBarCentre.x - kBarWidth / 4, kBarCentre.y), kBarColor), 0.1f);
    EXPECT_LT(distance(canvas(px, kBarCentre.x + kBarWidth / 4, kBarCentre.y), black), 0.1f);

    // The mask's top padding hides the upper half of the masked picture.
    const float left = kMaskCentre.x - kMaskSize / 2 + 12;
    EXPECT_LT(distance(canvas(px, left, kMaskCentre.y - kMaskSize / 4), kMaskedColor), 0.1f);
    EXPECT_LT(distance(canvas(px, left, kMaskCentre.y + kMaskSize / 4), black), 0.1f);

    // Three quarters swept clockwise from the top leave the top-left quarter empty.
    const float q = kRadialSize / 4;
    EXPECT_LT(distance(canvas(px, kRadialCentre.x - q, kRadialCentre.y + q), black), 0.1f);
    EXPECT_GT(distance(canvas(px, kRadialCentre.x - q, kRadialCentre.y - q), black), 0.5f);

    // The label: some bright text pixels, but far from a filled box.
    int bright = 0, all = 0;
    for (float y = kLabelCentre.y - kLabelHeight / 2; y < kLabelCentre.y + kLabelHeight / 2; y += 2)
        for (float x = kLabelCentre.x - kLabelWidth / 2; x < kLabelCentre.x + kLabelWidth / 2; x += 2, ++all)
            if (distance(canvas(px, x, y), white) < 0.3f) ++bright;
    EXPECT_GT(bright, all / 50) << "the label is drawn";
    EXPECT_LT(bright, all / 2) << "the label is text, not a box";
}

}  // namespace frame_checks
