#include <cmath>
#include <cstdint>
#include <string>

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
// The backgrounds are a little larger than the view, so a camera shake never shows an edge.
constexpr int kBackPx = 360, kBackPxHigh = 640;
constexpr float kBackWorld = 6.2f;

// Scattered details (stars, flakes, embers) come from a fixed sequence of our own, so the
// art never draws from the game's random source.
struct Scatter {
    std::uint32_t state;
    float next(float lo, float hi) {
        state = state * 1664525u + 1013904223u;
        return lo + (hi - lo) * ((state >> 8) / 16777216.0f);
    }
};

void sky(Painter& p, Color top, Color bottom) {
    const float h = p.halfHeight();
    p.fill(Shape::box({0, 0}, {51, h + 1}), Painter::linear({0, h}, top, {0, -h}, bottom));
}

Shape ridge(float baseY, std::initializer_list<Vec2> peaks) {
    std::vector<Vec2> pts{{-52, -100}, {-52, baseY}};
    for (Vec2 v : peaks) pts.push_back(v);
    pts.push_back({52, baseY});
    pts.push_back({52, -100});
    return Shape::polygon(pts);
}

void pine(Painter& p, Vec2 at, float size, Color c) {
    for (int i = 0; i < 3; ++i) {
        const float y = at.y + i * size * 0.45f, w = size * (0.55f - i * 0.12f);
        p.fill(Shape::polygon({{at.x - w, y}, {at.x + w, y}, {at.x, y + size * 0.7f}}), c);
    }
    p.fill(Shape::polygon({{at.x - size * 0.2f, at.y + size * 1.3f}, {at.x + size * 0.2f, at.y + size * 1.3f}, {at.x, at.y + size * 1.6f}}),
           engine::lighter(c, 0.7f));
}

void snow(Painter& p) {
    const float h = p.halfHeight();
    sky(p, rgb(0x6fa8dc), rgb(0xd8ecfa));
    p.fill(Shape::circle({28, h - 22}, 10), engine::withAlpha(palette::white, 0.85f));
    p.glow(Shape::circle({28, h - 22}, 10), engine::withAlpha(palette::white, 0.3f), 14);
    p.fill(ridge(-30, {{-40, 4}, {-22, -8}, {-6, 14}, {14, -6}, {34, 10}}), rgb(0xa9c4de));
    p.fill(ridge(-30, {{-40, 4}, {-22, -8}, {-6, 14}, {14, -6}, {34, 10}}) & Shape::box({0, 8}, {60, 8}), rgb(0xf2f8ff));
    p.fill(ridge(-60, {{-50, -44}, {-20, -36}, {10, -48}, {40, -38}}), rgb(0xe6f0fa));
    Scatter s{7};
    // Each number is drawn in a statement of its own, so every compiler draws them in the same
    // order (the order of a call's arguments is the compiler's choice).
    for (int i = 0; i < 9; ++i) {
        const float size = s.next(7, 11);
        const Vec2 at{s.next(-48, 48), s.next(-76, -52)};
        pine(p, at, size, rgb(0x2f5f6a));
    }
    p.fill(ridge(-80, {{-50, -70}, {-10, -64}, {30, -74}}), rgb(0xfafdff));
    for (int i = 0; i < 90; ++i) {
        const float r = s.next(0.4f, 1.1f);
        const Vec2 at{s.next(-50, 50), s.next(-h, h)};
        p.fill(Shape::circle(at, r), engine::withAlpha(palette::white, 0.8f));
    }
}

void fire(Painter& p) {
    const float h = p.halfHeight();
    sky(p, rgb(0x1e0a16), rgb(0x8a2a1a));
    p.glow(Shape::box({0, -40}, {60, 10}), engine::withAlpha(rgb(0xff6a2a), 0.25f), 40);
    p.fill(ridge(-20, {{-44, 0}, {-30, 18}, {-24, 16}, {-10, -6}, {12, 4}, {26, 30}, {32, 28}, {46, 0}}), rgb(0x3a1418));
    // Lava running from the crater.
    p.fill(Shape::capsule({29, 27}, {24, -4}, 1.6f) | Shape::capsule({24, -4}, {30, -20}, 1.4f), rgb(0xff7a2a));
    p.glow(Shape::circle({29, 29}, 3), engine::withAlpha(rgb(0xffb03a), 0.7f), 12);
    p.fill(ridge(-60, {{-50, -40}, {-24, -30}, {0, -44}, {30, -34}}), rgb(0x24090e));
    p.fill(Shape::box({0, -78}, {60, 12}), Painter::linear({0, -66}, rgb(0xff6a1a), {0, -90}, rgb(0xffc23a)));
    p.fill(ridge(-70, {{-40, -64}, {-6, -68}, {26, -62}}) - Shape::box({0, -82}, {60, 8}), rgb(0x1a0608));
    Scatter s{11};
    for (int i = 0; i < 60; ++i) {
        const Vec2 at{s.next(-50, 50), s.next(-70, h)};
        const float reach = s.next(0.8f, 1.8f);
        const float alpha = s.next(0.3f, 0.8f);
        p.glow(Shape::circle(at, 0.3f), engine::withAlpha(rgb(0xffa03a), alpha), reach);
    }
}

