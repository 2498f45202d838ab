#pragma once

#include <cstdint>

#include "enemies/birdMove.h"

// The purple bat-wing: two hits, fires a pair 0.2 s apart within 10 units.
class E3 : public birdMove {
public:
    void birdShootPlayer() override;
    void onTriggerBegin(engine::Collider& other) override;

    // The second shot of the pair.
    void wiaitFornextFire();

private:
    std::int32_t noOfBulletHit = 2;
};
