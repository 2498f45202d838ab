#include <cmath>
#include <functional>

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

// Glowing eyes that read as "angry" even at a glance: a hot iris, a slit pupil, heavy brows.
void glowingEye(Painter& p, Vec2 c, float r, Color iris, float browTilt, bool brow = true) {
    p.glow(Shape::circle(c, r * 0.8f), engine::withAlpha(iris, 0.6f), r * 0.9f);
    part(p, Shape::ellipse(c, r, r * 0.8f), rgb(0xfff4c0), 2);
    p.fill(Shape::ellipse(c, r * 0.62f, r * 0.62f), Painter::radial(c, r * 0.62f, engine::lighter(iris, 0.5f), iris));
    p.fill(Shape::ellipse(c, r * 0.14f, r * 0.5f), palette::ink);
    p.fill(Shape::circle({c.x - r * 0.25f, c.y + r * 0.25f}, r * 0.13f), palette::white);
    if (brow)
        p.fill(Shape::capsule({c.x - r * 1.1f, c.y + r * (0.9f + browTilt)}, {c.x + r * 1.1f, c.y + r * (0.9f - browTilt)},
                              r * 0.22f),
               palette::ink);
}

// ---- boss 1: a crowned storm raven with spiked wings spread over half the screen

void boss1(Painter& p) {
    const Color body = rgb(0x8e1f2f), wing = rgb(0x4a1024), belly = rgb(0xd8566a), horn = rgb(0xf2dfb4);
    const Shape wings = Shape::polygon({{12, 8}, {30, 26}, {48, 30}, {42, 16}, {49, 8}, {40, 2}, {46, -8}, {34, -8}, {36, -18},
                                        {22, -12}, {12, -10}})
                            .mirrored();
    dropShadow(p, wings, 5);
    part(p, wings, wing);
    // Feather ribs across each wing.
    for (float side : {-1.0f, 1.0f})
        for (int i = 0; i < 3; ++i)
            p.fill(Shape::capsule({side * 16, 4.0f - i * 6}, {side * (38.0f - i * 2), 20.0f - i * 12}, 1.3f),
                   engine::withAlpha(palette::ink, 0.55f));
    const Shape torso = Shape::ellipse({0, 0}, 19, 23);
    part(p, torso, body);
    shade(p, Shape::ellipse({0, -9}, 12, 10) & torso, belly);
    // A crown of horns.
    part(p, Shape::polygon({{-14, 17}, {-20, 36}, {-8, 23}, {0, 40}, {8, 23}, {20, 36}, {14, 17}}), horn, 2);
    p.fill(Shape::circle({0, 27}, 2.6f), rgb(0x7ff6ff));
    glowingEye(p, {-8, 6}, 6, rgb(0xffd21f), -0.35f);
    glowingEye(p, {8, 6}, 6, rgb(0xffd21f), 0.35f);
    p.glow(Shape::circle({0, 15}, 1.5f), engine::withAlpha(rgb(0xff3030), 0.8f), 4);
    // A hooked beak with teeth.
    part(p, Shape::polygon({{-7, -2}, {7, -2}, {3, -14}, {0, -20}, {-3, -14}}), palette::beak, 2);
    p.fill(Shape::polygon({{-4, -6}, {-2, -10}, {0, -6}, {2, -10}, {4, -6}}), palette::white);
    // Talons.
    for (float side : {-1.0f, 1.0f})
        part(p, Shape::polygon({{side * 6, -20}, {side * 12, -20}, {side * 11, -30}, {side * 8, -26}, {side * 6, -30}}),
             rgb(0x3a3030), 1.6f);
}

void absorb(Painter& p) {
    p.glow(Shape::ring({0, 0}, 36, 4), engine::withAlpha(rgb(0xff4a6a), 0.5f), 12);
    for (int i = 0; i < 6; ++i) {
        const float a0 = i * 60.0f;
        Shape arc = Shape::ring({0, 0}, 40 - i % 2 * 8, 2.2f) & Shape::polygon({{0, 0}, {60, 0}, {30, 52}}).turned(a0);
        p.fill(arc, engine::withAlpha(rgb(0xffa0b4), 0.85f));
    }
    p.fill(Shape::circle({0, 0}, 22), engine::withAlpha(rgb(0xff2a4a), 0.18f));
}

// ---- boss 2: an armoured iron owl, wide as a ship, with a single red visor and side guns

