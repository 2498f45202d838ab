#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace engine {
class RigidBody;
}

// A straight shot: flies along its own up direction (a negative speed flies the other way).
class b3shoot : public engine::Behaviour {
public:
    float bulletSpeed = 10;
    engine::Ref<engine::RigidBody> bulletRB;

    void onStart() override;
};
