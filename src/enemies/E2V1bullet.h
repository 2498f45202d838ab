#pragma once

#include "enemies/birdBullet.h"

// The electric yellow bird's shot: flies at a fixed speed and bursts into a splash and an electric field.
class E2V1bullet : public birdBullet {
public:
    engine::Template electricField;

    void onStart() override;
    void onFrame() override;
};
