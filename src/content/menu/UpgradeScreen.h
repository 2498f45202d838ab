#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine
class mainManu;

// The upgrade screen under `parent`: header with the wallet and the rewarded advertisement,
// four shop pages between two arrows, the message panel and the ship selection. Sets the
// menu's fields for all of it and returns the screen (hidden until it is opened).
engine::GameObject& buildUpgradeScreen(engine::World& world, engine::GameObject& parent, mainManu& menu);
