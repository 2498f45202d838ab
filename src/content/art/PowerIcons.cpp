#include "content/art/PowerIcons.h"

#include "content/art/ArtKit.h"
#include "content/art/Palette.h"

using engine::Painter;
using engine::Shape;
using engine::rgb;

namespace art {

void meteorIcon(Painter& p, float k) {
    const Shape trail = Shape::polygon({{-6, 6}, {10, -8}, {34, 30}, {24, 36}});
    p.fill(trail.scaled(k), engine::withAlpha(palette::flame, 0.9f));
    part(p, Shape::circle({-8, -8}, 16).scaled(k), rgb(0x8a6a5a), 2);
    p.fill((Shape::circle({-12, -4}, 4) | Shape::circle({-2, -14}, 3)).scaled(k), rgb(0x5a4038));
}

void shieldIcon(Painter& p, float k) {
    const Shape s = Shape::polygon({{0, 30}, {26, 20}, {22, -8}, {0, -32}, {-22, -8}, {-26, 20}});
    part(p, s.scaled(k), rgb(0x3ab0ff), 2.4f);
    shade(p, Shape::polygon({{0, 20}, {14, 14}, {12, -4}, {0, -20}}).scaled(k), rgb(0xbff0ff));
}

void bombIcon(Painter& p, float k) {
    part(p, Shape::capsule({6, 20}, {16, 32}, 3).scaled(k), rgb(0x8a6a4a), 2);
    p.glow(Shape::circle({17, 34}, 3).scaled(k), engine::withAlpha(palette::flame, 0.95f), 7 * k);
    part(p, Shape::circle({-2, -4}, 24).scaled(k), rgb(0x3a3d4e), 2.4f);
    shine(p, {-2 * k, -4 * k}, 20 * k);
}

void laserIcon(Painter& p, float k) {
    p.glow(Shape::capsule({0, -30}, {0, 30}, 6).scaled(k), engine::withAlpha(rgb(0xff4aa0), 0.7f), 8 * k);
    p.fill(Shape::capsule({0, -30}, {0, 30}, 6).scaled(k), palette::white);
    part(p, Shape::box({0, -26}, {14, 8}, 3).scaled(k), palette::metal, 2);
}

}  // namespace art
