#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

// A dot of the engine playground: drifts at a steady speed, turns back at the edges of the
// field and counts the other dots it touches.
class Drifter : public engine::Behaviour {
public:
    engine::Vec3 velocity{1, 0, 0};
    float halfWidth = 2.8f;
    float halfHeight = 5.0f;
    int touches = 0;

    void onFrame() override;
    void onTriggerBegin(engine::Collider& other) override;
};
