#include <string>
#include <vector>

#include "content/art/ArtKit.h"
#include "content/art/GameArt.h"
#include "content/art/Palette.h"
#include "platform/render/SpriteRegistry.h"

using engine::Color;
using engine::Painter;
using engine::Shape;
using engine::Vec2;
using engine::rgb;

namespace art {

namespace {
constexpr int kShotPx = 64;

void drop(Painter& p, Color c) {
    const Shape s = Shape::circle({0, -8}, 22) | Shape::polygon({{-19, -2}, {19, -2}, {0, 40}});
    part(p, s, c);
    shine(p, {0, -8}, 18);
}
void electricOrb(Painter& p, Color c) {
    orb(p, {0, 0}, 30, c);
    p.fill(bolt({-16, 14}, {14, -14}, 4, 3.5f, 5), palette::white);
}
void spikyBall(Painter& p, Color c) {
    part(p, star({0, 0}, 34, 20, 8, 0), c);
    shade(p, Shape::circle({0, 0}, 14), engine::lighter(c, 0.3f));
    shine(p, {0, 0}, 16);
}
void fireball(Painter& p, Color c) {
    const Shape tailFlame = Shape::polygon({{-18, -4}, {18, -4}, {0, 44}});
    p.glow(tailFlame | Shape::circle({0, -10}, 20), engine::withAlpha(c, 0.6f), 8);
    p.fill(tailFlame | Shape::circle({0, -10}, 22), Painter::linear({0, 40}, engine::withAlpha(c, 0.2f), {0, -20}, c));
    p.fill(Shape::circle({0, -12}, 13), palette::flameCore);
}
void bomb(Painter& p, Color c, bool fuse) {
    if (fuse) {
        part(p, Shape::capsule({0, 22}, {10, 36}, 3), rgb(0x8a6a4a), 2);
        p.glow(Shape::circle({10, 38}, 3), engine::withAlpha(palette::flame, 0.9f), 8);
    }
    part(p, Shape::box({0, 22}, {9, 6}, 2), palette::metal, 2);
    part(p, Shape::circle({0, -4}, 26), c);
    shine(p, {0, -4}, 22);
}
void egg(Painter& p, Color c) {
    part(p, Shape::ellipse({0, 0}, 24, 32), c);
    p.fill(Shape::circle({-8, -6}, 4) | Shape::circle({9, 8}, 3) | Shape::circle({6, -14}, 3), engine::darker(c, 0.25f));
    shine(p, {0, 0}, 24);
}
void playerShot(Painter& p) {
    const Shape core = Shape::capsule({0, -30}, {0, 30}, 10);
    p.glow(core, engine::withAlpha(rgb(0x7ff0ff), 0.7f), 12);
    p.fill(core, Painter::linear({0, 30}, palette::white, {0, -30}, rgb(0x7ff0ff)));
}
}  // namespace

void registerShots() {
    using engine::SpriteRegistry;
    SpriteRegistry::add("E1bullet", kShotPx, kShotPx, 0.32f, [](Painter& p) { drop(p, rgb(0xff5a4a)); });
    SpriteRegistry::add("E1V1bullet", kShotPx, kShotPx, 0.36f, [](Painter& p) { electricOrb(p, rgb(0x3ab8ff)); });
    SpriteRegistry::add("E2Bullet", kShotPx, kShotPx, 0.32f, [](Painter& p) { drop(p, rgb(0xffcc33)); });
    SpriteRegistry::add("E2V1bullet", kShotPx, kShotPx, 0.36f, [](Painter& p) { electricOrb(p, rgb(0x5ff5e0)); });
    SpriteRegistry::add("E3Bullet", kShotPx, kShotPx, 0.36f, [](Painter& p) { spikyBall(p, rgb(0x9b5ff0)); });
    SpriteRegistry::add("E4Bullet", kShotPx, kShotPx, 0.4f, [](Painter& p) { fireball(p, rgb(0xff6a1a)); });
    SpriteRegistry::add("E5Bullet", kShotPx, kShotPx, 0.4f, [](Painter& p) { bomb(p, rgb(0x3f9a3a), false); });
    SpriteRegistry::add("E7Bullet", kShotPx, kShotPx, 0.42f, [](Painter& p) { bomb(p, rgb(0x4a4f60), true); });
    SpriteRegistry::add("E8Bullet", kShotPx, kShotPx, 0.34f, [](Painter& p) { egg(p, rgb(0xffb3da)); });
    SpriteRegistry::add("playerShot", 32, 64, 0.14f, [](Painter& p) { playerShot(p); });
}

}  // namespace art
