#pragma once

#include <cstdint>

#include "platform/physics/Collider.h"

// Which kinds of the battle may touch. Birds and enemy shots mean nothing to each other or to
// their own kind; everything else (the ship, its shield, laser and shots, the border, the
// bomb, the meteors, the drops, the triangles) touches everything. The filter alone only turns
// a pair down after the grid has paired it, so in a sky of two thousand shots the shots would
// still be paired with every neighbour: they are a crowd, looked up only by what may touch them.
namespace battle {

inline constexpr std::uint16_t kLayerDefault = 0x0001;
inline constexpr std::uint16_t kLayerBird = 0x0002;
inline constexpr std::uint16_t kLayerEnemyShot = 0x0004;
inline constexpr std::uint16_t kTouchesAllButEnemies =
    static_cast<std::uint16_t>(0xFFFF & ~(kLayerBird | kLayerEnemyShot));

inline void asBird(engine::Collider& c) { c.setFilter(kLayerBird, kTouchesAllButEnemies); }
inline void asEnemyShot(engine::Collider& c) {
    c.setFilter(kLayerEnemyShot, kTouchesAllButEnemies);
    c.setCrowd(true);
}

}  // namespace battle
