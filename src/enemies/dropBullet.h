#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace engine {
class CircleCollider;
}

// A dropped shot starts harmless above the birds and can touch something only once it has
// come down to y = 1; the template keeps its collider off.
class dropBullet : public engine::Behaviour {
public:
    void onCreate() override;
    void onFrame() override;

private:
    engine::Ref<engine::CircleCollider> colliders;
};
