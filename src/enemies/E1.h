#pragma once

#include "enemies/birdMove.h"

// The red bird: one hit, one shot within 9 units.
class E1 : public birdMove {
public:
    void birdShootPlayer() override;
    void onTriggerBegin(engine::Collider& other) override;
};
