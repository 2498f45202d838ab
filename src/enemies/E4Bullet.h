#pragma once

#include "enemies/birdBullet.h"

// The orange spike-crest's fireball: bursts into a splash and a small blast.
class E4Bullet : public birdBullet {
public:
    engine::Template E4blast;

    void onStart() override;
    void onFrame() override;
};
