#pragma once

#include <string>
#include <vector>

#include "platform/core/Template.h"
#include "platform/render/Sprite.h"

// The birds as the campaign and kill mode count them:
//   0 E1, 1 E2, 2 E3, 3 E4, 4 E5, 5 E6, 6 E7, 7 E8, 8 E9, 9 E10, 10 E1V1, 11 E2V1
// (the plain kinds by their number, then the two electric variants).
namespace battle {

std::vector<engine::Template> directorBirds();

// The icons of the same birds in the same order, and at 12 the icon that stands for any bird.
std::vector<engine::Sprite> directorBirdIcons();

// The same birds as the level panel names them, by their looks, and at 12 any bird.
std::vector<std::string> directorBirdNames();

}  // namespace battle
