#include <functional>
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
constexpr int kBirdPx = 128;

enum class Wings { Round, Spread, Bat, Stub };

// What tells one bird from another: colour first, then the outline (wings, crest, horns...),
// then the face. Tougher birds are bigger and angrier.
struct BirdLook {
    std::string kind;
    Color body, belly, wing;
    Wings wings;
    float worldSize;
    float bodyRadius;
    bool angry;
    std::function<void(Painter&, const BirdLook&)> behind;  // drawn before the body
    std::function<void(Painter&, const BirdLook&)> front;   // drawn over the face
    std::function<void(Painter&, const BirdLook&)> face = nullptr;  // drawn on the body, under the eyes
};

Shape wingShape(Wings kind) {
    switch (kind) {
        case Wings::Round: break;
        case Wings::Spread: return Shape::polygon({{18, 10}, {48, 26}, {44, 14}, {48, 8}, {42, 0}, {44, -6}, {20, -10}});
        case Wings::Bat: return Shape::polygon({{16, 12}, {46, 24}, {40, 8}, {48, -4}, {36, -6}, {38, -18}, {18, -8}});
        case Wings::Stub: return Shape::ellipse({30, -6}, 12, 8).turned(-20, {30, -6});
    }
    return Shape::ellipse({30, 4}, 18, 11).turned(25, {30, 4});
}

void wingPair(Painter& p, const BirdLook& b) { part(p, wingShape(b.wings).mirrored(), b.wing); }

void eyes(Painter& p, const BirdLook& b, float y, float spread, float size) {
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 c{side * spread, y};
        part(p, Shape::ellipse(c, size, size * 1.15f), palette::white, 2);
        p.fill(Shape::circle({c.x - side * size * 0.15f, c.y - size * 0.3f}, size * 0.5f), palette::ink);
        p.fill(Shape::circle({c.x - side * size * 0.15f + size * 0.15f, c.y - size * 0.12f}, size * 0.16f), palette::white);
        if (b.angry) {
            // Brows slanting down to the beak.
            p.fill(Shape::capsule({c.x - side * size * 0.9f, c.y + size * 0.8f}, {c.x + side * size * 1.0f, c.y + size * 1.5f}, 2.6f),
                   palette::ink);
        }
    }
}

void beakDown(Painter& p, float y, float w, float len) {
    part(p, Shape::polygon({{-w, y}, {w, y}, {0, y - len}}), palette::beak, 2);
}

void paintBird(Painter& p, const BirdLook& b) {
    const Shape body = Shape::circle({0, 0}, b.bodyRadius);
    dropShadow(p, body, 4);
    if (b.behind) b.behind(p, b);
    wingPair(p, b);
    part(p, body, b.body);
    shade(p, Shape::ellipse({0, -b.bodyRadius * 0.45f}, b.bodyRadius * 0.62f, b.bodyRadius * 0.45f) & body, b.belly);
    if (b.face) b.face(p, b);
    eyes(p, b, b.bodyRadius * 0.22f, b.bodyRadius * 0.4f, b.bodyRadius * 0.27f);
    beakDown(p, -b.bodyRadius * 0.08f, b.bodyRadius * 0.2f, b.bodyRadius * 0.34f);
    if (b.front) b.front(p, b);
}

// Extra features, one family each.
void crest(Painter& p, const BirdLook& b, Color c) {
    const float top = b.bodyRadius;
    for (int i = -1; i <= 1; ++i)
        part(p, Shape::ellipse({i * 7.0f, top + 6 - std::abs(i) * 3.0f}, 4, 10).turned(-i * 25.0f, {i * 7.0f, top - 2}), c, 2);
}
void sparks(Painter& p, const BirdLook& b) {
    const float r = b.bodyRadius;
    p.fill(bolt({-r - 6, r * 0.6f}, {-r + 2, -r * 0.3f}, 3, 3.2f, 3).grown(1.6f), palette::ink);
    p.fill(bolt({-r - 6, r * 0.6f}, {-r + 2, -r * 0.3f}, 3, 3.2f, 3), palette::electric);
    p.fill(bolt({r + 6, r * 0.6f}, {r - 2, -r * 0.3f}, 3, 3.2f, 3).grown(1.6f), palette::ink);
    p.fill(bolt({r + 6, r * 0.6f}, {r - 2, -r * 0.3f}, 3, 3.2f, 3), palette::electric);
    part(p, bolt({0, r - 2}, {0, r + 14}, 3, 4, 4), palette::electric, 1.8f);
}
void horns(Painter& p, const BirdLook& b) {
    const float r = b.bodyRadius;
    part(p, Shape::polygon({{8, r - 6}, {18, r - 10}, {22, r + 14}}).mirrored(), rgb(0xf1e4c8));
}
void spikes(Painter& p, const BirdLook& b) {
    const float r = b.bodyRadius;
    part(p, star({0, r - 4}, 16, 6, 5, 90) - Shape::box({0, r - 20}, {30, 10}), rgb(0xffd84a), 2);
}
void helmet(Painter& p, const BirdLook& b) {
    const float r = b.bodyRadius;
    const Shape cap = Shape::circle({0, 0}, r + 2) & Shape::box({0, r * 0.72f}, {r + 4, r * 0.42f});
    part(p, cap, palette::metal, 2);
    p.fill(Shape::box({0, r * 0.38f}, {r * 0.86f, 1.6f}), engine::withAlpha(palette::ink, 0.7f));
}
void tail(Painter& p, const BirdLook& b) {
    const float r = b.bodyRadius;
    for (int i = -1; i <= 1; ++i)
        part(p, Shape::ellipse({i * 10.0f, -r - 6}, 5, 14).turned(i * 28.0f, {0, -r + 4}), rgb(0xffe27a), 2);
}
void bombBelly(Painter& p, const BirdLook& b) {
    const float r = b.bodyRadius;
    part(p, Shape::circle({0, -r * 0.55f}, r * 0.36f), rgb(0xe53b3b), 2);
    p.fill(Shape::capsule({0, -r * 0.55f}, {0, -r * 0.35f}, 1.4f), palette::ink);
    shine(p, {0, -r * 0.55f}, r * 0.3f);
}
void thirdEye(Painter& p, const BirdLook& b) {
    const float r = b.bodyRadius;
    part(p, Shape::ellipse({0, r * 0.62f}, r * 0.2f, r * 0.23f), palette::white, 2);
    p.fill(Shape::circle({0, r * 0.56f}, r * 0.1f), rgb(0x8a1fbf));
}
void earTufts(Painter& p, const BirdLook& b) {
    const float r = b.bodyRadius;
    part(p, Shape::polygon({{10, r - 8}, {28, r - 14}, {26, r + 12}}).mirrored(), engine::darker(b.body, 0.25f));
}
void owlFace(Painter& p, const BirdLook& b) {
    const float r = b.bodyRadius;
    p.fill(Shape::ellipse({0, r * 0.18f}, r * 0.72f, r * 0.45f), engine::withAlpha(engine::lighter(b.body, 0.45f), 0.7f));
}
void crown(Painter& p, const BirdLook& b) {
    const float r = b.bodyRadius;
    part(p, Shape::polygon({{-14, r - 4}, {-16, r + 12}, {-8, r + 4}, {0, r + 16}, {8, r + 4}, {16, r + 12}, {14, r - 4}}),
         rgb(0xffcf3a), 2);
    p.fill(Shape::circle({0, r + 6}, 2.6f), rgb(0xe53b3b));
}
void redEyeGlow(Painter& p, const BirdLook& b) {
    const float r = b.bodyRadius;
    for (float side : {-1.0f, 1.0f})
        p.glow(Shape::circle({side * r * 0.4f, r * 0.16f}, 1), engine::withAlpha(rgb(0xff3030), 0.55f), r * 0.3f);
}

