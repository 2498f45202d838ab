#pragma once

#include <cstdint>

#include "platform/physics/Collider.h"

// Which kinds of the battle may touch. Birds and enemy shots mean nothing to each other or to
// their own kind, and a sky full of shots would otherwise make the physics pair every shot
// with every other; everything else (the ship, its shots, the border, powers, triangles)
// touches everything.
namespace battle {

inline constexpr std::uint16_t kLayerDefault = 0x0001;
inline constexpr std::uint16_t kLayerBird = 0x0002;
inline constexpr std::uint16_t kLayerEnemyShot = 0x0004;
inline constexpr std::uint16_t kTouchesAllButEnemies =
    static_cast<std::uint16_t>(0xFFFF & ~(kLayerBird | kLayerEnemyShot));

inline void asBird(engine::Collider& c) { c.setFilter(kLayerBird, kTouchesAllButEnemies); }
inline void asEnemyShot(engine::Collider& c) { c.setFilter(kLayerEnemyShot, kTouchesAllButEnemies); }

}  // namespace battle
