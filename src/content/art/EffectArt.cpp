#include <cmath>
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
// The colours of the six splashes follow the bullets that leave them.
const std::vector<Color>& splashColours() {
    static const std::vector<Color> v = {rgb(0xff5a4a), rgb(0xffcc33), rgb(0x9b5ff0),
                                         rgb(0xff6a1a), rgb(0x3f9a3a), rgb(0x6a7088)};
    return v;
}

void splash(Painter& p, Color c) {
    p.fill(Shape::ring({0, 0}, 30, 5), engine::withAlpha(c, 0.55f));
    for (int i = 0; i < 8; ++i) {
        const float a = (i * 45 + 10) * engine::kDegToRad;
        const float r = (i % 2) ? 36.0f : 42.0f;
        const Vec2 at{std::cos(a) * r, std::sin(a) * r};
        const Shape d = Shape::circle(at, (i % 2) ? 4.0f : 6.0f);
        part(p, d, c, 1.6f);
    }
    part(p, Shape::circle({0, 0}, 12), engine::lighter(c, 0.25f), 2);
}

void blast(Painter& p, Color hot, Color edge) {
    p.glow(Shape::circle({0, 0}, 26), engine::withAlpha(edge, 0.5f), 20);
    part(p, star({0, 0}, 44, 28, 9, 12), edge, 2);
    shade(p, star({0, 0}, 30, 18, 9, 32), hot);
    p.fill(Shape::circle({0, 0}, 11), palette::flameCore);
}

void electricField(Painter& p) {
    p.glow(Shape::ring({0, 0}, 36, 3), engine::withAlpha(palette::electric, 0.45f), 10);
    p.fill(Shape::circle({0, 0}, 34), engine::withAlpha(rgb(0x2a8cff), 0.18f));
    for (int i = 0; i < 6; ++i) {
        const float a = i * 60 * engine::kDegToRad, b = (i * 60 + 40) * engine::kDegToRad;
        const Shape arc = bolt({std::cos(a) * 12, std::sin(a) * 12}, {std::cos(b) * 40, std::sin(b) * 40}, 4, 2.6f, 4);
        p.fill(arc.grown(1.4f), engine::withAlpha(rgb(0x1b5fd0), 0.9f));
        p.fill(arc, palette::electric);
    }
    p.fill(Shape::circle({0, 0}, 7), palette::white);
}

void softDot(Painter& p) { p.glow(Shape::circle({0, 0}, 16), palette::white, 32); }
void spark(Painter& p) { p.fill(star({0, 0}, 48, 10, 4), palette::white); }
void smoke(Painter& p) {
    p.fill(Shape::circle({-10, -4}, 26) | Shape::circle({14, -6}, 22) | Shape::circle({2, 14}, 24),
           engine::withAlpha(palette::white, 0.8f));
}
void feather(Painter& p) {
    p.fill(Shape::ellipse({0, 0}, 40, 90).grown(4), engine::withAlpha(palette::ink, 0.6f));
    p.fill(Shape::ellipse({0, 0}, 40, 90), palette::white);
    p.fill(Shape::capsule({0, -96}, {0, 80}, 3), engine::withAlpha(palette::ink, 0.4f));
}
void raindrop(Painter& p) { p.fill(Shape::capsule({0, -160}, {0, 160}, 30), engine::withAlpha(palette::white, 0.9f)); }
void snowflake(Painter& p) {
    Shape s = Shape::circle({0, 0}, 6);
    for (int i = 0; i < 3; ++i) s = s | Shape::capsule({0, -40}, {0, 40}, 4).turned(i * 60.0f);
    p.fill(s, palette::white);
}
void ring(Painter& p) { p.fill(Shape::ring({0, 0}, 40, 8), palette::white); }
}  // namespace

void registerEffects() {
    using engine::SpriteRegistry;
    const auto& colours = splashColours();
    for (size_t i = 0; i < colours.size(); ++i) {
        const Color c = colours[i];
        SpriteRegistry::add("splash" + std::to_string(i), 96, 96, 0.8f, [c](Painter& p) { splash(p, c); });
    }
    SpriteRegistry::add("blastFire", 128, 128, 1.3f, [](Painter& p) { blast(p, rgb(0xffd23a), rgb(0xff5a1f)); });
    SpriteRegistry::add("blastPoison", 128, 128, 1.3f, [](Painter& p) { blast(p, rgb(0xc8ff5a), rgb(0x3fae4f)); });
    SpriteRegistry::add("blastShadow", 128, 128, 1.5f, [](Painter& p) { blast(p, rgb(0xb48cff), rgb(0x4a2f8a)); });
    SpriteRegistry::add("electricField", 128, 128, 1.4f, [](Painter& p) { electricField(p); });
    // Particles: drawn white and tinted by their effect.
    SpriteRegistry::add("particleDot", 32, 32, 0.2f, [](Painter& p) { softDot(p); });
    SpriteRegistry::add("particleSpark", 32, 32, 0.2f, [](Painter& p) { spark(p); });
    SpriteRegistry::add("particleSmoke", 48, 48, 0.3f, [](Painter& p) { smoke(p); });
    SpriteRegistry::add("particleFeather", 24, 48, 0.12f, [](Painter& p) { feather(p); });
    SpriteRegistry::add("particleRain", 16, 64, 0.05f, [](Painter& p) { raindrop(p); });
    SpriteRegistry::add("particleSnow", 32, 32, 0.15f, [](Painter& p) { snowflake(p); });
    SpriteRegistry::add("particleRing", 64, 64, 0.5f, [](Painter& p) { ring(p); });
}

}  // namespace art
