#pragma once

#include "enemies/birdBullet.h"

// The purple bat-wing's shot: bursts into a splash and a small blast.
class E3Bullet : public birdBullet {
public:
    engine::Template E3blast;

    void onStart() override;
    void onFrame() override;
};
