#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/Painter.h"

using engine::Bitmap;
using engine::Color;
using engine::Painter;
using engine::Paint;
using engine::Shape;

namespace {

// Art space spans 100 units across the bitmap; a 100 x 100 bitmap has one pixel a unit, and
// the pixel (50 + x, 50 - y) holds the art point (x + 0.5, y - 0.5).
float alphaAt(const Bitmap& b, int x, int y) { return b.colorAt(x, y).a; }

TEST(Painter, ShapesHaveSolidInsidesClearOutsidesAndSoftEdges) {
    Bitmap b(100, 100);
    Painter p(b);
    p.fill(Shape::circle({0, 0}, 20), Color{1, 0, 0, 1});
    EXPECT_FLOAT_EQ(alphaAt(b, 50, 50), 1);
    EXPECT_FLOAT_EQ(alphaAt(b, 90, 50), 0);
    EXPECT_FLOAT_EQ(alphaAt(b, 2, 2), 0);
    // Along the rim the coverage is partial: no hard staircase.
    bool partial = false;
    for (int x = 60; x < 80; ++x) partial = partial || (alphaAt(b, x, 57) > 0.05f && alphaAt(b, x, 57) < 0.95f);
    EXPECT_TRUE(partial);
}

TEST(Painter, CutsJoinsAndTurnsCombineShapes) {
    Bitmap b(100, 100);
    Painter p(b);
    const Shape ring = Shape::circle({0, 0}, 30) - Shape::circle({0, 0}, 15);
    const Shape bar = Shape::box({0, 0}, {40, 4}).turned(90);  // now upright
    p.fill(ring | bar, Color::white());
    EXPECT_FLOAT_EQ(alphaAt(b, 50 + 22, 50), 1) << "in the ring";
    EXPECT_FLOAT_EQ(alphaAt(b, 50 + 8, 50), 0) << "in the hole, off the bar";
    EXPECT_FLOAT_EQ(alphaAt(b, 50, 50 - 38), 1) << "on the upright bar, beyond the ring";
    EXPECT_FLOAT_EQ(alphaAt(b, 50 + 38, 50), 0) << "where the bar lay before it was turned";
}

TEST(Painter, PolygonsAndMirrorsCoverTheRightSide) {
    Bitmap b(100, 100);
    Painter p(b);
    p.fill(Shape::polygon({{10, -10}, {40, -10}, {40, 10}}).mirrored(), Color::white());
    EXPECT_FLOAT_EQ(alphaAt(b, 50 + 35, 50 - 2), 1);
    EXPECT_FLOAT_EQ(alphaAt(b, 50 - 36, 50 - 2), 1) << "the mirror image";
    EXPECT_FLOAT_EQ(alphaAt(b, 50 + 15, 50 - 8), 0) << "above the slanted edge";
}

TEST(Painter, PaintOverPaintBlendsByAlpha) {
    Bitmap b(10, 10);
    Painter p(b);
    p.fill(Shape::box({0, 0}, {50, 50}), Color{0, 0, 1, 1});
    p.fill(Shape::box({0, 0}, {50, 50}), Color{1, 0, 0, 0.5f});
    const Color c = b.colorAt(5, 5);
    EXPECT_NEAR(c.r, 0.5f, 0.01f);
    EXPECT_NEAR(c.b, 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(c.a, 1);
}

}  // namespace

// Around every half step between two bytes, a channel goes to the byte nearest to it, halves
// up, as std::lround rounds: a sum taken in float would round some just below a half up.
TEST(Painter, EachChannelGoesToTheNearestByte) {
    Bitmap b(1, 1);
    int checked = 0;
    for (int k = 0; k < 256; ++k) {
        float v = (k + 0.5f) / 255.0f;
        for (int i = 0; i < 8; ++i) v = std::nextafter(v, 0.0f);
        for (int i = 0; i < 16; ++i, v = std::nextafter(v, 2.0f)) {
            b.at(0, 0) = {};
            b.blend(0, 0, Color{v, v, v, 1}, 1);
            const long expected = std::lround(engine::clamp01(v) * 255.0f);
            ASSERT_EQ(b.at(0, 0).r, expected) << "at " << v;
            ++checked;
        }
    }
    EXPECT_EQ(checked, 256 * 16);
}

namespace {

// Every kind of shape and every way of combining them, with thin, flat, tiny and far-reaching
// cases: the painter judges whole blocks of pixels by one distance, which holds only while no
// shape's distance changes faster than the distance moved.
struct NamedShape {
    const char* name;
    Shape shape;
};
std::vector<NamedShape> everyKindOfShape() {
    const Shape disc = Shape::circle({-6, 4}, 21);
    const Shape bar = Shape::box({8, -5}, {30, 7}, 3);
    return {
        {"circle", disc},
        {"dot", Shape::circle({3.3f, -2.1f}, 0)},
        {"flat ellipse", Shape::ellipse({2, 1}, 40, 3.5f)},
        {"tall ellipse", Shape::ellipse({-1, 0}, 2.2f, 31)},
        {"box", Shape::box({0, 0}, {35, 12})},
        {"rounded box", bar},
        {"box rounder than itself", Shape::box({0, 0}, {5, 20}, 9)},
        {"star", Shape::polygon({{0, 40}, {9, 12}, {38, 12}, {14, -5}, {24, -34}, {0, -16}, {-24, -34}, {-14, -5}, {-38, 12}, {-9, 12}})},
        {"ridge", Shape::polygon({{-52, -100}, {-52, -30}, {-40, 4}, {-22, -8}, {-6, 14}, {14, -6}, {52, -30}, {52, -100}})},
        {"capsule", Shape::capsule({-30, -20}, {25, 30}, 4)},
        {"capsule of one point", Shape::capsule({5, 5}, {5, 5}, 6)},
        {"thin ring", Shape::ring({0, 0}, 30, 0.4f)},
        {"joined", disc | bar},
        {"cut", disc - bar},
        {"overlap", disc & bar},
        {"rim", bar - bar.grown(-0.9f)},
        {"shrunk", disc.grown(-8)},
        {"grown", bar.grown(6)},
        {"moved", bar.moved({-12, 20})},
        {"turned", bar.turned(33, {5, -5})},
        {"mirrored", Shape::ellipse({20, 4}, 16, 9).turned(-28, {20, 4}).mirrored()},
        {"scaled up", (disc | bar).scaled(1.7f)},
        {"scaled down", bar.scaled(0.3f)},
    };
}

// A background of every colour and alpha, so that paint is laid over all kinds of pixel.
Bitmap patterned(int w, int h) {
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.at(x, y) = {std::uint8_t(x * 7), std::uint8_t(y * 5), std::uint8_t(x * y), std::uint8_t((x + y) % 3 ? 255 : x * 11)};
    return b;
}

// Each pixel painted from its own distance, as a fill or a glow is meant, over the shape's box
// (widened by the glow) and a pixel more all round. A distance may fall short of the true one
// (an ellipse's does along its long axis), so the box is where a soft edge ends.
Bitmap paintedPixelByPixel(int w, int h, const Shape& s, const Paint& paint, float glowRadius) {
    Bitmap b = patterned(w, h);
    const float unit = w / 100.0f, margin = std::max(glowRadius, 0.0f);
    const int x0 = std::max(0, static_cast<int>(std::floor((s.min.x - margin) * unit + w / 2.0f)) - 1);
    const int x1 = std::min(w - 1, static_cast<int>(std::ceil((s.max.x + margin) * unit + w / 2.0f)) + 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(h / 2.0f - (s.max.y + margin) * unit)) - 1);
    const int y1 = std::min(h - 1, static_cast<int>(std::ceil(h / 2.0f - (s.min.y - margin) * unit)) + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const engine::Vec2 p{(x + 0.5f - w / 2.0f) / unit, (h / 2.0f - y - 0.5f) / unit};
            const float d = s.distance(p);
            if (glowRadius < 0) {
                const float cover = engine::clamp01(0.5f - d * unit);
                if (cover > 0) b.blend(x, y, paint.at(p), cover);
            } else {
                const float t = d <= 0 ? 1 : engine::clamp01(1 - d / glowRadius);
                if (t > 0) b.blend(x, y, paint.at(p), t * t);
            }
        }
    return b;
}

std::string firstDifference(const Bitmap& a, const Bitmap& b) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!(a.at(x, y) == b.at(x, y))) return "first other pixel at " + std::to_string(x) + ", " + std::to_string(y);
    return "";
}

}  // namespace

