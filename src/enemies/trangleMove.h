#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class GC;
namespace engine {
class RigidBody;
}

// The triangle: a dart the ship's shots cannot stop. It shoots up from just below the ship
// and goes 3 s after it crosses the play-field border, freeing the controller's single slot.
// Launched beside a ship at the side of the field, it may fly up past the field and never
// touch the border: above `goneAbove` it is out of sight for good, and goes then.
class trangleMove : public engine::Behaviour {
public:
    float speed = 4.5f;
    float goneAbove = 6;
    engine::Ref<engine::RigidBody> trangleRB;

    void onCreate() override;
    void onPhysicsStep() override;
    void onFrame() override;
    void onTriggerBegin(engine::Collider& other) override;
    void dieFunction();

private:
    engine::Ref<GC> _enemySpone;
    bool crossedBorder_ = false;
};
