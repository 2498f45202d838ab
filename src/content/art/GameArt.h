#pragma once

#include <string>
#include <vector>

#include "platform/render/Bitmap.h"

namespace engine {
class Painter;
}

// The game's procedural art. registerGameArt() adds every sprite to the sprite registry (its
// pixels are painted when first drawn); calling it again does nothing.
void registerGameArt();

namespace art {

// The sprite names of each family, for scenes and the art's tests.
// Ships: "<colour>Body<k>" and "<colour>Nosal<k>", k 0..2 the damage stages, 3 intact.
const std::vector<std::string>& shipColours();   // blue, brown, green, lightBlue
const std::vector<std::string>& birdBullets();   // E1bullet ... E8Bullet
const std::vector<std::string>& powerNames();    // by power number: meteor, shield, bomb, laser

// Registration of each family (called by registerGameArt).
void registerShips();
void registerBirds();
void registerShots();
void registerEffects();
void registerPowers();
void registerBombArt();
void registerButtons();
void registerBackgrounds();
void registerMenu();
void registerBosses();

// The golden feather of the menu, filling the 100-unit square of art space.
void paintFeather(engine::Painter& p);
// The game's icon on a phone's home screen: the feather on the menu's night blue, filling
// the square to its edges (a launcher may cut it to a circle or a rounded square; the
// feather keeps inside the middle 80 %, which every cut leaves).
engine::Bitmap paintAppIcon(int sizePx);

}  // namespace art
