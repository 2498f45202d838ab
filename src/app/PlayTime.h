#pragma once

namespace engine {
class World;
}

// Where a long run's time went: in a battle with the ship flying, with the ship down (the
// death blast and the game-over panel), and elsewhere (the menu, loading), and how many
// battles were started. Adds the report section "playTime"; the soak reads it.
void watchPlayTime(engine::World& world);
