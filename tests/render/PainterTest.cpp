#include <gtest/gtest.h>

#include "platform/render/Painter.h"

using engine::Bitmap;
using engine::Color;
using engine::Painter;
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
