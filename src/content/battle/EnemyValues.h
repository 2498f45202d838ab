#pragma once

#include <array>

#include "platform/core/Math.h"

// The designers' values of the birds, their shots, the triangles and the hazards they leave.
namespace battle {

// Birds: the contact circle is a little smaller than the picture, so a shot that only grazes
// a wing tip flies on.
inline constexpr float kBirdHitRadiusFactor = 0.36f;  // of the sprite's width

// Kill points of the tougher birds: five per hit they take, as the single-hit birds are worth
// five, and five more for E7 (the heaviest blast) and E10 (the fourth drop of its burst).
inline constexpr int kSingleHitPoints = 5;
inline constexpr int kE3Points = 10, kE4Points = 10;
inline constexpr int kE5Points = 15, kE6Points = 15, kE7Points = 20;
inline constexpr int kE8Points = 20, kE9Points = 20, kE10Points = 25;

// Enemy shots. `speed` is the shot's own speed before the controller's global bullet speed
// and the random increase are added; `aimSpread` is the largest sideways offset from the
// ship's body; `speedSpread` the largest random increase. Light shots aim close and vary in
// speed so a pair or a stream does not arrive as one; the heavy bombs fly slower and land
// wider, as their blast covers the gap; the drops rain widest of all. The dropping birds let
// go several a second for as long as the ship is below them, so their drops are small, slow
// and land far and wide: a few fall on the ship's lane at a time, and a beginner who looks up
// late can still step out from under one.
struct ShotValues {
    const char* sprite;
    float radius;
    float speed;
    float aimSpread;
    float speedSpread;
};
inline constexpr ShotValues kE1Shot{"E1bullet", 0.11f, 5.0f, 0.3f, 1.0f};
inline constexpr ShotValues kE1V1Shot{"E1V1bullet", 0.13f, 5.0f, 0.4f, 1.0f};
inline constexpr ShotValues kE2Shot{"E2Bullet", 0.11f, 5.0f, 0.5f, 1.5f};
inline constexpr ShotValues kE2V1Shot{"E2V1bullet", 0.13f, 5.0f, 0.5f, 0.0f};  // flies at a fixed 6
inline constexpr ShotValues kE3Shot{"E3Bullet", 0.13f, 5.0f, 0.6f, 1.5f};
inline constexpr ShotValues kE4Shot{"E4Bullet", 0.14f, 5.0f, 0.6f, 1.5f};
inline constexpr ShotValues kE5Shot{"E5Bullet", 0.15f, 4.0f, 0.8f, 0.5f};
inline constexpr ShotValues kE7Shot{"E7Bullet", 0.16f, 4.0f, 0.8f, 0.5f};
inline constexpr ShotValues kDropShot{"E8Bullet", 0.07f, 3.0f, 20.0f, 1.0f};

// The three drop shots share one egg picture, each tinted after its bird.
inline constexpr engine::Color kE8DropTint{1, 1, 1, 1};
inline constexpr engine::Color kE9DropTint{0.95f, 0.8f, 0.6f, 1};
inline constexpr engine::Color kE10DropTint{0.65f, 0.6f, 0.95f, 1};
// ... and leave the splash of the bird's colour family (slots of Bodys.waterEffects).
inline constexpr int kE8DropSplash = 0, kE9DropSplash = 3, kE10DropSplash = 5;

// Splashes: six colours, by slot of Bodys.waterEffects.
inline constexpr int kSplashCount = 6;
inline constexpr std::array<engine::Color, kSplashCount> kSplashColours{{
    {1, 0.35f, 0.29f, 1},
    {1, 0.8f, 0.2f, 1},
    {0.61f, 0.37f, 0.94f, 1},
    {1, 0.42f, 0.1f, 1},
    {0.25f, 0.6f, 0.23f, 1},
    {0.42f, 0.44f, 0.53f, 1},
}};
inline constexpr float kSplashScale = 0.8f;

// Blasts left by the heavy shots: contact radius, picture scale and how long they can hurt.
struct BlastValues {
    const char* sprite;
    float radius;
    float scale;
    float hurtSeconds;  // timeToRemoveCollider
};
inline constexpr BlastValues kE3Blast{"blastShadow", 0.45f, 0.8f, 0.25f};
inline constexpr BlastValues kE4Blast{"blastFire", 0.45f, 0.8f, 0.25f};
inline constexpr BlastValues kE5BlastField{"blastPoison", 0.6f, 1.0f, 0.35f};
inline constexpr BlastValues kE7BlastField{"blastFire", 0.75f, 1.2f, 0.4f};

// The electric field of the electric birds' shots.
inline constexpr float kElectricFieldRadius = 0.5f;
inline constexpr float kElectricFieldScale = 0.8f;

// Death effects, by slot of Bodys.enemyBlast: the smoke and feather colours of the bird kinds
// that leave them (E1/E1V1, E2/E2V1, E3, E4, E5/E6, E7/E9, E8, E10).
struct DeathColours {
    engine::Color smoke;
    engine::Color feather;
};
inline constexpr std::array<DeathColours, 8> kDeathColours{{
    {{1, 0.55f, 0.4f, 1}, {0.91f, 0.28f, 0.24f, 1}},
    {{1, 0.85f, 0.45f, 1}, {1, 0.79f, 0.23f, 1}},
    {{0.75f, 0.55f, 1, 1}, {0.55f, 0.32f, 0.85f, 1}},
    {{1, 0.65f, 0.3f, 1}, {1, 0.48f, 0.16f, 1}},
    {{0.6f, 1, 0.55f, 1}, {0.31f, 0.75f, 0.29f, 1}},
    {{0.8f, 0.8f, 0.85f, 1}, {0.61f, 0.42f, 0.25f, 1}},
    {{1, 0.7f, 0.88f, 1}, {0.94f, 0.42f, 0.71f, 1}},
    {{0.55f, 0.55f, 0.75f, 1}, {0.17f, 0.18f, 0.26f, 1}},
}};

// Triangles: the dart's contact size; its speed is the behaviour's own default.
inline constexpr float kTriangleHitRadius = 0.22f;
inline constexpr float kTriangleScale = 0.8f;
inline constexpr float kTriangleGoneAbove = 6;  // a unit over the view's top edge

// The electric-laser wall: a standing beam, tall enough to fence the ship's lane and narrow
// enough to stay inside the play-field border where the campaign puts it.
inline constexpr engine::Vec3 kLaserWallSize{0.38f, 4.6f, 0};
inline constexpr engine::Color kLaserWallTint{0.5f, 0.95f, 1, 0.9f};

}  // namespace battle
