#include "content/art/PowerIcons.h"

#include "content/art/ArtKit.h"
#include "content/art/Palette.h"

using engine::Painter;
using engine::Shape;
using engine::rgb;

namespace art {

namespace {
Shape scaled(const Shape& s, float k) {
    return {[d = s.distance, k](engine::Vec2 p) { return d(p * (1 / k)) * k; }, s.min * k, s.max * k};
}
}  // namespace

void meteorIcon(Painter& p, float k) {
    const Shape trail = Shape::polygon({{-6, 6}, {10, -8}, {34, 30}, {24, 36}});
    p.fill(scaled(trail, k), engine::withAlpha(palette::flame, 0.9f));
    part(p, scaled(Shape::circle({-8, -8}, 16), k), rgb(0x8a6a5a), 2);
    p.fill(scaled(Shape::circle({-12, -4}, 4) | Shape::circle({-2, -14}, 3), k), rgb(0x5a4038));
}

void shieldIcon(Painter& p, float k) {
    const Shape s = Shape::polygon({{0, 30}, {26, 20}, {22, -8}, {0, -32}, {-22, -8}, {-26, 20}});
    part(p, scaled(s, k), rgb(0x3ab0ff), 2.4f);
    shade(p, scaled(Shape::polygon({{0, 20}, {14, 14}, {12, -4}, {0, -20}}), k), rgb(0xbff0ff));
}

void bombIcon(Painter& p, float k) {
    part(p, scaled(Shape::capsule({6, 20}, {16, 32}, 3), k), rgb(0x8a6a4a), 2);
    p.glow(scaled(Shape::circle({17, 34}, 3), k), engine::withAlpha(palette::flame, 0.95f), 7 * k);
    part(p, scaled(Shape::circle({-2, -4}, 24), k), rgb(0x3a3d4e), 2.4f);
    shine(p, {-2 * k, -4 * k}, 20 * k);
}

void laserIcon(Painter& p, float k) {
    p.glow(scaled(Shape::capsule({0, -30}, {0, 30}, 6), k), engine::withAlpha(rgb(0xff4aa0), 0.7f), 8 * k);
    p.fill(scaled(Shape::capsule({0, -30}, {0, 30}, 6), k), palette::white);
    part(p, scaled(Shape::box({0, -26}, {14, 8}, 3), k), palette::metal, 2);
}

}  // namespace art
