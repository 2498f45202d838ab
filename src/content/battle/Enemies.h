#pragma once

#include <vector>

#include "platform/core/Template.h"

// The enemies of the battle scenes: the twelve birds, their shots, the triangle and the
// effects they leave, as the designers set them.
namespace battle {

// The twelve birds in the order E1, E1V1, E2, E2V1, E3, E4, E5, E6, E7, E8, E9, E10.
std::vector<engine::Template> birdTemplates();

// The controller's shot lists: slots 0 to 8 fire E1bullet, E2Bullet, E3Bullet, E4Bullet,
// E5Bullet (for E5 and E6), E7Bullet and the three drop shots of E8, E9, E10; the variant
// slots 0 and 1 the shots of E1V1 and E2V1.
std::vector<engine::Template> birdShootBulletTemplates();
std::vector<engine::Template> birdShootVariantTemplates();

// What the shots leave where they burst and that hurts the ship: the blasts of E3Bullet,
// E4Bullet, E5Bullet and E7Bullet, and the electric field of the variants' shots.
std::vector<engine::Template> birdShotHazardTemplates();

// Bodys.waterEffects (six splashes) and Bodys.enemyBlast (eight death effects).
std::vector<engine::Template> splashTemplates();
std::vector<engine::Template> deathEffectTemplates();

// The controller's triangle list (one entry).
std::vector<engine::Template> trangleTemplates();

// The campaign's electric-laser wall.
engine::Template electricLaserTemplate();

}  // namespace battle
