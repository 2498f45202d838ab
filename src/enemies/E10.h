#pragma once

#include <cstdint>

#include "enemies/birdMove.h"

// The crowned black bird: four hits, drops bursts of four while the ship is under it.
class E10 : public birdMove {
public:
    void birdShootPlayer() override;
    void onTriggerBegin(engine::Collider& other) override;

    engine::Sequence fireWithDilay();

private:
    std::int32_t noOfBulletHit = 4;
};
