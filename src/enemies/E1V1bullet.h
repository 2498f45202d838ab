#pragma once

#include "enemies/birdBullet.h"

// The electric red bird's shot: bursts into a splash and an electric field.
class E1V1bullet : public birdBullet {
public:
    engine::Template electricField;

    void onStart() override;
    void onFrame() override;
};
