#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Vec2.h"

class GC;

// Boss 2's spinner: spins fast, slides sideways above the place where the ship was when it
// appeared and falls once it is within that unit column.
class B2Shoot : public engine::Behaviour {
public:
    engine::Ref<GC> _GC;
    engine::Vec2 bodyPosition;
    engine::Vec3 currentRotation;
    engine::Vec3 angleToRotate;

    void onStart() override;
    void onFrame() override;
    void onTriggerBegin(engine::Collider& other) override;
};
