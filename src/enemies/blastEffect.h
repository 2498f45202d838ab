#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"

namespace engine {
class CircleCollider;
}

// The blast field a heavy shot leaves: it can hurt the ship once, and only in its first
// moments, then lingers as a picture until it goes after 2 s.
class blastEffect : public engine::Behaviour {
public:
    float timeToRemoveCollider = 0;

    void onStart() override;
    void onFrame() override;
    engine::Sequence disableCollider();
    void onTriggerBegin(engine::Collider& other) override;

private:
    engine::Ref<engine::CircleCollider> _collider;
    bool check = true;  // the collider timer has not been started yet
};
