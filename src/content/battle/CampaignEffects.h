#pragma once

#include "platform/render/ParticleEffect.h"

// The campaign's particle effects, as the designers set them.
namespace battle {

engine::ParticleSettings rockRain();    // stones falling over the field as a level starts
engine::ParticleSettings counterShine();  // a flash at a target counter when it goes down
engine::ParticleSettings fireworks();   // over the level panel after a level is won

}  // namespace battle
