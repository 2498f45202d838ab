#include <cmath>
#include <functional>
#include <string>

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
constexpr int kButtonPx = 160;

// A round, slightly raised button face in the button's colour.
void face(Painter& p, Color c) {
    p.fill(Shape::circle({0, -3}, 46), engine::withAlpha(palette::ink, 0.35f));
    p.fill(Shape::circle({0, 0}, 46), palette::ink);
    p.fill(Shape::circle({0, 0}, 43), Painter::linear({0, 43}, engine::lighter(c, 0.3f), {0, -43}, engine::darker(c, 0.25f)));
    p.fill(Shape::ring({0, 0}, 38, 2.5f), engine::withAlpha(palette::white, 0.3f));
}

void symbol(Painter& p, const Shape& s) {
    p.fill(s.grown(3), engine::withAlpha(palette::ink, 0.6f));
    p.fill(s, palette::white);
}

void fireSymbol(Painter& p) {
    symbol(p, Shape::ring({0, 0}, 18, 6) | Shape::box({0, 0}, {3, 30}) | Shape::box({0, 0}, {30, 3}) |
                  Shape::circle({0, 0}, 5));
}
void slowSymbol(Painter& p) {
    symbol(p, Shape::polygon({{-18, 26}, {18, 26}, {3, 0}, {18, -26}, {-18, -26}, {-3, 0}}) - Shape::polygon({{-9, 20}, {9, 20}, {0, 8}}));
    p.fill(Shape::polygon({{-10, -20}, {10, -20}, {0, -10}}), rgb(0x5fd0f2));
}
void batterySymbol(Painter& p) {
    const Shape shell = Shape::box({0, -2}, {16, 28}, 4) | Shape::box({0, 28}, {7, 4}, 1);
    symbol(p, shell);
    p.fill(Shape::box({0, -12}, {10, 14}, 2), rgb(0x4fdc5a));
    p.fill(Shape::polygon({{4, 16}, {-6, 0}, {1, 0}, {-4, -16}, {6, 2}, {-1, 2}}), palette::ink);
}
void menuSymbol(Painter& p) {
    symbol(p, Shape::box({0, 14}, {22, 4}, 3) | Shape::box({0, 0}, {22, 4}, 3) | Shape::box({0, -14}, {22, 4}, 3));
}
void restartSymbol(Painter& p) {
    const Shape arc = Shape::ring({0, 0}, 20, 7) - Shape::polygon({{0, 0}, {30, 40}, {40, 6}});
    symbol(p, arc | Shape::polygon({{14, 26}, {30, 10}, {10, 6}}));
}
void saveSymbol(Painter& p) {
    const Shape disk = Shape::box({0, 0}, {24, 24}, 4) - Shape::box({2, 14}, {12, 8}) - Shape::box({0, -10}, {14, 8}, 2);
    symbol(p, disk | Shape::box({6, 14}, {3, 5}));
}
void pauseSymbol(Painter& p) { symbol(p, Shape::box({-10, 0}, {6, 20}, 2) | Shape::box({10, 0}, {6, 20}, 2)); }
void playSymbol(Painter& p) { symbol(p, Shape::polygon({{-12, 22}, {24, 0}, {-12, -22}}).grown(2)); }
void backSymbol(Painter& p) {
    symbol(p, Shape::polygon({{-24, 0}, {-4, 20}, {-4, 8}, {22, 8}, {22, -8}, {-4, -8}, {-4, -20}}));
}
void settingsSymbol(Painter& p) {
    symbol(p, (star({0, 0}, 28, 20, 8, 0).grown(1) - Shape::circle({0, 0}, 8)));
}
void closeSymbol(Painter& p) {
    symbol(p, Shape::capsule({-18, -18}, {18, 18}, 5) | Shape::capsule({-18, 18}, {18, -18}, 5));
}
void shopSymbol(Painter& p) {
    symbol(p, Shape::box({0, -6}, {22, 14}, 3) | (Shape::ring({0, 10}, 12, 5) - Shape::box({0, 2}, {20, 8})));
}

void button(const std::string& name, Color c, std::function<void(Painter&)> draw) {
    engine::SpriteRegistry::add(name, kButtonPx, kButtonPx, 1, [c, draw](Painter& p) {
        face(p, c);
        draw(p);
    });
}

void joystickBase(Painter& p) {
    p.fill(Shape::circle({0, 0}, 48), engine::withAlpha(palette::ink, 0.35f));
    p.fill(Shape::ring({0, 0}, 46, 3), engine::withAlpha(palette::white, 0.55f));
    for (int i = 0; i < 4; ++i)
        p.fill(Shape::polygon({{-6, 36}, {6, 36}, {0, 43}}).turned(i * 90.0f), engine::withAlpha(palette::white, 0.6f));
}
void joystickKnob(Painter& p) {
    p.fill(Shape::circle({0, 0}, 46), palette::ink);
    p.fill(Shape::circle({0, 0}, 43), Painter::radial({-12, 14}, 56, rgb(0xf4f6ff), rgb(0x9aa4c4)));
    shine(p, {0, 0}, 40);
}
void healthCell(Painter& p, bool full) {
    const Shape cell = Shape::box({0, 0}, {40, 18}, 6);
    p.fill(cell.grown(4), palette::ink);
    if (full)
        p.fill(cell, Painter::linear({0, 18}, rgb(0x9cf27a), {0, -18}, rgb(0x2fa83f)));
    else
        p.fill(cell, rgb(0x3a3f52));
}
}  // namespace

void registerButtons() {
    button("buttonFire", rgb(0xe8473c), fireSymbol);
    button("buttonSlowMotion", rgb(0x2f7de1), slowSymbol);
    button("buttonMeteor", rgb(0xff8a3a), [](Painter& p) { meteorIcon(p, 0.9f); });
    button("buttonShield", rgb(0x2aa7d8), [](Painter& p) { shieldIcon(p, 0.9f); });
    button("buttonBomb", rgb(0xe8473c), [](Painter& p) { bombIcon(p, 0.9f); });
    button("buttonLaser", rgb(0xa94ad8), [](Painter& p) { laserIcon(p, 0.9f); });
    button("buttonBattery", rgb(0x3fae4f), batterySymbol);
    button("buttonMenu", rgb(0x5d6477), menuSymbol);
    button("buttonRestart", rgb(0xff9a2a), restartSymbol);
    button("buttonSave", rgb(0x25b3a8), saveSymbol);
    button("buttonPlay", rgb(0x3fae4f), playSymbol);
    button("buttonPause", rgb(0x5d6477), pauseSymbol);
    button("buttonBack", rgb(0x5d6477), backSymbol);
    button("buttonSettings", rgb(0x5d6477), settingsSymbol);
    button("buttonClose", rgb(0xe8473c), closeSymbol);
    button("buttonShop", rgb(0xffb02e), shopSymbol);
    engine::SpriteRegistry::add("joystickBase", 200, 200, 1, joystickBase);
    engine::SpriteRegistry::add("joystickKnob", 96, 96, 1, joystickKnob);
    engine::SpriteRegistry::add("healthFull", 64, 32, 1, [](Painter& p) { healthCell(p, true); });
    engine::SpriteRegistry::add("healthEmpty", 64, 32, 1, [](Painter& p) { healthCell(p, false); });
}

}  // namespace art
