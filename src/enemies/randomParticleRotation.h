#pragma once

#include "platform/core/Behaviour.h"

// Turns its object by a random angle each time it is switched on, so repeated effects do
// not look stamped. Only the first axis set counts.
class randomParticleRotation : public engine::Behaviour {
public:
    bool x = false, y = false, z = false;

    void onEnable() override;
};
