#pragma once

#include <cstdint>

#include "enemies/birdMove.h"

// The teal long-tail: three hits, the same blast bomb as E5 within 10 units.
class E6 : public birdMove {
public:
    void birdShootPlayer() override;
    void onTriggerBegin(engine::Collider& other) override;

private:
    std::int32_t noOfBulletHit = 3;
};
