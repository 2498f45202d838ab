// The main menu's pieces: rounded buttons and cards in a few fixed proportions (a UI picture
// stretches over its rectangle, so each proportion has its own sprite), round icon buttons,
// slider parts, progress cells and the sparkle of the god theme.
#include <cmath>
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
using engine::rgb;

namespace art {

namespace {

constexpr float kThinOutline = 1.4f;

// A rounded bar filling the sprite, `w` x `h` pixels: buttons, chips, cards and toasts.
void roundedBar(const std::string& name, int w, int h, float cornerShare, Color c, float outline = kThinOutline) {
    engine::SpriteRegistry::add(name, w, h, 1, [c, cornerShare, outline](Painter& p) {
        const float hw = p.halfWidth() - outline - 0.8f, hh = p.halfHeight() - outline - 0.8f;
        const float corner = std::min(hw, hh) * cornerShare;
        const Shape body = Shape::box({0, 0}, {hw, hh}, corner);
        p.fill(body.grown(outline), palette::ink);
        p.fill(body, Painter::linear({0, hh}, engine::lighter(c, 0.25f), {0, -hh}, engine::darker(c, 0.18f)));
        // A soft shine along the upper half.
        const Shape upper = body & Shape::box({0, hh * 0.55f}, {hw, hh * 0.45f});
        p.fill(upper.grown(-outline * 0.6f), engine::withAlpha(palette::white, 0.16f));
    });
}

// A translucent glass card for panels; the rim catches the light.
void glassCard(const std::string& name, int w, int h, Color tint) {
    engine::SpriteRegistry::add(name, w, h, 1, [tint](Painter& p) {
        const float hw = p.halfWidth() - 1.5f, hh = p.halfHeight() - 1.5f;
        const Shape body = Shape::box({0, 0}, {hw, hh}, 7);
        p.fill(body.grown(1.2f), engine::withAlpha(palette::ink, 0.9f));
        p.fill(body, Painter::linear({0, hh}, engine::withAlpha(engine::lighter(tint, 0.12f), 0.96f), {0, -hh},
                                     engine::withAlpha(engine::darker(tint, 0.2f), 0.96f)));
        p.fill(body - body.grown(-0.9f), engine::withAlpha(palette::white, 0.22f));
    });
}

// A round button face with a white symbol, as the battle's buttons have.
void roundButton(const std::string& name, Color c, std::function<void(Painter&)> symbol) {
    engine::SpriteRegistry::add(name, 160, 160, 1, [c, symbol](Painter& p) {
        p.fill(Shape::circle({0, -3}, 46), engine::withAlpha(palette::ink, 0.35f));
        p.fill(Shape::circle({0, 0}, 46), palette::ink);
        p.fill(Shape::circle({0, 0}, 43),
               Painter::linear({0, 43}, engine::lighter(c, 0.3f), {0, -43}, engine::darker(c, 0.25f)));
        p.fill(Shape::ring({0, 0}, 38, 2.5f), engine::withAlpha(palette::white, 0.3f));
        symbol(p);
    });
}

void symbol(Painter& p, const Shape& s) {
    p.fill(s.grown(3), engine::withAlpha(palette::ink, 0.6f));
    p.fill(s, palette::white);
}

Shape chevron(float direction) {
    const float d = direction;
    return Shape::polygon({{-8 * d, 24}, {16 * d, 0}, {-8 * d, -24}, {-18 * d, -14}, {-4 * d, 0}, {-18 * d, 14}});
}

void infoSymbol(Painter& p) { symbol(p, Shape::circle({0, 20}, 6) | Shape::box({0, -8}, {6, 18}, 2)); }

void quitSymbol(Painter& p) {
    const Shape arc = Shape::ring({0, -2}, 20, 6) - Shape::polygon({{0, 0}, {-16, 40}, {16, 40}});
    symbol(p, arc | Shape::capsule({0, 4}, {0, 26}, 4));
}

void statsSymbol(Painter& p) {
    symbol(p, Shape::box({-16, -10}, {5, 12}, 1.5f) | Shape::box({0, -4}, {5, 18}, 1.5f) |
                  Shape::box({16, 4}, {5, 26}, 1.5f));
}

void adSymbol(Painter& p) {
    const Shape screen = Shape::box({0, 2}, {26, 19}, 5) - Shape::box({0, 2}, {20, 13}, 2);
    symbol(p, screen | Shape::polygon({{-6, 10}, {10, 2}, {-6, -6}}) | Shape::box({0, -22}, {12, 3}, 1.5f));
}

void sparkle(Painter& p) {
    p.glow(Shape::circle({0, 0}, 6), engine::withAlpha(rgb(0xe6c8ff), 0.6f), 20);
    p.fill(star({0, 0}, 44, 9, 4), palette::white);
}

void levelDot(Painter& p) {
    p.fill(Shape::circle({0, 0}, 46), palette::ink);
    p.fill(Shape::circle({0, 0}, 42), Painter::radial({-12, 14}, 60, palette::white, rgb(0xc9cfdd)));
    shine(p, {0, 0}, 38);
}

void shipFrame(Painter& p) {
    p.fill(Shape::circle({0, 0}, 47), engine::withAlpha(palette::ink, 0.9f));
    p.fill(Shape::circle({0, 0}, 44), Painter::radial({0, 10}, 60, rgb(0x2b3a66), rgb(0x121a33)));
    p.fill(Shape::ring({0, 0}, 41, 2), engine::withAlpha(palette::white, 0.35f));
}

}  // namespace

void paintFeather(Painter& p) {
    const Shape vane = Shape::ellipse({0, 4}, 16, 42).turned(-28);
    p.glow(vane, engine::withAlpha(rgb(0xfff0b0), 0.35f), 10);
    part(p, vane, rgb(0xffd45a));
    p.fill(Shape::capsule({-22, -40}, {14, 30}, 1.6f), engine::withAlpha(palette::ink, 0.8f));
    for (int i = 0; i < 5; ++i) {
        const float t = -20.0f + i * 10;
        p.fill(Shape::capsule({t * 0.5f - 6, t}, {t * 0.5f + 10, t + 8}, 0.8f), engine::withAlpha(rgb(0xb07a1a), 0.7f));
    }
}

void registerMenu() {
    // Wide buttons (4:1), chips (2.5:1), toasts (5.5:1), cards.
    roundedBar("menuPillGreen", 512, 128, 1, rgb(0x3fae4f));
    roundedBar("menuPillOrange", 512, 128, 1, rgb(0xff9a2a));
    roundedBar("menuPillBlue", 512, 128, 1, rgb(0x2f7de1));
    roundedBar("menuPillPurple", 512, 128, 1, rgb(0x8a4fd8));
    roundedBar("menuPillRed", 512, 128, 1, rgb(0xe8473c));
    roundedBar("menuChipLight", 320, 128, 1, rgb(0xe9edf6));
    roundedBar("menuChipGold", 320, 128, 1, rgb(0xffb02e));
    roundedBar("menuToast", 560, 100, 1, rgb(0x5a3cb4), 1.0f);
    roundedBar("menuChipDark", 400, 100, 1, rgb(0x1c2340), 0.8f);
    roundedBar("menuCell", 120, 56, 0.6f, rgb(0xffffff), 2.5f);
    roundedBar("menuSliderTrack", 528, 40, 1, rgb(0x2a3358), 0.8f);
    roundedBar("menuSliderFill", 528, 40, 1, rgb(0x5fd0f2), 0.8f);
    glassCard("menuCard", 400, 536, rgb(0x1b2447));
    glassCard("menuShopCard", 480, 150, rgb(0x22305c));

    roundButton("menuArrowNext", rgb(0x5d6477), [](Painter& p) { symbol(p, chevron(1)); });
    roundButton("menuArrowPrev", rgb(0x5d6477), [](Painter& p) { symbol(p, chevron(-1)); });
    roundButton("menuAbout", rgb(0x2aa7d8), infoSymbol);
    roundButton("menuQuit", rgb(0xe8473c), quitSymbol);
    roundButton("menuStats", rgb(0x2f7de1), statsSymbol);
    roundButton("menuAd", rgb(0x8a4fd8), adSymbol);

    engine::SpriteRegistry::add("menuSliderKnob", 96, 96, 1, [](Painter& p) {
        p.fill(Shape::circle({0, 0}, 46), palette::ink);
        p.fill(Shape::circle({0, 0}, 42), Painter::radial({-12, 14}, 56, rgb(0xf4f6ff), rgb(0x9aa4c4)));
        shine(p, {0, 0}, 38);
    });
    engine::SpriteRegistry::add("menuLevelDot", 96, 96, 1, levelDot);
    engine::SpriteRegistry::add("menuShipFrame", 160, 160, 1, shipFrame);
    engine::SpriteRegistry::add("menuFeather", 160, 160, 1, paintFeather);
    engine::SpriteRegistry::add("menuSparkle", 32, 32, 0.2f, sparkle);
    // A dark band that fades out above and below (behind the title).
    engine::SpriteRegistry::add("menuBand", 16, 128, 1, [](Painter& p) {
        const float h = p.halfHeight();
        const Color dark = engine::withAlpha(palette::ink, 0.5f), clear = engine::withAlpha(palette::ink, 0);
        p.fill(Shape::box({0, h / 2}, {51, h / 2 + 0.5f}), Painter::linear({0, h}, clear, {0, h * 0.2f}, dark));
        p.fill(Shape::box({0, -h / 2}, {51, h / 2 + 0.5f}), Painter::linear({0, -h * 0.2f}, dark, {0, -h}, clear));
    });
}

}  // namespace art
