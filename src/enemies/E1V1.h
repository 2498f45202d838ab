#pragma once

#include "enemies/birdMove.h"

// The electric red bird: one hit, one electric shot within 10 units.
class E1V1 : public birdMove {
public:
    void birdShootPlayer() override;
    void onTriggerBegin(engine::Collider& other) override;
};