TEST(Painter, EveryPixelOfAShapeIsPaintedAsItsOwnDistanceSays) {
    const Color gold{1, 0.8f, 0, 1}, haze{0.3f, 0.5f, 1, 0.45f};
    const std::vector<std::pair<const char*, Paint>> paints = {
        {"opaque", Painter::flat(gold)},
        {"see-through", Painter::flat(haze)},
        {"along a line", Painter::linear({-20, 30}, gold, {10, -30}, haze)},
        {"straight down, from a row of pixel centres", Painter::linear({0, 10.5f}, gold, {0, -20}, haze)},
        {"out from a centre", Painter::radial({5, 5}, 30, haze, gold)},
    };
    const std::pair<int, int> sizes[] = {{100, 100}, {37, 53}, {300, 180}, {1024, 64}};
    for (const auto& [name, shape] : everyKindOfShape())
        for (const auto& [w, h] : sizes) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(w) + "x" + std::to_string(h));
            for (const auto& [paintName, paint] : paints) {
                Bitmap filled = patterned(w, h);
                Painter(filled).fill(shape, paint);
                EXPECT_EQ(firstDifference(filled, paintedPixelByPixel(w, h, shape, paint, -1)), "") << "filled " << paintName;
            }
            for (float radius : {0.0f, 0.7f, 9.0f}) {
                Bitmap glowing = patterned(w, h);
                Painter(glowing).glow(shape, haze, radius);
                EXPECT_EQ(firstDifference(glowing, paintedPixelByPixel(w, h, shape, Painter::flat(haze), radius)), "")
                    << "glow of radius " << radius;
            }
        }
}
