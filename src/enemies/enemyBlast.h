#pragma once

#include "platform/core/Behaviour.h"

// A bird's death effect: goes 1.2 s after it appears.
class enemyBlast : public engine::Behaviour {
public:
    void onStart() override;
};