void boss2Shape(Painter& p, bool white) {
    auto c = [white](int hex) { return white ? engine::mixColor(rgb(hex), palette::white, 0.85f) : rgb(hex); };
    const Color steel = c(0x4f6b8a), dark = c(0x263447), plate = c(0x8ea9c4), gun = c(0x3a3f4e);
    const Shape wings = Shape::polygon({{14, 10}, {46, 16}, {49, 4}, {40, -6}, {24, -8}, {12, -12}}).mirrored();
    dropShadow(p, wings, 5);
    part(p, wings, dark);
    for (float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < 3; ++i)
            part(p, Shape::box({side * (22.0f + i * 8), 4.0f - i * 2}, {3.4f, 6}, 1.5f), plate, 1.6f);
        part(p, Shape::box({side * 40, -12}, {3.2f, 8}, 1.5f), gun, 1.8f);
        p.glow(Shape::circle({side * 40, -21}, 1.5f), engine::withAlpha(c(0xff6a3a), 0.9f), 4);
    }
    const Shape hull = Shape::box({0, 0}, {17, 15}, 7);
    part(p, hull, steel);
    // Ear tufts of riveted steel.
    part(p, Shape::polygon({{8, 12}, {18, 10}, {19, 26}}).mirrored(), dark, 2);
    const Shape visor = Shape::box({0, 3}, {13, 4.5f}, 4);
    part(p, visor, c(0x1c1a2e), 2);
    p.glow(Shape::box({0, 3}, {10, 1.5f}, 1.5f), engine::withAlpha(c(0xff2a2a), 0.85f), 5);
    p.fill(Shape::box({0, 3}, {10, 1.4f}, 1.4f), c(0xffb0a0));
    part(p, Shape::polygon({{-4, -3}, {4, -3}, {0, -11}}), c(0xffb03a), 1.8f);
    for (float side : {-1.0f, 1.0f})
        for (int i = 0; i < 3; ++i) p.fill(Shape::circle({side * 12, 9.0f - i * 8}, 1.1f), engine::withAlpha(palette::ink, 0.7f));
}

void bubble(Painter& p) {
    p.fill(Shape::circle({0, 0}, 46), engine::withAlpha(rgb(0x7fd8ff), 0.16f));
    p.glow(Shape::ring({0, 0}, 45, 1.5f), engine::withAlpha(rgb(0x9fe8ff), 0.6f), 5);
    p.fill(Shape::ring({0, 0}, 45, 1.8f), engine::withAlpha(palette::white, 0.75f));
    p.fill(Shape::ellipse({-18, 24}, 12, 6).turned(35, {-18, 24}), engine::withAlpha(palette::white, 0.55f));
}

void spinner(Painter& p) {
    Shape blades = Shape::polygon({{0, 6}, {34, 46}, {8, 0}}) | Shape::polygon({{0, 6}, {34, 46}, {8, 0}}).turned(90) |
                   Shape::polygon({{0, 6}, {34, 46}, {8, 0}}).turned(180) |
                   Shape::polygon({{0, 6}, {34, 46}, {8, 0}}).turned(270);
    p.glow(blades, engine::withAlpha(rgb(0xff5a3a), 0.45f), 6);
    part(p, blades | Shape::circle({0, 0}, 14), palette::metal);
    part(p, Shape::circle({0, 0}, 8), rgb(0xe53b3b), 2);
}

// ---- boss 3: a floating hive eye; its tentacles are drawn pale so their colour can tint them

void boss3(Painter& p) {
    const Color flesh = rgb(0x5b2a7a), rim = rgb(0x2e1340);
    const Shape core = Shape::circle({0, 0}, 40);
    dropShadow(p, core, 5);
    part(p, core, flesh);
    for (int i = 0; i < 10; ++i) {
        const float a = (i * 36 + 10) * engine::kDegToRad;
        p.fill(Shape::circle({std::cos(a) * 31, std::sin(a) * 31}, 3.5f), engine::withAlpha(rgb(0xc47ae0), 0.6f));
    }
    // A ring of teeth round the great eye.
    p.fill(star({0, 2}, 27, 21, 14, 0), palette::white);
    p.fill(Shape::circle({0, 2}, 21), rim);
    glowingEye(p, {0, 2}, 17, rgb(0x6cff3a), 0, false);
}

void tentacle(Painter& p) {
    // The sprite is three times as tall as wide: art y runs from -150 to 150, the base at the bottom.
    Shape s = Shape::capsule({0, -140}, {0, -60}, 30) | Shape::capsule({0, -60}, {6, 40}, 22) |
              Shape::capsule({6, 40}, {-4, 120}, 13) | Shape::capsule({-4, 120}, {4, 140}, 7);
    part(p, s, rgb(0xe6e6ea), 5);
    for (int i = 0; i < 6; ++i) {
        const float y = -120.0f + i * 42;
        const float r = 12.0f - i * 1.5f;
        part(p, Shape::circle({-8 + (i % 2) * 14.0f, y}, r), rgb(0xb8b8c4), 2.5f);
        p.fill(Shape::circle({-8 + (i % 2) * 14.0f, y}, r * 0.45f), engine::withAlpha(palette::ink, 0.45f));
    }
}