const std::vector<BirdLook>& looks() {
    static const std::vector<BirdLook> v = {
        {"E1", rgb(0xe8473c), rgb(0xffd0b8), rgb(0xb52a2a), Wings::Round, 0.9f, 26, false, nullptr, nullptr},
        {"E1V1", rgb(0xe8473c), rgb(0xffd0b8), rgb(0x2aa7d8), Wings::Round, 0.95f, 26, false, nullptr,
         [](Painter& p, const BirdLook& b) { sparks(p, b); }},
        {"E2", rgb(0xffc93a), rgb(0xfff2c4), rgb(0xe08e1a), Wings::Spread, 0.95f, 25, false,
         [](Painter& p, const BirdLook& b) { crest(p, b, rgb(0xe08e1a)); }, nullptr},
        {"E2V1", rgb(0xffc93a), rgb(0xfff2c4), rgb(0x2aa7d8), Wings::Spread, 1.0f, 25, false,
         [](Painter& p, const BirdLook& b) { crest(p, b, rgb(0x2aa7d8)); },
         [](Painter& p, const BirdLook& b) { sparks(p, b); }},
        {"E3", rgb(0x8b52d9), rgb(0xe3cdfc), rgb(0x5a2fa0), Wings::Bat, 1.0f, 27, true,
         [](Painter& p, const BirdLook& b) { horns(p, b); }, nullptr},
        {"E4", rgb(0xff7a2a), rgb(0xffe0c2), rgb(0xc4461c), Wings::Spread, 1.0f, 27, true,
         [](Painter& p, const BirdLook& b) { spikes(p, b); }, nullptr},
        {"E5", rgb(0x4fbf4a), rgb(0xd8f5c8), rgb(0x2f7f31), Wings::Stub, 1.05f, 29, true, nullptr,
         [](Painter& p, const BirdLook& b) { helmet(p, b); }},
        {"E6", rgb(0x25b3a8), rgb(0xc9f5ef), rgb(0x1a7a78), Wings::Round, 1.05f, 27, false,
         [](Painter& p, const BirdLook& b) { tail(p, b); }, nullptr},
        {"E7", rgb(0x5d6477), rgb(0xc5cbd8), rgb(0x3a3f4e), Wings::Bat, 1.1f, 29, true, nullptr,
         [](Painter& p, const BirdLook& b) { bombBelly(p, b); }},
        {"E8", rgb(0xf06bb4), rgb(0xffd9ee), rgb(0xb53a82), Wings::Spread, 1.2f, 30, true, nullptr,
         [](Painter& p, const BirdLook& b) { thirdEye(p, b); }},
        {"E9", rgb(0x9b6a3f), rgb(0xead2b0), rgb(0x6a4526), Wings::Round, 1.2f, 30, true,
         [](Painter& p, const BirdLook& b) { earTufts(p, b); }, nullptr,
         [](Painter& p, const BirdLook& b) { owlFace(p, b); }},
        {"E10", rgb(0x2b2d42), rgb(0x6b6f8f), rgb(0x14151f), Wings::Bat, 1.25f, 31, true,
         [](Painter& p, const BirdLook& b) { crown(p, b); },
         [](Painter& p, const BirdLook& b) { redEyeGlow(p, b); }},
    };
    return v;
}
}  // namespace

void registerBirds() {
    for (const BirdLook& b : looks())
        engine::SpriteRegistry::add(b.kind, kBirdPx, kBirdPx, b.worldSize, [&b](Painter& p) { paintBird(p, b); });
}

}  // namespace art
