#pragma once

#include <cstdint>

#include "enemies/birdMove.h"

// The grey bomber: three hits, one heavy blast bomb within 10 units.
class E7 : public birdMove {
public:
    void birdShootPlayer() override;
    void onTriggerBegin(engine::Collider& other) override;

private:
    std::int32_t noOfBulletHit = 3;
};
