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
// Every shape's distance changes by at most one unit for a unit moved (each kind here is made
// so, and every way of combining keeps it), which lets the painter judge a whole block of
// pixels by the distance at its centre.
class Shape {
public:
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
    // Made `k` times larger (k > 0) about the origin.
    Shape scaled(float k) const;

    float distance(Vec2 p) const { return distance_(p); }

    Vec2 min, max;

private:
    using Distance = std::function<float(Vec2)>;
    Shape(Distance distance, Vec2 min, Vec2 max) : min(min), max(max), distance_(std::move(distance)) {}

    Distance distance_;
};

inline Color mixColor(Color a, Color b, float t) {
    return {lerpf(a.r, b.r, t), lerpf(a.g, b.g, t), lerpf(a.b, b.b, t), lerpf(a.a, b.a, t)};
}

// The colour of a fill at a point of art space: one colour, or a blend between two along a
// line or out from a centre (see Painter::flat, linear and radial).
class Paint {
public:
    Color at(Vec2 p) const {
        switch (kind_) {
            case Kind::Flat: break;
            case Kind::Linear: return mixColor(a_, b_, clamp01(Vec2::dot(p - from_, toward_) / scale_));
            case Kind::Radial: return mixColor(a_, b_, clamp01((p - from_).length() / scale_));
        }
        return a_;
    }
    // True where every pixel of a row has the same colour: one colour, or a blend straight
    // up or down (the row's x then adds nothing but a zero to the blend's position).
    bool alikeAlongRows() const { return kind_ == Kind::Flat || (kind_ == Kind::Linear && toward_.x == 0); }

private:
    friend class Painter;
    enum class Kind { Flat, Linear, Radial };
    Paint(Kind kind, Color a, Color b, Vec2 from, Vec2 toward, float scale)
        : kind_(kind), a_(a), b_(b), from_(from), toward_(toward), scale_(scale) {}

    Kind kind_;
    Color a_, b_;
    Vec2 from_, toward_;  // the start (or centre) and, along a line, the way to its end
    float scale_;         // the line's length squared, or the radius
};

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
    // Pixels of the bitmap from (x0, y0) to (x1, y1), both included.
    struct Block {
        int x0, y0, x1, y1;
    };
    // How a pixel's distance from a shape becomes its cover: `cover(d)`, certainly 0 from the
    // distance `clearFrom` outwards and certainly 1 up to `fullTo`.
    template <class Cover>
    struct Coverage {
        Cover cover;
        float clearFrom, fullTo;
    };

    Vec2 toArt(int px, int py) const;
    Block pixelRange(const Shape& s, float margin) const;
    template <class Cover>
    void paintShape(const Shape& s, float margin, const Coverage<Cover>& coverage, const Paint& paint);
    template <class Cover>
    void paintBlock(const Shape& s, Block b, const Coverage<Cover>& coverage, const Paint& paint);
    Vec2 at(int px, int py) const { return {columnX_[size_t(px - area_.x0)], rowY_[size_t(py - area_.y0)]}; }
    void layRow(int y, int x0, int x1, Color c, float cover);

    Bitmap& target_;
    float unit_;  // pixels per art unit
    int firstRow_, endRow_;
    // The art point of each column and row of the area being painted.
    Block area_{};
    std::vector<float> columnX_, rowY_;
    // The last pixel laid over, with what it became: neighbours are often alike.
    struct Laid {
        Bitmap::Pixel under, result;
        Color color;
        float alpha = -1;
    } last_;
};

// Colour helpers for the art.
Color lighter(Color c, float amount);
Color darker(Color c, float amount);
Color withAlpha(Color c, float a);
Color rgb(int hex, float alpha = 1);

}  // namespace engine
