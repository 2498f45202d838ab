#pragma once

#include <cstdint>

#include "enemies/birdMove.h"

// The brown owl: four hits, drops bursts of three while the ship is under it.
class E9 : public birdMove {
public:
    void birdShootPlayer() override;
    void onTriggerBegin(engine::Collider& other) override;

    engine::Sequence fireWithDilay();

private:
    std::int32_t noOfBulletHit = 4;
};
