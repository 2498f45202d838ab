#pragma once

#include "enemies/birdBullet.h"

// The yellow bird's shot: a plain drop that leaves a yellow splash.
class E2Bullet : public birdBullet {
public:
    void onStart() override;
};
