#pragma once

#include "enemies/birdBullet.h"

// The grey bomber's heavy bomb: bursts into a splash and a wide blast field, with a strong shake.
class E7Bullet : public birdBullet {
public:
    engine::Template blastField;

    void onStart() override;
    void onFrame() override;
};
