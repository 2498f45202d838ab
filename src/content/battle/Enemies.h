#pragma once

#include <string>
#include <vector>

#include "enemies/BirdKind.h"
#include "platform/core/Template.h"
#include "platform/render/Sprite.h"

// The enemies of the battle scenes: the twelve birds, their shots, the triangle and the
// effects they leave, as the designers set them.
namespace battle {

// The twelve birds in the order of their kinds (BirdKind).
std::vector<engine::Template> birdTemplates();
engine::Template birdTemplate(BirdKind kind);
// The kind's own name: its object's and its picture's.
const char* birdName(BirdKind kind);
// The shot the kind fires, and every kind's in the kinds' order.
engine::Template birdShot(BirdKind kind);
std::vector<engine::Template> birdShotTemplates();

// The icons of the kinds in their order, then the icon that stands for any bird.
std::vector<engine::Sprite> birdIcons();
// The kinds as the level panel names them, by their looks, then the word for any bird.
std::vector<std::string> birdLooks();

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
