#include <cmath>
#include <string>
#include <vector>

#include "content/art/ArtKit.h"
#include "content/art/GameArt.h"
#include "content/art/Palette.h"
#include "content/art/PowerIcons.h"
#include "platform/render/SpriteRegistry.h"

using engine::Color;
using engine::Painter;
using engine::Shape;
using engine::Vec2;
using engine::rgb;

namespace art {

namespace {
// The falling drop: a glassy bubble around the power's picture.
void dropBubble(Painter& p, Color tint, void (*icon)(Painter&, float)) {
    p.glow(Shape::circle({0, 0}, 36), engine::withAlpha(tint, 0.45f), 12);
    p.fill(Shape::circle({0, 0}, 40).grown(kOutline), palette::ink);
    p.fill(Shape::circle({0, 0}, 40), Painter::radial({-10, 12}, 50, engine::lighter(tint, 0.55f), engine::darker(tint, 0.15f)));
    icon(p, 0.72f);
    p.fill(Shape::ring({0, 0}, 36, 3), engine::withAlpha(palette::white, 0.35f));
    shine(p, {0, 0}, 38);
}

void shieldBubble(Painter& p) {
    p.fill(Shape::circle({0, 0}, 46), Painter::radial({0, 0}, 46, engine::withAlpha(rgb(0x5fd8ff), 0.05f),
                                                      engine::withAlpha(rgb(0x5fd8ff), 0.35f)));
    p.fill(Shape::ring({0, 0}, 45, 3), engine::withAlpha(rgb(0xb8f2ff), 0.9f));
    p.fill(Shape::ellipse({-18, 22}, 14, 8).turned(35, {-18, 22}), engine::withAlpha(palette::white, 0.5f));
}

void laserBeam(Painter& p) {
    // Tall and narrow: the beam runs the sprite's whole height.
    const float top = p.halfHeight();
    p.fill(Shape::box({0, 0}, {44, top}), engine::withAlpha(rgb(0xff3a7a), 0.35f));
    p.fill(Shape::box({0, 0}, {26, top}), engine::withAlpha(rgb(0xff6aa0), 0.8f));
    p.fill(Shape::box({0, 0}, {10, top}), palette::white);
}

void meteor(Painter& p, int k) {
    const Color rock = k % 2 ? rgb(0x7a5a4a) : rgb(0x6a6070);
    const Shape body = Shape::polygon({{-22, -18}, {-26, 6}, {-10, 24}, {14, 22}, {26, 2}, {20, -20}, {0, -28}});
    const Shape trail = Shape::polygon({{-16, 10}, {16, 10}, {30, 48}, {-30, 48}}).turned(k * 8.0f - 12);
    p.glow(trail, engine::withAlpha(palette::flame, 0.35f), 10);
    p.fill(trail, Painter::linear({0, 48}, engine::withAlpha(palette::flame, 0), {0, 8}, engine::withAlpha(palette::flame, 0.9f)));
    part(p, body.turned(k * 40.0f), rock);
    p.fill(Shape::circle({-6, 4}, 6) | Shape::circle({10, -8}, 4) | Shape::circle({4, 14}, 3), engine::darker(rock, 0.3f));
}

void triangle(Painter& p) {
    const Shape t = Shape::polygon({{0, 40}, {38, -28}, {-38, -28}});
    dropShadow(p, t, 3);
    part(p, t, rgb(0xff4a6a));
    shade(p, Shape::polygon({{0, 18}, {16, -14}, {-16, -14}}), rgb(0xffd0da));
    p.fill(Shape::circle({0, -2}, 6), palette::ink);
}
}  // namespace

void registerPowers() {
    using engine::SpriteRegistry;
    SpriteRegistry::add("dropMeteor", 112, 112, 1.1f, [](Painter& p) { dropBubble(p, rgb(0xff8a3a), meteorIcon); });
    SpriteRegistry::add("dropShield", 112, 112, 1.1f, [](Painter& p) { dropBubble(p, rgb(0x3ac8ff), shieldIcon); });
    SpriteRegistry::add("dropBomb", 112, 112, 1.1f, [](Painter& p) { dropBubble(p, rgb(0xff4a5a), bombIcon); });
    SpriteRegistry::add("dropLaser", 112, 112, 1.1f, [](Painter& p) { dropBubble(p, rgb(0xd84aff), laserIcon); });
    SpriteRegistry::add("shield", 160, 160, 1.8f, [](Painter& p) { shieldBubble(p); });
    SpriteRegistry::add("laserBeam", 32, 512, 0.4f, [](Painter& p) { laserBeam(p); });
    for (int k = 0; k < 4; ++k)
        SpriteRegistry::add("meteor" + std::to_string(k), 96, 96, 0.9f, [k](Painter& p) { meteor(p, k); });
    SpriteRegistry::add("triangle", 96, 96, 0.7f, [](Painter& p) { triangle(p); });
}

}  // namespace art
