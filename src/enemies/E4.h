#pragma once

#include <cstdint>

#include "enemies/birdMove.h"

// The orange spike-crest: two hits, fires a pair of fireballs within 10 units.
class E4 : public birdMove {
public:
    void birdShootPlayer() override;
    void onTriggerBegin(engine::Collider& other) override;

    // The second shot of the pair.
    void wiaitFornextFire();

private:
    std::int32_t noOfBulletHit = 2;
};
