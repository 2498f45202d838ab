/*
 * Gives the game's pictures a common look by layering fills on a painter: later fills cover
 * earlier ones, so the order of calls makes the outline, shading and highlights. Light comes from
 * the upper left throughout. The shape builders bolt and star paint nothing and only return a
 * shape to fill.
 */
#include "content/art/ArtKit.h"

#include <cmath>
#include <vector>

#include "content/art/Palette.h"

using engine::Color;
using engine::Painter;
using engine::Shape;
using engine::Vec2;

namespace art {

void part(Painter& p, const Shape& s, Color base, float outline) {
    // The grown ink shape goes down first; the shaded part then covers all but a rim as wide as
    // the outline.
    p.fill(s.grown(outline), palette::ink);
    shade(p, s, base);
}

void shade(Painter& p, const Shape& s, Color base) {
    const float h = s.max.y - s.min.y;
    // The gradient slants: for a part from x 0 to 100 it runs from the top-left corner to x 30 on
    // the bottom edge.
    p.fill(s, Painter::linear({s.min.x, s.max.y}, engine::lighter(base, 0.22f), {s.max.x * 0.3f + s.min.x * 0.7f, s.min.y},
                              engine::darker(base, 0.22f)));
    // A rim of light along the top edge: the part less itself moved down a little.
    p.fill(s - s.moved({h * 0.03f, -h * 0.08f}), engine::withAlpha(engine::lighter(base, 0.6f), 0.55f));
}

void dropShadow(Painter& p, const Shape& s, float drop) {
    // A drop of 10 moves the shadow 4 right and 10 down, away from the light.
    p.glow(s.moved({drop * 0.4f, -drop}).grown(-1), engine::withAlpha(palette::ink, 0.28f), 5);
}

void shine(Painter& p, Vec2 c, float r) {
    p.fill(Shape::ellipse({c.x - r * 0.35f, c.y + r * 0.4f}, r * 0.38f, r * 0.24f).turned(30, {c.x - r * 0.35f, c.y + r * 0.4f}),
           engine::withAlpha(palette::white, 0.7f));
}

void orb(Painter& p, Vec2 c, float r, Color color) {
    p.glow(Shape::circle(c, r * 0.7f), engine::withAlpha(color, 0.55f), r * 0.9f);
    p.fill(Shape::circle(c, r * 0.78f).grown(kOutline * 0.6f), engine::darker(color, 0.45f));
    p.fill(Shape::circle(c, r * 0.78f), Painter::radial({c.x - r * 0.2f, c.y + r * 0.2f}, r, engine::lighter(color, 0.75f), color));
    shine(p, c, r * 0.7f);
}

// Corners swing to alternate sides, and the last has no swing so the bolt ends exactly on b. If a
// and b coincide, the zero normal avoids a division by zero.
Shape bolt(Vec2 a, Vec2 b, int zigs, float width, float swing) {
    const Vec2 d = b - a;
    const float len = d.length();
    const Vec2 n = len > 0 ? Vec2{-d.y / len, d.x / len} : Vec2{0, 0};
    Shape s = Shape::circle(a, 0);
    Vec2 prev = a;
    for (int i = 1; i <= zigs; ++i) {
        const float t = float(i) / float(zigs);
        const float side = (i == zigs) ? 0 : ((i % 2) ? swing : -swing);
        const Vec2 next = a + d * t + n * side;
        s = s | Shape::capsule(prev, next, width / 2);
        prev = next;
    }
    return s;
}

// Outer and inner corners alternate: 5 points give 10 corners 36 degrees apart, and a turn of 90
// puts the first tip straight up.
Shape star(Vec2 c, float outer, float inner, int points, float turn) {
    std::vector<Vec2> pts;
    for (int i = 0; i < points * 2; ++i) {
        const float a = (turn + 180.0f * i / points) * engine::kDegToRad;
        const float r = (i % 2) ? inner : outer;
        pts.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
    }
    return Shape::polygon(pts);
}

}  // namespace art
