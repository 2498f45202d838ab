#pragma once

#include "enemies/birdMove.h"

// The electric yellow bird: one hit, one fast electric shot within 10 units.
class E2V1 : public birdMove {
public:
    void birdShootPlayer() override;
    void onTriggerBegin(engine::Collider& other) override;
};
