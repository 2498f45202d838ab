#pragma once

#include "enemies/birdBullet.h"

// A dropped egg: falls toward where the ship was and bursts into its splash, without a shake.
class E8Bullet : public birdBullet {
public:
    void onFrame() override;
};
