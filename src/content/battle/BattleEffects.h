#pragma once

#include "platform/render/ParticleEffect.h"

// The particle effects of the battle, as the designers set them.
namespace battle {

engine::ParticleSettings muzzleFlash();
engine::ParticleSettings hitSparks();
engine::ParticleSettings deathBlast();
engine::ParticleSettings reviveGlow();
engine::ParticleSettings powerGainBurst();
engine::ParticleSettings snowfall();

}  // namespace battle