// ---- shots

void bacteria(Painter& p) {
    const Shape blob = Shape::circle({0, 0}, 22) | Shape::circle({16, 10}, 12) | Shape::circle({-14, -12}, 12) |
                       Shape::circle({-8, 16}, 10);
    p.glow(blob, engine::withAlpha(rgb(0x8aff4a), 0.5f), 8);
    part(p, blob, rgb(0x6fd13a));
    p.fill(Shape::circle({-4, 2}, 5) | Shape::circle({10, -6}, 4) | Shape::circle({4, 14}, 3), rgb(0x2f7f31));
}

void bolt2(Painter& p) {
    const Shape core = Shape::capsule({0, -30}, {0, 26}, 12);
    p.glow(core, engine::withAlpha(rgb(0xff4a2a), 0.7f), 12);
    p.fill(core.grown(2), engine::darker(rgb(0xff4a2a), 0.4f));
    p.fill(core, Painter::linear({0, -30}, palette::white, {0, 26}, rgb(0xff7a3a)));
}

void spikedOrb(Painter& p, Color c) {
    p.glow(Shape::circle({0, 0}, 24), engine::withAlpha(c, 0.5f), 10);
    part(p, star({0, 0}, 36, 22, 10, 0), c);
    orb(p, {0, 0}, 18, engine::lighter(c, 0.3f));
}

// ---- the notice of a newly unlocked power

void unlockBadge(Painter& p, const std::function<void(Painter&, float)>& icon) {
    p.glow(Shape::circle({0, 0}, 34), engine::withAlpha(rgb(0xffe27a), 0.5f), 14);
    part(p, star({0, 0}, 46, 36, 16, 90), rgb(0xffcf3a), 2);
    part(p, Shape::circle({0, 0}, 33), rgb(0x1f2a55), 2);
    p.fill(Shape::ring({0, 0}, 30, 1.6f), engine::withAlpha(palette::white, 0.7f));
    icon(p, 0.8f);
}

}  // namespace

void registerBosses() {
    using engine::SpriteRegistry;
    SpriteRegistry::add("boss1", 256, 200, 3.0f, [](Painter& p) { boss1(p); });
    SpriteRegistry::add("boss1Absorb", 128, 128, 2.4f, [](Painter& p) { absorb(p); });
    SpriteRegistry::add("boss2", 320, 160, 3.6f, [](Painter& p) { boss2Shape(p, false); });
    SpriteRegistry::add("boss2White", 320, 160, 3.6f, [](Painter& p) { boss2Shape(p, true); });
    SpriteRegistry::add("boss2Bubble", 128, 128, 2.6f, [](Painter& p) { bubble(p); });
    SpriteRegistry::add("boss2Spinner", 64, 64, 0.7f, [](Painter& p) { spinner(p); });
    SpriteRegistry::add("boss3", 256, 256, 1.9f, [](Painter& p) { boss3(p); });
    SpriteRegistry::add("boss3Tentacle", 48, 144, 0.42f, [](Painter& p) { tentacle(p); });
    SpriteRegistry::add("boss1Shot0", 64, 64, 0.38f, [](Painter& p) { orb(p, {0, 0}, 30, rgb(0xff3a5a)); });
    SpriteRegistry::add("boss1Shot1", 64, 64, 0.38f, [](Painter& p) { orb(p, {0, 0}, 30, rgb(0xffb03a)); });
    SpriteRegistry::add("boss1Shot2", 64, 64, 0.44f, [](Painter& p) { spikedOrb(p, rgb(0xd23a8a)); });
    SpriteRegistry::add("boss1Shot3", 64, 64, 0.44f, [](Painter& p) { spikedOrb(p, rgb(0x8a3ad2)); });
    SpriteRegistry::add("boss2Shot", 64, 64, 0.36f, [](Painter& p) { bolt2(p); });
    SpriteRegistry::add("bacteria", 64, 64, 0.36f, [](Painter& p) { bacteria(p); });
    SpriteRegistry::add("boss3Shot", 64, 64, 0.42f, [](Painter& p) { spikedOrb(p, rgb(0x6cff3a)); });
    SpriteRegistry::add("unlockShield", 128, 128, 1.6f, [](Painter& p) { unlockBadge(p, shieldIcon); });
    SpriteRegistry::add("unlockBomb", 128, 128, 1.6f, [](Painter& p) { unlockBadge(p, bombIcon); });
    SpriteRegistry::add("unlockLaser", 128, 128, 1.6f, [](Painter& p) { unlockBadge(p, laserIcon); });
}

}  // namespace art
