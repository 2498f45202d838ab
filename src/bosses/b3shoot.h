#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace engine {
class RigidBody;
}

// A straight shot: flies along its own up direction (a negative speed flies the other way).
// A shot fired from beyond the field's border and away from it never crosses the border that
// sweeps shots away, so each shot also goes by itself after `lifeTime` seconds.
class b3shoot : public engine::Behaviour {
public:
    float bulletSpeed = 10;
    engine::Ref<engine::RigidBody> bulletRB;
    float lifeTime = 0;  // 0: it lasts until something ends it

    void onStart() override;
};
