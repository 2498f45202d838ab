#pragma once

#include "enemies/birdBullet.h"

// The blast bomb of E5 and E6: bursts into a splash and a blast field, with a strong shake.
class E5Bullet : public birdBullet {
public:
    engine::Template blastField;

    void onStart() override;
    void onFrame() override;
};
