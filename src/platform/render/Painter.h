#pragma once

#include <climits>
#include <functional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Vec2.h"

namespace engine {

// A shape for procedural art as a signed distance (negative inside, in art units) with the
// box it lies in. Shapes combine: a | b joins, a - b cuts b out of a, a & b keeps the overlap.
struct Shape {
    std::function<float(Vec2)> distance;
    Vec2 min, max;

    static Shape circle(Vec2 centre, float radius);
    static Shape ellipse(Vec2 centre, float rx, float ry);
    static Shape box(Vec2 centre, Vec2 halfSize, float cornerRadius = 0);
    static Shape polygon(std::vector<Vec2> points);
    static Shape capsule(Vec2 a, Vec2 b, float radius);
    static Shape ring(Vec2 centre, float radius, float thickness);

    Shape operator|(const Shape& o) const;
    Shape operator-(const Shape& o) const;
    Shape operator&(const Shape& o) const;
    // Grows the shape by `amount` all round (shrinks it when negative).
    Shape grown(float amount) const;
    Shape moved(Vec2 offset) const;
    // Turned by `degrees` counter-clockwise about `pivot`.
    Shape turned(float degrees, Vec2 pivot = {}) const;
    // The shape joined with its mirror image across the vertical axis x = 0.
    Shape mirrored() const;
};

// The colour of a fill at a point of art space.
using Paint = std::function<Color(Vec2)>;

// Paints shapes into a bitmap with soft (anti-aliased) edges. Art space has its origin at the
// bitmap's centre, y up, and the bitmap's width spans 100 units, so a sprite is drawn the same
// whatever its pixel size. A painter may be held to a band of rows [firstRow, endRow): it paints
// those rows exactly as a painter of the whole bitmap would, and leaves the others alone, so a
// big picture can be painted a band at a time.
class Painter {
public:
    explicit Painter(Bitmap& target, int firstRow = 0, int endRow = INT_MAX);

    float halfWidth() const { return 50.0f; }
    float halfHeight() const { return 50.0f * target_.height() / target_.width(); }

    void fill(const Shape& shape, const Paint& paint);
    void fill(const Shape& shape, Color color);
    // A glow that fades out over `radius` units outside the shape (and is full inside).
    void glow(const Shape& shape, Color color, float radius);

    // Paints: a flat colour, a blend between two points, a blend from a centre outwards.
    static Paint flat(Color c);
    static Paint linear(Vec2 from, Color a, Vec2 to, Color b);
    static Paint radial(Vec2 centre, float radius, Color inner, Color outer);

private:
    Vec2 toArt(int px, int py) const;
    void pixelRange(const Shape& s, float margin, int& x0, int& y0, int& x1, int& y1) const;

    Bitmap& target_;
    float unit_;  // pixels per art unit
    int firstRow_, endRow_;
};

// Colour helpers for the art.
Color mixColor(Color a, Color b, float t);
Color lighter(Color c, float amount);
Color darker(Color c, float amount);
Color withAlpha(Color c, float a);
Color rgb(int hex, float alpha = 1);

}  // namespace engine
