#pragma once

#include <cstdint>

#include "enemies/birdMove.h"

// The helmeted green bird: three hits, one blast bomb within 10 units.
class E5 : public birdMove {
public:
    void birdShootPlayer() override;
    void onTriggerBegin(engine::Collider& other) override;

private:
    std::int32_t noOfBulletHit = 3;
};
