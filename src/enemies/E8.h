#pragma once

#include <cstdint>

#include "enemies/birdMove.h"

// The pink three-eye: four hits, drops bursts of three while the ship is under it.
class E8 : public birdMove {
public:
    void birdShootPlayer() override;
    void onTriggerBegin(engine::Collider& other) override;

    engine::Sequence fireWithDilay();

private:
    std::int32_t noOfBulletHit = 4;
};
