#pragma once

#include <array>

#include "platform/core/Math.h"

// The designers' values of the three boss fights. Every fight is tuned to be hard but fair on
// easy: each attack leaves a way out for a ship that keeps moving.
namespace battle {

// Boss 1: starts high in the middle, spins at rest a third of a turn per second.
inline constexpr engine::Vec3 kBoss1Start{0, 3.2f, 0};
inline constexpr float kBoss1HitRadius = 0.8f;
inline constexpr engine::Vec3 kBoss1Spin{0, 0, 120};
inline constexpr engine::Color kBoss1Burnt{0.35f, 0.28f, 0.3f, 1};
// Its four shots aim at the ship: two quick orbs, a slow sure one and a wide fast one.
struct AimedShot {
    const char* sprite;
    float radius;
    float speed;
    float aimSpread;
    float speedSpread;
    int splash;  // slot of the controller's splashes
};
inline constexpr std::array<AimedShot, 4> kBoss1Shots{{
    {"boss1Shot0", 0.12f, 4.0f, 0.4f, 1.0f, 0},
    {"boss1Shot1", 0.12f, 3.5f, 0.8f, 1.5f, 1},
    {"boss1Shot2", 0.14f, 3.0f, 0.2f, 0.5f, 2},
    {"boss1Shot3", 0.14f, 4.5f, 1.2f, 0.5f, 2},
}};

// Boss 2: its home column must be a whole number for the spinner attack to reach its drop.
inline constexpr engine::Vec3 kBoss2Start{0, 3.0f, 0};
// The hit line runs under the armoured hull, wing tip to wing tip.
inline constexpr std::array<engine::Vec3, 4> kBoss2HitLine{{{-1.5f, 0.05f, 0}, {-0.6f, -0.45f, 0}, {0.6f, -0.45f, 0}, {1.5f, 0.05f, 0}}};
inline constexpr engine::Color kBoss2Burnt{0.3f, 0.3f, 0.36f, 1};
inline constexpr float kBoss2ShotRadius = 0.12f;
// Its bursts fall straight down slowly enough to see them coming from the hull; the spinner
// hurts only at its hub, as it drops fast.
inline constexpr std::array<float, 2> kBoss2ShotSpeeds{3.5f, 4.5f};
inline constexpr float kSpinnerRadius = 0.2f;
inline constexpr float kBoss2ShotGoneBelow = -6;  // a unit under the view's bottom edge

// Boss 3: a core with twelve tentacles round it, each a twelfth of a turn from the next.
inline constexpr engine::Vec3 kBoss3Start{0, 2.6f, 0};
inline constexpr float kBoss3HitRadius = 0.7f;
inline constexpr engine::Color kBoss3Burnt{0.3f, 0.25f, 0.32f, 1};
inline constexpr float kTentacleReach = 1.3f;  // from the core's centre to the tentacle's middle
// Thin hit areas toward the tips leave gaps between the tentacles, so that in the second attack
// the ship's shots can still reach the core past the tentacles that have given out.
inline constexpr float kTentacleHitRadius = 0.13f;
inline constexpr float kTentacleHitOffset = 0.35f;  // toward the tip
// A hit flashes the tentacle pale; it eases back to its living colour, which alternates.
inline constexpr engine::Color kTentacleFlash{0.95f, 0.93f, 0.97f, 1};
inline constexpr std::array<engine::Color, 2> kTentacleColours{{{0.62f, 0.3f, 0.85f, 1}, {0.4f, 0.8f, 0.32f, 1}}};
inline constexpr float kBacteriaSpeed = 3.5f;   // along the tentacle, outward
inline constexpr float kBoss3ShotSpeed = -5.5f; // copied unturned: negative flies down
inline constexpr float kBoss3ShotRadius = 0.14f;
inline constexpr float kBoss3ShotLife = 5;  // seconds: long past the field's edge at either speed

}  // namespace battle
