#pragma once

namespace engine {
class World;
}

// A campaign battle played for one level only: from the press of the level panel's start
// button until the level is won or the ship goes down, whichever comes first, and then the
// run ends (nothing is revived). Adds the report section "oneLevel": the level, whether it
// was won or the ship went down, the seconds flown in it and the ship's health bars at its
// start and end.
void playOneLevel(engine::World& world);
