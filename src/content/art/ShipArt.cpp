#include <functional>
#include <string>

#include "content/art/ArtKit.h"
#include "content/art/GameArt.h"
#include "content/art/Palette.h"
#include "platform/render/SpriteRegistry.h"

using engine::Color;
using engine::Painter;
using engine::Shape;
using engine::Vec2;

namespace art {

namespace {
constexpr int kBodyPx = 160;
constexpr float kBodyWorld = 1.25f;
constexpr int kNosalPx = 80;
constexpr float kNosalWorld = 0.5f;

struct ShipLook {
    std::string name;
    Color base, accent;
    std::function<Shape()> hull;   // the whole outline of the ship
    std::function<Shape()> wings;  // the part painted in the accent colour
    Vec2 cockpit;
    float engineX;                 // engines sit at +-engineX (0: one central engine)
};

Shape arrowHull() {
    return Shape::polygon({{0, 46}, {9, 24}, {46, -10}, {45, -26}, {15, -20}, {13, -36}, {0, -36}}).mirrored();
}
Shape arrowWings() {
    return Shape::polygon({{16, 6}, {46, -10}, {45, -26}, {22, -22}}).mirrored();
}
Shape heavyHull() {
    return Shape::box({0, 2}, {17, 40}, 14) |
           Shape::polygon({{0, 12}, {47, 0}, {47, -20}, {0, -14}}).mirrored() |
           Shape::polygon({{8, -26}, {24, -38}, {24, -44}, {6, -40}}).mirrored();
}
Shape heavyWings() { return Shape::box({34, -10}, {13, 9}, 3).mirrored(); }
Shape boomHull() {
    return Shape::ellipse({0, 6}, 14, 40) | Shape::capsule({27, -30}, {27, 14}, 8).mirrored() |
           Shape::box({0, -6}, {30, 8}, 4) | Shape::polygon({{27, 4}, {46, -22}, {46, -30}, {27, -24}}).mirrored();
}
Shape boomWings() { return Shape::capsule({27, -30}, {27, 14}, 8).mirrored(); }
Shape roundHull() {
    return Shape::ellipse({0, 4}, 13, 42) | (Shape::circle({0, -6}, 40) - Shape::circle({0, -40}, 30)) |
           Shape::polygon({{0, -20}, {10, -42}, {0, -36}}).mirrored();
}
Shape roundWings() { return (Shape::circle({0, -6}, 40) - Shape::circle({0, -40}, 30)) - Shape::ellipse({0, 4}, 16, 44); }

const std::vector<ShipLook>& looks() {
    static const std::vector<ShipLook> v = {
        {"blue", palette::shipBlue, engine::rgb(0xf2f5ff), arrowHull, arrowWings, {0, 14}, 0},
        {"brown", palette::shipBrown, engine::rgb(0xe8c27a), heavyHull, heavyWings, {0, 20}, 12},
        {"green", palette::shipGreen, engine::rgb(0xd6f56a), boomHull, boomWings, {0, 18}, 27},
        {"lightBlue", palette::shipLightBlue, engine::rgb(0x2f4fa8), roundHull, roundWings, {0, 16}, 0},
    };
    return v;
}

// Marks of damage: scorches, cracks and chips, more of them at each stage (0 none .. 3 heavy).
void scorch(Painter& p, Vec2 c, float r) {
    p.glow(Shape::circle(c, r * 0.4f), engine::withAlpha(palette::scorch, 0.75f), r);
}
void crack(Painter& p, Vec2 a, Vec2 b) { p.fill(bolt(a, b, 4, 2.2f, 3), engine::withAlpha(palette::ink, 0.9f)); }
Shape chips(int damage) {
    Shape none = Shape::circle({200, 200}, 0);
    if (damage >= 2) none = none | Shape::circle({46, -24}, 7);
    if (damage >= 3) none = none | Shape::circle({-44, -14}, 8) | Shape::circle({-8, 44}, 4);
    return none;
}
void damageMarks(Painter& p, const Shape& hull, int damage) {
    if (damage >= 1) {
        scorch(p, {16, -8}, 11);
        crack(p, {8, 2}, {26, -12});
    }
    if (damage >= 2) {
        scorch(p, {-22, -14}, 12);
        crack(p, {-4, -20}, {-30, -8});
        crack(p, {2, 30}, {6, 10});
    }
    if (damage >= 3) {
        scorch(p, {2, -26}, 14);
        scorch(p, {-8, 22}, 9);
        crack(p, {-16, 8}, {-34, -20});
        // Sparks from the worst wound.
        p.fill(art::star({-20, -16}, 6, 2, 4, 20) & hull, palette::flameCore);
    }
}

void paintFlames(Painter& p, float x) {
    const Shape flame = Shape::polygon({{x - 7, -36}, {x + 7, -36}, {x, -50}});
    p.glow(flame, engine::withAlpha(palette::flame, 0.8f), 4);
    p.fill(Shape::polygon({{x - 4, -36}, {x + 4, -36}, {x, -45}}), palette::flameCore);
}

void paintBody(Painter& p, const ShipLook& look, int damage) {
    const Shape hull = look.hull() - chips(damage);
    if (look.engineX > 0) {
        paintFlames(p, look.engineX);
        paintFlames(p, -look.engineX);
    } else {
        paintFlames(p, 0);
    }
    dropShadow(p, hull, 3);
    part(p, hull, look.base);
    shade(p, look.wings() & hull.grown(-kOutline), look.accent);
    // A keel line down the middle gives the hull its volume.
    p.fill(Shape::capsule({0, 30}, {0, -28}, 1.2f) & hull, engine::withAlpha(engine::darker(look.base, 0.4f), 0.6f));
    const Shape cockpit = Shape::ellipse(look.cockpit, 8, 13);
    part(p, cockpit, palette::glass, 2);
    shine(p, look.cockpit, 10);
    damageMarks(p, hull, damage);
}

void paintNosal(Painter& p, const ShipLook& look, int damage) {
    const Shape barrel = Shape::box({0, 12}, {8, 30}, 4);
    const Shape base = Shape::circle({0, -18}, 20);
    dropShadow(p, base | barrel, 3);
    part(p, barrel, palette::metal);
    part(p, Shape::box({0, 38}, {11, 5}, 2), engine::darker(palette::metal, 0.2f));
    part(p, base, look.base);
    shade(p, Shape::circle({0, -18}, 9), look.accent);
    shine(p, {0, -18}, 16);
    if (damage >= 1) scorch(p, {8, -24}, 9);
    if (damage >= 2) crack(p, {-4, 26}, {4, 4});
    if (damage >= 3) scorch(p, {-6, 10}, 9);
}
}  // namespace

void registerShips() {
    for (const ShipLook& look : looks()) {
        // Entries 0..2 are the damage stages seen hit by hit, entry 3 the ship as new.
        for (int k = 0; k < 4; ++k) {
            const int damage = k == 3 ? 0 : k + 1;
            engine::SpriteRegistry::add(look.name + "Body" + std::to_string(k), kBodyPx, kBodyPx, kBodyWorld,
                                        [&look, damage](Painter& p) { paintBody(p, look, damage); });
        }
        for (int k = 0; k < 4; ++k) {
            const int damage = k == 3 ? 0 : k + 1;
            engine::SpriteRegistry::add(look.name + "Nosal" + std::to_string(k), kNosalPx, kNosalPx, kNosalWorld,
                                        [&look, damage](Painter& p) { paintNosal(p, look, damage); });
        }
    }
}

}  // namespace art
