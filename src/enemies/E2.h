#pragma once

#include "enemies/birdMove.h"

// The yellow bird: one hit, one shot within 9 units.
class E2 : public birdMove {
public:
    void birdShootPlayer() override;
    void onTriggerBegin(engine::Collider& other) override;
};
