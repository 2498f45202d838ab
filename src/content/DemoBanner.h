#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

// The banner over the menu's demo: "demo: tap to play" across the top of the screen, above
// everything the battle shows, on an object kept across scenes. Touches pass through it.
engine::GameObject& buildDemoBanner(engine::World& w);