void magic(Painter& p) {
    const float h = p.halfHeight();
    sky(p, rgb(0x0e0828), rgb(0x4a2378));
    Scatter s{23};
    for (int i = 0; i < 70; ++i) {
        const Vec2 at{s.next(-50, 50), s.next(-30, h)};
        const float r = s.next(0.5f, 1.6f);
        p.fill(star(at, r * 1.6f, r * 0.5f, 4), engine::withAlpha(palette::white, s.next(0.4f, 0.95f)));
    }
    p.glow(Shape::circle({-24, h - 30}, 12), engine::withAlpha(rgb(0xe8d8ff), 0.3f), 18);
    p.fill(Shape::circle({-24, h - 30}, 12) - Shape::circle({-18, h - 26}, 11), rgb(0xf2eaff));
    const Color crystal = rgb(0x3fd8e0), crystal2 = rgb(0xd86ae0);
    for (int i = 0; i < 7; ++i) {
        const float x = -44 + i * 14.5f + s.next(-3, 3), hgt = s.next(14, 34), w = s.next(4, 7);
        const Shape c = Shape::polygon({{x - w, -70}, {x + w, -70}, {x + w * 0.6f, -70 + hgt}, {x, -64 + hgt}, {x - w * 0.6f, -70 + hgt}});
        const Color k = (i % 2) ? crystal : crystal2;
        p.glow(c, engine::withAlpha(k, 0.25f), 8);
        p.fill(c, Painter::linear({x, -64 + hgt}, engine::lighter(k, 0.4f), {x, -70}, engine::darker(k, 0.5f)));
    }
    p.fill(ridge(-74, {{-50, -62}, {-20, -70}, {14, -60}, {44, -68}}), rgb(0x160a2e));
}

void menu(Painter& p) {
    const float h = p.halfHeight();
    sky(p, rgb(0x2c5fb8), rgb(0xffb878));
    p.glow(Shape::circle({0, -30}, 16), engine::withAlpha(rgb(0xfff0b0), 0.6f), 30);
    p.fill(Shape::circle({0, -30}, 16), rgb(0xfff4c8));
    Scatter s{5};
    for (int i = 0; i < 5; ++i) {
        const Vec2 c{s.next(-40, 40), s.next(-10, h - 15)};
        const float k = s.next(0.7f, 1.3f);
        const Shape cloud = Shape::circle({c.x - 8 * k, c.y}, 6 * k) | Shape::circle({c.x, c.y + 3 * k}, 8 * k) |
                            Shape::circle({c.x + 9 * k, c.y}, 6 * k) | Shape::box({c.x, c.y - 3 * k}, {16 * k, 3 * k}, 3 * k);
        p.fill(cloud, engine::withAlpha(palette::white, 0.75f));
    }
    for (int i = 0; i < 6; ++i) {
        const Vec2 b{s.next(-40, 40), s.next(0, 40)};
        p.fill(Shape::capsule({b.x - 3, b.y + 1.5f}, b, 0.5f) | Shape::capsule(b, {b.x + 3, b.y + 1.5f}, 0.5f),
               engine::withAlpha(rgb(0x2a2440), 0.7f));
    }
    p.fill(ridge(-50, {{-50, -36}, {-20, -46}, {12, -34}, {44, -44}}), rgb(0x3f8a5a));
    p.fill(ridge(-70, {{-50, -60}, {-4, -52}, {40, -62}}), rgb(0x2f6f46));
}
}  // namespace

void registerBackgrounds() {
    using engine::SpriteRegistry;
    SpriteRegistry::add("bgSnow", kBackPx, kBackPxHigh, kBackWorld, snow);
    SpriteRegistry::add("bgFire", kBackPx, kBackPxHigh, kBackWorld, fire);
    SpriteRegistry::add("bgMagic", kBackPx, kBackPxHigh, kBackWorld, magic);
    SpriteRegistry::add("bgMenu", kBackPx, kBackPxHigh, kBackWorld, menu);
}

}  // namespace art
