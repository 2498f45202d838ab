#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class GC;
namespace engine {
class RigidBody;
}

// The ship's shot: flies along its up axis and ends on the first bird or boss it touches.
class bulletMove : public engine::Behaviour {
public:
    engine::Ref<GC> _gameControle;
    float bulletSpeed = 10;
    engine::Ref<engine::RigidBody> bulletRB;
    bool check = true;  // the shot has not hit yet

    void onStart() override;
    void onTriggerBegin(engine::Collider& other) override;
};
