#pragma once

#include "enemies/birdBullet.h"

// The red bird's shot: a plain drop that leaves a red splash.
class E1bullet : public birdBullet {
public:
    void onStart() override;
};
